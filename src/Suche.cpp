// SPDX-License-Identifier: GPL-2.0-or-later
// The search command: home directory, shell words and the find command line.
#include "Suche.h"

#include <cstdlib>

namespace suche {

namespace {

// Appends "/" unless the directory text already ends in a separator.
std::string MitSchraegstrich(std::string dir)
{
    if (dir.empty() || (dir.back() != '/' && dir.back() != '\\'))
        dir += '/';
    return dir;
}

// Whether `text` holds any of `zeichen`. One scan of the text for each of
// the few characters asked for: with a long text that is many times
// quicker than looking every byte up among them (find_first_of).
bool EnthaeltEinesVon(std::string_view text, std::string_view zeichen)
{
    for (const char c : zeichen)
        if (text.find(c) != std::string_view::npos)
            return true;
    return false;
}

// Where a text gets a double quote. The two ends are tested independently;
// a quote elsewhere in the text is not looked at. The tests are bytewise,
// which is exact for UTF-8: the ASCII characters involved never occur
// inside a multi-byte character.
struct Anfuehrung {
    bool vorn = false;
    bool hinten = false;
};

// A file name with a wildcard gets a double quote at each end that lacks
// one, whatever else it holds: the shell must not expand it. A blank or a
// tab would split a text into several words; a text that carries quotes or
// backslashes of its own has been quoted by the user (or by ShellWort) and
// stays as it is, as quotes around it would break that.
Anfuehrung AnfuehrungFuer(std::string_view text, bool mitJokern)
{
    if (text.empty())
        return {};
    if (mitJokern && EnthaeltEinesVon(text, "?*"))
        return {text.front() != '"', text.back() != '"'};
    if (EnthaeltEinesVon(text, " \t") && !EnthaeltEinesVon(text, "'\"\\"))
        return {true, true};
    return {};
}

// Appends `text` to `zeile` with the quotes that `a` asks for.
void Anhaengen(std::string& zeile, std::string_view text, Anfuehrung a)
{
    if (a.vorn)
        zeile += '"';
    zeile.append(text);
    if (a.hinten)
        zeile += '"';
}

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

}  // namespace

std::string ShellWort(std::string_view pfad)
{
    bool woertlich = !pfad.empty();
    for (std::size_t i = 0; woertlich && i < pfad.size();) {
        if (Harmlos(pfad[i]))
            ++i;
        else if (const std::size_t laenge = Utf8Laenge(pfad.substr(i)))
            i += laenge;
        else
            woertlich = false;
    }
    if (woertlich)
        return std::string(pfad);

    // Stretches in single quotes, in which bash takes every byte as it is,
    // and $'...' for what an edit field cannot hold or show (bytes that are
    // not UTF-8, control characters). A single quote stands between them,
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
    constexpr char Hex[] = "0123456789abcdef";
    for (std::size_t i = 0; i < pfad.size();) {
        const auto byte = static_cast<unsigned char>(pfad[i]);
        std::size_t laenge = 1;
        if (byte == '\'') {
            oeffnen(Teil::Ohne);
            wort += "\\'";
        } else if (byte >= 0x20 && byte < 0x7F) {
            oeffnen(Teil::Einfach);
            wort += pfad[i];
        } else if ((laenge = Utf8Laenge(pfad.substr(i))) != 0) {
            oeffnen(Teil::Einfach);
            wort.append(pfad.substr(i, laenge));
        } else {
            laenge = 1;
            oeffnen(Teil::Dollar);
            wort += "\\x";
            wort += Hex[byte >> 4];
            wort += Hex[byte & 0xF];
        }
        i += laenge;
    }
    oeffnen(Teil::Ohne);
    return wort.empty() ? "''" : wort;
}

std::string HomeDirAus(const std::function<const char*(const char*)>& getenv)
{
    auto gesetzt = [&](const char* name) -> const char* {
        const char* wert = getenv(name);
        return (wert && *wert) ? wert : nullptr;
    };
    if (const char* home = gesetzt("HOME"))
        return MitSchraegstrich(home);
    for (const char* name : {"TEMP", "TMP", "TMPDIR"})
        if (const char* temp = gesetzt(name))
            return MitSchraegstrich(temp);
    return "/tmp/";
}

const std::string& HomeDir()
{
    static const std::string home = HomeDirAus([](const char* name) { return std::getenv(name); });
    return home;
}

std::string Zusammensetzen(const Befehlsteile& teile)
{
    const Anfuehrung datei = AnfuehrungFuer(teile.datei, true);
    const Anfuehrung pfad = AnfuehrungFuer(teile.pfad, false);

    // Built in place: with long fields every extra copy counts.
    std::string zeile;
    zeile.reserve(teile.admin.size() + teile.pfad.size() + teile.schreibung.size() + teile.datei.size() +
                  teile.rechte.size() + 11);
    zeile.append(teile.admin).append("find ");
    Anhaengen(zeile, teile.pfad, pfad);
    zeile.append(" ").append(teile.schreibung);
    Anhaengen(zeile, teile.datei, datei);
    zeile.append(" ").append(teile.rechte);
    return zeile;
}

}  // namespace suche
