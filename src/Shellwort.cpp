// SPDX-License-Identifier: GPL-2.0-or-later
// Shell words: a text as bash reads it back byte for byte.
#include "Shellwort.h"

#include <algorithm>

namespace shell {

namespace {

// The length of the UTF-8 character of two to four bytes at the start of
// `text`; 0 for an ASCII byte and for anything that is not UTF-8 (a stray
// or cut-off byte, an overlong form, a surrogate, beyond U+10FFFF).
std::size_t Utf8Laenge(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char erstes = byte(0);
    std::size_t laenge = 0;
    unsigned char von = 0x80;
    unsigned char bis = 0xBF;
    if (erstes >= 0xC2 && erstes <= 0xDF) {
        laenge = 2;
    } else if (erstes >= 0xE0 && erstes <= 0xEF) {
        laenge = 3;
        von = erstes == 0xE0 ? 0xA0 : 0x80;
        bis = erstes == 0xED ? 0x9F : 0xBF;
    } else if (erstes >= 0xF0 && erstes <= 0xF4) {
        laenge = 4;
        von = erstes == 0xF0 ? 0x90 : 0x80;
        bis = erstes == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (text.size() < laenge || byte(1) < von || byte(1) > bis)
        return 0;
    for (std::size_t i = 2; i < laenge; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    return laenge;
}

// Characters that bash takes as themselves wherever they stand in a word.
// Deliberately few: no "~", "=" or "%", which mean something at the start
// of a word or in some commands.
bool Harmlos(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("/._-+,:@").find(c) != std::string_view::npos;
}

// The length of the UTF-8 character at the start of `text` that a terminal
// shows as a character: 0 for the C1 controls U+0080 to U+009F as well,
// which a terminal that reads 8-bit controls takes as the start of an
// escape sequence, just as it takes ESC.
std::size_t ZeigbarLaenge(std::string_view text)
{
    const std::size_t laenge = Utf8Laenge(text);
    return (laenge == 2 && static_cast<unsigned char>(text[0]) == 0xC2 && static_cast<unsigned char>(text[1]) < 0xA0)
               ? 0
               : laenge;
}

}  // namespace

std::string Wort(std::string_view text)
{
    bool woertlich = !text.empty();
    for (std::size_t i = 0; woertlich && i < text.size();) {
        if (Harmlos(text[i]))
            ++i;
        else if (const std::size_t laenge = ZeigbarLaenge(text.substr(i)))
            i += laenge;
        else
            woertlich = false;
    }
    if (woertlich)
        return std::string(text);

    // Stretches in single quotes, in which bash takes every byte as it is,
    // and $'...' for what an edit field cannot hold or a terminal must not
    // be sent (bytes that are not UTF-8, control characters). A single
    // quote stands between them, escaped.
    enum class Teil { Ohne, Einfach, Dollar };
    Teil offen = Teil::Ohne;
    std::string wort;
    const auto oeffnen = [&](Teil teil) {
        if (offen == teil)
            return;
        if (offen != Teil::Ohne)
            wort += '\'';
        if (teil == Teil::Einfach)
            wort += '\'';
        else if (teil == Teil::Dollar)
            wort += "$'";
        offen = teil;
    };
    constexpr char Hex[] = "0123456789abcdef";
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        std::size_t laenge = 1;
        if (byte == '\'') {
            oeffnen(Teil::Ohne);
            wort += "\\'";
        } else if (byte >= 0x20 && byte < 0x7F) {
            oeffnen(Teil::Einfach);
            wort += text[i];
        } else if ((laenge = ZeigbarLaenge(text.substr(i))) != 0) {
            oeffnen(Teil::Einfach);
            wort.append(text.substr(i, laenge));
        } else {
            // Byte by byte: a C1 control goes as its two bytes.
            laenge = std::max<std::size_t>(Utf8Laenge(text.substr(i)), 1);
            oeffnen(Teil::Dollar);
            for (const char c : text.substr(i, laenge)) {
                wort += "\\x";
                wort += Hex[static_cast<unsigned char>(c) >> 4];
                wort += Hex[static_cast<unsigned char>(c) & 0xF];
            }
        }
        i += laenge;
    }
    oeffnen(Teil::Ohne);
    return wort.empty() ? "''" : wort;
}

}  // namespace shell
