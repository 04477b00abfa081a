// SPDX-License-Identifier: GPL-2.0-or-later
// The search command: home directory, shell words and the find command line.
#include "Suche.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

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

// A file name with a wildcard, typed bare or begun or ended with a double
// quote, gets a double quote at each end that lacks one: the shell must not
// expand it. A blank or a tab would split a text into several words; a text
// that carries quotes or backslashes of its own has been quoted by the user
// (or by ShellWort) and stays as it is, as quotes around it would break
// that.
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

// A text as bash reads it, in stretches that its own quotes or backslashes
// quote and stretches that they do not.
struct Stueck {
    std::string_view text;
    bool frei;  // unquoted
};

struct Lesart {
    bool lesbar = false;  // read to its end, with nothing open
    bool einWort = true;  // no blank or operator outside quotes
    std::vector<Stueck> stuecke;
};

// Reads `text` as bash would, as far as a plain reading can follow it:
// '...', "...", $'...', $"..." and a backslash before a character. Not
// `lesbar` for whatever could make bash read on differently, past the
// text's end or onto the next line: a quote left open, a backslash at the
// end, a line feed outside quotes, a comment, a command substitution or a
// parameter expansion in braces.
Lesart Lesen(std::string_view text)
{
    Lesart lesart;
    const auto hat = [&](std::size_t i, char c) { return i < text.size() && text[i] == c; };
    const auto ersetzung = [&](std::size_t i) {
        return text[i] == '`' || (text[i] == '$' && (hat(i + 1, '(') || hat(i + 1, '{')));
    };
    std::size_t frei = std::string_view::npos;
    const auto freiEnde = [&](std::size_t i) {
        if (frei != std::string_view::npos)
            lesart.stuecke.push_back({text.substr(frei, i - frei), true});
        frei = std::string_view::npos;
    };
    bool wortanfang = true;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        const bool dollar = c == '$' && (hat(i + 1, '\'') || hat(i + 1, '"'));
        if (c == '\'' || c == '"' || c == '\\' || dollar) {
            freiEnde(i);
            const std::size_t anfang = i;
            if (c == '\\') {
                if (i + 1 >= text.size())
                    return lesart;
                i += 2;
            } else {
                if (dollar)
                    ++i;
                const char ende = text[i++];
                const bool maskiert = ende == '"' || dollar;  // a backslash quotes the next character
                for (;;) {
                    if (i >= text.size())
                        return lesart;
                    if (text[i] == ende) {
                        ++i;
                        break;
                    }
                    if (ende == '"' && ersetzung(i))
                        return lesart;
                    i += (maskiert && text[i] == '\\') ? 2 : 1;
                }
            }
            lesart.stuecke.push_back({text.substr(anfang, i - anfang), false});
            wortanfang = false;
            continue;
        }
        if (c == '\n' || ersetzung(i) || (c == '#' && wortanfang))
            return lesart;
        wortanfang = std::string_view(" \t;&|<>()").find(c) != std::string_view::npos;
        if (wortanfang)
            lesart.einWort = false;
        if (frei == std::string_view::npos)
            frei = i;
        ++i;
    }
    freiEnde(text.size());
    lesart.lesbar = true;
    return lesart;
}

// A file name with a wildcard, onto `zeile`. Typed bare, or with a double
// quote at one end or both, as the help text shows it, it gets the quote
// it lacks at either end. Where the name's own quotes or backslashes make
// it one shell word, each unquoted stretch that holds a wildcard goes into
// double quotes of its own, so that the word stays one and reaches find
// with its wildcards: '*.txt' stays as it is, "my file"* becomes
// "my file""*". Anything else keeps the end quotes, as it always had them.
void MitJokernAnhaengen(std::string& zeile, std::string_view datei)
{
    std::string_view kern = datei;
    if (!kern.empty() && kern.front() == '"')
        kern.remove_prefix(1);
    if (!kern.empty() && kern.back() == '"')
        kern.remove_suffix(1);
    if (EnthaeltEinesVon(kern, "'\"\\")) {
        const Lesart lesart = Lesen(datei);
        if (lesart.lesbar && lesart.einWort) {
            for (const Stueck& stueck : lesart.stuecke) {
                const bool joker = stueck.frei && EnthaeltEinesVon(stueck.text, "?*");
                Anhaengen(zeile, stueck.text, {joker, joker});
            }
            return;
        }
    }
    Anhaengen(zeile, datei, AnfuehrungFuer(datei, true));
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

std::string ShellWort(std::string_view text)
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

namespace {

// The line breaks that copying a path from a terminal or a file manager
// brings along at its end (LF, CR LF, CR).
std::string_view OhneZeilenende(std::string_view text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// The path or file name `text` onto `zeile`, as one part of the command
// line. A line break in it would end the command line, and bash would run
// what follows as a command of its own: such a text is no shell text, and
// goes in as a word that bash reads back as exactly that text, its
// wildcards too (find matches them itself), its line breaks as $'\x0a'
// and $'\x0d': the command stays on its line, the script on its lines.
void TeilAnhaengen(std::string& zeile, std::string_view text, bool istDatei)
{
    text = OhneZeilenende(text);
    if (EnthaeltEinesVon(text, "\n\r"))
        zeile.append(ShellWort(text));
    else if (istDatei && EnthaeltEinesVon(text, "?*"))
        MitJokernAnhaengen(zeile, text);
    else
        Anhaengen(zeile, text, AnfuehrungFuer(text, false));
}

}  // namespace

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
    // Built in place: with long fields every extra copy counts.
    std::string zeile;
    zeile.reserve(teile.admin.size() + teile.pfad.size() + teile.schreibung.size() + teile.datei.size() +
                  teile.rechte.size() + 11);
    zeile.append(teile.admin).append("find ");
    TeilAnhaengen(zeile, teile.pfad, false);
    zeile.append(" ").append(teile.schreibung);
    TeilAnhaengen(zeile, teile.datei, true);
    zeile.append(" ").append(teile.rechte);
    return zeile;
}

}  // namespace suche
