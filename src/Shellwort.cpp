// SPDX-License-Identifier: GPL-2.0-or-later
// Shell words: a text as bash reads it back byte for byte, and as a
// terminal shows it.
#include "Shellwort.h"

#include <glib.h>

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

// Characters that show as no mark of their own: control characters (C1
// too, which a terminal that reads 8-bit controls takes as the start of an
// escape sequence, as it takes ESC), format characters (bidirectional
// controls, which reorder what follows, zero-width characters, the soft
// hyphen), spaces other than the blank, and the line and paragraph
// separators.
bool Unsichtbar(gunichar zeichen)
{
    switch (g_unichar_type(zeichen)) {
    case G_UNICODE_CONTROL:
    case G_UNICODE_FORMAT:
    case G_UNICODE_SPACE_SEPARATOR:
    case G_UNICODE_LINE_SEPARATOR:
    case G_UNICODE_PARAGRAPH_SEPARATOR:
        return zeichen != ' ';
    default:
        return false;
    }
}

// One character at the start of a text: its length (1 for a byte that is
// not UTF-8) and whether it shows as a mark of its own.
struct Zeichen {
    std::size_t laenge;
    bool zeigbar;
};

Zeichen Lesen(std::string_view text)
{
    const auto erstes = static_cast<unsigned char>(text[0]);
    if (erstes < 0x80)
        return {1, erstes >= 0x20 && erstes < 0x7F};
    const std::size_t laenge = Utf8Laenge(text);
    if (laenge == 0)
        return {1, false};
    gunichar zeichen = erstes & (0xFF >> (laenge + 1));
    for (std::size_t i = 1; i < laenge; ++i)
        zeichen = (zeichen << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
    return {laenge, !Unsichtbar(zeichen)};
}

// Appends the bytes of `bytes` as \xNN each, for inside $'...'.
void AlsBytes(std::string& ziel, std::string_view bytes)
{
    constexpr char Hex[] = "0123456789abcdef";
    for (const char c : bytes) {
        ziel += "\\x";
        ziel += Hex[static_cast<unsigned char>(c) >> 4];
        ziel += Hex[static_cast<unsigned char>(c) & 0xF];
    }
}

}  // namespace

std::string Wort(std::string_view text)
{
    bool woertlich = !text.empty();
    for (std::size_t i = 0; woertlich && i < text.size();) {
        if (Harmlos(text[i])) {
            ++i;
            continue;
        }
        const Zeichen zeichen = Lesen(text.substr(i));
        woertlich = zeichen.zeigbar && zeichen.laenge > 1;
        i += zeichen.laenge;
    }
    if (woertlich)
        return std::string(text);

    // Stretches in single quotes, in which bash takes every byte as it is,
    // and $'...' for what an edit field cannot hold or must not hide, and a
    // terminal must not be sent. A single quote stands between them,
    // escaped.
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
    for (std::size_t i = 0; i < text.size();) {
        const Zeichen zeichen = Lesen(text.substr(i));
        if (text[i] == '\'') {
            oeffnen(Teil::Ohne);
            wort += "\\'";
        } else if (zeichen.zeigbar) {
            oeffnen(Teil::Einfach);
            wort.append(text.substr(i, zeichen.laenge));
        } else {
            // Byte by byte: a character of several bytes goes as all of them.
            oeffnen(Teil::Dollar);
            AlsBytes(wort, text.substr(i, zeichen.laenge));
        }
        i += zeichen.laenge;
    }
    oeffnen(Teil::Ohne);
    return wort.empty() ? "''" : wort;
}

std::string Sichtbar(std::string_view text, bool utf8)
{
    std::string sichtbar;
    bool offen = false;  // inside $'...'
    for (std::size_t i = 0; i < text.size();) {
        const Zeichen zeichen = Lesen(text.substr(i));
        const bool roh = text[i] == '\n' || (zeichen.zeigbar && (utf8 || zeichen.laenge == 1));
        if (roh && offen)
            sichtbar += '\'';
        else if (!roh && !offen)
            sichtbar += "$'";
        offen = !roh;
        if (roh)
            sichtbar.append(text.substr(i, zeichen.laenge));
        else
            AlsBytes(sichtbar, text.substr(i, zeichen.laenge));
        i += zeichen.laenge;
    }
    if (offen)
        sichtbar += '\'';
    return sichtbar;
}

}  // namespace shell
