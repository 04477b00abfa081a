// SPDX-License-Identifier: GPL-2.0-or-later
// The folders that the program names by itself: the user's home directory
// and the documents folder in it.
#pragma once

#include <functional>
#include <string>

namespace ordner {

// The user's home directory with a trailing "/", from the environment as
// `getenv` reports it: HOME, else the first non-empty of TEMP, TMP and
// TMPDIR, else "/tmp/". Nothing is expanded or checked for existence.
std::string HomeDirAus(const std::function<const char*(const char*)>& getenv);

// HomeDirAus of the real environment, worked out at the first call and
// kept for the rest of the run.
const std::string& HomeDir();

// The documents folder, with a slash at the end: HomeDir() + "Dokumente/"
// under German and C. Under another language the folder that the desktop
// names (xdg-user-dirs' DOCUMENTS), when it is set and not the home
// directory itself. Where none is set, the folder that xdg-user-dirs would
// make in the user's language (e.g. HomeDir() + "Documents/"), or under a
// language without a catalogue of this program HomeDir() + "Dokumente/".
std::string Dokumente();

// How the window names the documents folder `dokumente`: /home/user
// stands for the home directory `home`, as on the other button; without
// the slash at the end. Both paths end with a slash.
std::string DokumenteName(const std::string& dokumente, const std::string& home);

}  // namespace ordner
