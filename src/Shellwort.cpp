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
    // Below U+0600 only these, known without asking GLib: most texts are
    // written there, and a field may hold megabytes.
    if (zeichen < 0x600)
        return zeichen < 0x20 || (zeichen >= 0x7F && zeichen <= 0xA0) || zeichen == 0xAD;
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

Zeichen Lesen(std::string_view text, std::size_t i)
{
    const auto erstes = static_cast<unsigned char>(text[i]);
    if (erstes < 0x80)
        return {1, erstes >= 0x20 && erstes < 0x7F};
    const std::size_t laenge = Utf8Laenge(text.substr(i));
    if (laenge == 0)
        return {1, false};
    gunichar zeichen = erstes & (0xFF >> (laenge + 1));
    for (std::size_t k = 1; k < laenge; ++k)
        zeichen = (zeichen << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    return {laenge, !Unsichtbar(zeichen)};
}

// Where the stretch from `i` on ends that shows as it is, a single quote
// excepted when `ohneAnfuehrung`, and only ASCII unless `utf8`; `zeichen`
// is then the character that ends it, if any.
std::size_t ZeigbarBis(std::string_view text, std::size_t i, bool ohneAnfuehrung, bool utf8, Zeichen& zeichen)
{
    while (i < text.size() && !(ohneAnfuehrung && text[i] == '\'')) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x20 && byte < 0x7F) {  // the usual case first
            ++i;
            continue;
        }
        zeichen = Lesen(text, i);
        if (!zeichen.zeigbar || (!utf8 && zeichen.laenge > 1))
            break;
        i += zeichen.laenge;
    }
    return i;
}

// Appends the bytes of `bytes` as \xNN each, for inside $'...'.
void AlsBytes(std::string& ziel, std::string_view bytes)
{
    constexpr char Hex[] = "0123456789abcdef";
    for (const char c : bytes) {
        const char escape[] = {'\\', 'x', Hex[static_cast<unsigned char>(c) >> 4],
                               Hex[static_cast<unsigned char>(c) & 0xF]};
        ziel.append(escape, sizeof escape);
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
        const Zeichen zeichen = Lesen(text, i);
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
    wort.reserve(text.size() + 2);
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
        if (text[i] == '\'') {
            oeffnen(Teil::Ohne);
            wort += "\\'";
            ++i;
            continue;
        }
        Zeichen zeichen{};
        if (const std::size_t ende = ZeigbarBis(text, i, true, true, zeichen); ende > i) {
            oeffnen(Teil::Einfach);
            wort.append(text.substr(i, ende - i));
            i = ende;
            continue;
        }
        // Byte by byte: a character of several bytes goes as all of them.
        oeffnen(Teil::Dollar);
        AlsBytes(wort, text.substr(i, zeichen.laenge));
        i += zeichen.laenge;
    }
    oeffnen(Teil::Ohne);
    return wort.empty() ? "''" : wort;
}

std::string Sichtbar(std::string_view text, bool utf8)
{
    std::string sichtbar;
    sichtbar.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        Zeichen zeichen{};
        std::size_t ende = ZeigbarBis(text, i, false, utf8, zeichen);
        while (ende < text.size() && text[ende] == '\n')
            ende = ZeigbarBis(text, ende + 1, false, utf8, zeichen);
        sichtbar.append(text.substr(i, ende - i));
        if (ende == text.size())
            break;
        // What does not show, up to the next that does, in one $'...'.
        sichtbar += "$'";
        for (i = ende; i < text.size() && text[i] != '\n';) {
            zeichen = Lesen(text, i);
            if (zeichen.zeigbar && (utf8 || zeichen.laenge == 1))
                break;
            AlsBytes(sichtbar, text.substr(i, zeichen.laenge));
            i += zeichen.laenge;
        }
        sichtbar += '\'';
    }
    return sichtbar;
}

}  // namespace shell
