// SPDX-License-Identifier: GPL-2.0-or-later
// Texts that the program itself hands to bash and to the terminal: one
// rule for every path it puts into a field and for the line that shows
// the command.
#pragma once

#include <string>
#include <string_view>

namespace shell {

// `text` as a word that bash reads back as exactly these bytes: as it is
// when it holds only characters that mean nothing to the shell (letters,
// digits, "/._-+,:@" and multi-byte UTF-8 that shows as a mark of its
// own), else in single quotes, with '\'' for a quote and $'\xNN' for each
// byte of what shows as no mark of its own: a control character, a format
// character (bidirectional controls, zero-width characters, the soft
// hyphen), a space other than the blank, a line or paragraph separator, a
// byte that is not UTF-8. The result is valid UTF-8 that shows every byte
// of the text, so an edit field holds it and the user sees all of it.
std::string Wort(std::string_view text);

// `text` as a terminal is to show it: what shows as no mark of its own
// (as for Wort) written out as $'\xNN' for its bytes, so that nothing in
// it moves the cursor, starts an escape sequence or hides. A line feed
// stays a line break. A terminal in an 8-bit character set (`utf8` false)
// takes the bytes 0x80 to 0x9F as control characters, inside a UTF-8
// character too: there every byte beyond ASCII is written out.
std::string Sichtbar(std::string_view text, bool utf8);

}  // namespace shell
