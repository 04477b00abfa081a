// SPDX-License-Identifier: GPL-2.0-or-later
// The find command line.
#include "Suche.h"

#include "Shellwort.h"

#include <vector>

namespace suche {

namespace {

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

// Whether `text` holds a blank, a tab, or a character that looks like a
// blank but is none to bash: the no-break space, the spaces U+2000 to
// U+200A, U+202F, U+205F and U+3000. A text padded with these would show
// as a name with blanks while bash reads on past them.
bool HatLeerraum(std::string_view text)
{
    if (EnthaeltEinesVon(text, " \t"))
        return true;
    static constexpr std::string_view Leerzeichen[] = {
        "\u00a0", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006",
        "\u2007", "\u2008", "\u2009", "\u200a", "\u202f", "\u205f", "\u3000",
    };
    // Their UTF-8 begins with one of three bytes: one scan for each.
    for (const char erstes : {'\xc2', '\xe2', '\xe3'})
        for (std::size_t i = text.find(erstes); i != std::string_view::npos; i = text.find(erstes, i + 1))
            for (const std::string_view zeichen : Leerzeichen)
                if (text.substr(i, zeichen.size()) == zeichen)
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
// expand it. A blank or a tab would split a text into several words, and
// what only looks like a blank would hide where bash splits it; a text
// that carries quotes or backslashes of its own has been quoted by the user
// (or by ShellWort) and stays as it is, as quotes around it would break
// that.
Anfuehrung AnfuehrungFuer(std::string_view text, bool mitJokern)
{
    if (text.empty())
        return {};
    if (mitJokern && EnthaeltEinesVon(text, "?*"))
        return {text.front() != '"', text.back() != '"'};
    if (HatLeerraum(text) && !EnthaeltEinesVon(text, "'\"\\"))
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

struct Gliederung {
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
Gliederung Gliedern(std::string_view text)
{
    Gliederung gliederung;
    const auto hat = [&](std::size_t i, char c) { return i < text.size() && text[i] == c; };
    const auto ersetzung = [&](std::size_t i) {
        return text[i] == '`' || (text[i] == '$' && (hat(i + 1, '(') || hat(i + 1, '{')));
    };
    std::size_t frei = std::string_view::npos;
    const auto freiEnde = [&](std::size_t i) {
        if (frei != std::string_view::npos)
            gliederung.stuecke.push_back({text.substr(frei, i - frei), true});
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
                    return gliederung;
                i += 2;
            } else {
                if (dollar)
                    ++i;
                const char ende = text[i++];
                const bool maskiert = ende == '"' || dollar;  // a backslash quotes the next character
                for (;;) {
                    if (i >= text.size())
                        return gliederung;
                    if (text[i] == ende) {
                        ++i;
                        break;
                    }
                    if (ende == '"' && ersetzung(i))
                        return gliederung;
                    i += (maskiert && text[i] == '\\') ? 2 : 1;
                }
            }
            gliederung.stuecke.push_back({text.substr(anfang, i - anfang), false});
            wortanfang = false;
            continue;
        }
        if (c == '\n' || ersetzung(i) || (c == '#' && wortanfang))
            return gliederung;
        wortanfang = std::string_view(" \t;&|<>()").find(c) != std::string_view::npos;
        if (wortanfang)
            gliederung.einWort = false;
        if (frei == std::string_view::npos)
            frei = i;
        ++i;
    }
    freiEnde(text.size());
    gliederung.lesbar = true;
    return gliederung;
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
        const Gliederung gliederung = Gliedern(datei);
        if (gliederung.lesbar && gliederung.einWort) {
            for (const Stueck& stueck : gliederung.stuecke) {
                const bool joker = stueck.frei && EnthaeltEinesVon(stueck.text, "?*");
                Anhaengen(zeile, stueck.text, {joker, joker});
            }
            return;
        }
    }
    Anhaengen(zeile, datei, AnfuehrungFuer(datei, true));
}

// The line breaks that copying a path from a terminal or a file manager
// brings along at its end (LF, CR LF, CR). A line that ends in a
// continuation, a backslash before the line break, loses the backslash
// too, as bash drops the two together; left alone, it would escape the
// blank that follows in the command. Two backslashes are one, which stays.
std::string_view OhneZeilenende(std::string_view text)
{
    for (;;) {
        const std::size_t laenge = text.size();
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.remove_suffix(1);
        if (text.size() == laenge)
            return text;
        const std::size_t davor = text.find_last_not_of('\\');
        const std::size_t backslashes = text.size() - (davor == std::string_view::npos ? 0 : davor + 1);
        if (backslashes % 2 == 0)
            return text;
        text.remove_suffix(1);
    }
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
        zeile.append(shell::Wort(text));
    else if (istDatei && EnthaeltEinesVon(text, "?*"))
        MitJokernAnhaengen(zeile, text);
    else
        Anhaengen(zeile, text, AnfuehrungFuer(text, false));
}

}  // namespace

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
