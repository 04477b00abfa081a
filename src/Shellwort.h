// SPDX-License-Identifier: GPL-2.0-or-later
// Texts that the program itself hands to bash: one rule for every path it
// puts into a field and for the line that shows the command.
#pragma once

#include <string>
#include <string_view>

namespace shell {

// `text` as a word that bash reads back as exactly these bytes: as it is
// when it holds only characters that mean nothing to the shell (letters,
// digits, "/._-+,:@" and multi-byte UTF-8), else in single quotes, with
// '\'' for a quote and $'\xNN' for a control character or a byte that is
// not UTF-8. The result is always valid UTF-8, so an edit field holds it.
std::string Wort(std::string_view text);

}  // namespace shell
