// SPDX-License-Identifier: GPL-2.0-or-later
// The search itself, free of any widget: the home directory rule, the
// composition of the find command line and the search script.
#pragma once

#include "Textdatei.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace suche {

// The script every search writes and the terminal that runs it.
inline constexpr std::string_view SkriptPfad = "/tmp/spurlix.sh";
inline constexpr std::string_view TerminalBefehl = "xterm -hold -sb -right -geometry 180x50 -e /tmp/./spurlix.sh";
inline constexpr std::string_view SkriptErsteZeile = "#!/bin/bash";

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

// The eight lines of the search script for the command `befehl`. Line 4
// shows the command in the terminal, single-quoted so that none of it runs
// there; line 6 is the command itself.
std::vector<std::string> SkriptZeilen(std::string_view befehl);

// Fill the script that `datei` has just opened with Rewrite: its first line
// alone (at start-up), or the eight lines for the command `befehl`. Either
// way the open file is made executable for its owner alone (mode 0700), so
// that a script made anew runs as well, and then closed. A failed write,
// mode change or close throws EInOutError.
void ErsteZeileSchreiben(TTextDatei& datei);
void SkriptSchreiben(TTextDatei& datei, std::string_view befehl);

}  // namespace suche
