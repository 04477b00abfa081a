// SPDX-License-Identifier: GPL-2.0-or-later
// The search command, free of any widget and of any file: the home
// directory rule, shell words for paths and the composition of the find
// command line.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace suche {

// The user's home directory with a trailing "/", from the environment as
// `getenv` reports it: HOME, else the first non-empty of TEMP, TMP and
// TMPDIR, else "/tmp/". Nothing is expanded or checked for existence.
std::string HomeDirAus(const std::function<const char*(const char*)>& getenv);

// HomeDirAus of the real environment, worked out at the first call and
// kept for the rest of the run.
const std::string& HomeDir();

// `pfad` as a word that bash reads back as exactly these bytes: as it is
// when it holds only characters that mean nothing to the shell (letters,
// digits, "/._-+,:@" and multi-byte UTF-8), else in single quotes, with
// '\'' for a quote and $'\xNN' for a control character or a byte that is
// not UTF-8. The result is always valid UTF-8, so an edit field holds it.
std::string ShellWort(std::string_view pfad);

// The parts of a find command line as the window holds them. The option
// texts carry their own blanks ("-iname ", "-ls", "sudo ", or empty).
struct Befehlsteile {
    std::string_view admin;
    std::string_view pfad;
    std::string_view schreibung;
    std::string_view datei;
    std::string_view rechte;
};

// admin + "find " + path + " " + name option + file name + " " + listing
// option. A file name with a wildcard gets a double quote at each end that
// lacks one. A file name or path with a blank or tab goes in double quotes
// as well, unless it carries quotes or backslashes of its own: then it is
// already shell text as the user meant it.
std::string Zusammensetzen(const Befehlsteile& teile);

}  // namespace suche
