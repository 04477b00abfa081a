// SPDX-License-Identifier: GPL-2.0-or-later
// The program in the user's language: the message catalogues (gettext,
// text domain "spurlix") and which language the user reads. German is the
// language of the sources; a language without a catalogue shows German.
#pragma once

#include <glib/gi18n-lib.h>

#include <string>
#include <string_view>

namespace sprache {

// Takes the user's locale and binds the text domain to `katalogordner`,
// which holds <language>/LC_MESSAGES/spurlix.mo.
void Einrichten(const std::string& katalogordner);

// The catalogues of this program: those of the build tree when the program
// runs from its build directory, otherwise those of its install prefix.
std::string KatalogordnerDesProgramms();

// Where the catalogues lie for the program at `programm` (its absolute
// path): in `bauordner`/locale when it is the build directory's program,
// otherwise `relativ` (the locale folder as seen from the program's folder).
std::string Katalogordner(std::string_view programm, std::string_view bauordner, std::string_view relativ);

// The user's language, by the locale of the messages and the LANGUAGE
// list (which gettext reads only outside C and POSIX): its first entry.
enum class Art {
    Deutsch,  // German
    C,        // C, POSIX: no language, the texts as written
    Andere,   // any other language, with a catalogue or without
};
Art Einordnen(std::string_view lcMessages, const char* language);
// The same for this process; a language that the texts are translated
// into is never German (LANGUAGE=de:en shows English).
Art Sprachart();

// Whether gettext found a catalogue of this program for the user's
// language, however few of its texts it translates yet.
bool KatalogGefunden();

// `text` with its "%s" replaced by `wert`.
std::string Einsetzen(std::string_view text, std::string_view wert);

}  // namespace sprache
