// SPDX-License-Identifier: GPL-2.0-or-later
// The composition of the find command line, free of any widget and of
// any file.
#pragma once

#include <string>
#include <string_view>

namespace suche {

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
// lacks one. A file name or path with a blank or tab, or a character that
// looks like a blank (the no-break space and the other wide or narrow
// spaces), goes in double quotes as well, unless it carries quotes or
// backslashes of its own: then it is already shell text as the user meant
// it. Line breaks at the end of a part are dropped, with the backslash of
// a continuation before them.
std::string Zusammensetzen(const Befehlsteile& teile);

}  // namespace suche
