// SPDX-License-Identifier: GPL-2.0-or-later
// Fuzzes the composition of the find command and the shell words the
// program makes of paths. The input holds the five parts of a command
// separated by NUL bytes; the path part is also made into a shell word.
//
// The composition's model quotes another way: it takes the text without
// the quotes at its ends and puts one pair around that. Where the user's
// own quotes make a file name with wildcards one word, and where a line
// break makes a text a literal word, the result is read back by models of
// how bash reads it instead. The shell word is read back by a model of
// how bash reads the forms such a word may take. The line that shows the
// command and the path in the terminal is read back by the same forms.
#include "Shellwort.h"
#include "Suche.h"

#include <glib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

bool Hat(const std::string& text, const char* zeichen)
{
    return text.find_first_of(zeichen) != std::string::npos;
}

[[noreturn]] void Abweichung(const char* was)
{
    std::fprintf(stderr, "search logic: %s\n", was);
    std::abort();
}

// The text without the line breaks at its end, which the composition
// drops, each with the backslash before it that makes it a continuation
// (an odd number of backslashes: an even one is backslashes escaped).
std::string OhneZeilenende(std::string text)
{
    for (;;) {
        const std::size_t vorher = text.size();
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.pop_back();
        std::size_t backslashes = 0;
        while (backslashes < text.size() && text[text.size() - 1 - backslashes] == '\\')
            ++backslashes;
        if (text.size() == vorher || backslashes % 2 == 0)
            return text;
        text.pop_back();
    }
}

// The code points of `text`, or nothing where it is not UTF-8; each in its
// shortest form.
std::optional<std::vector<char32_t>> CodePunkte(const std::string& text)
{
    static const char32_t kleinster[] = {0, 0, 0x80, 0x800, 0x10000};
    std::vector<char32_t> punkte;
    for (std::size_t i = 0; i < text.size();) {
        const auto erstes = static_cast<unsigned char>(text[i]);
        int laenge = 0;
        char32_t zeichen = 0;
        if (erstes < 0x80)
            laenge = 1, zeichen = erstes;
        else if ((erstes & 0xE0) == 0xC0)
            laenge = 2, zeichen = erstes & 0x1F;
        else if ((erstes & 0xF0) == 0xE0)
            laenge = 3, zeichen = erstes & 0x0F;
        else if ((erstes & 0xF8) == 0xF0)
            laenge = 4, zeichen = erstes & 0x07;
        else
            return std::nullopt;
        if (i + laenge > text.size())
            return std::nullopt;
        for (int k = 1; k < laenge; ++k) {
            const auto folge = static_cast<unsigned char>(text[i + k]);
            if ((folge & 0xC0) != 0x80)
                return std::nullopt;
            zeichen = (zeichen << 6) | (folge & 0x3F);
        }
        if (zeichen < kleinster[laenge] || zeichen > 0x10FFFF || (zeichen >= 0xD800 && zeichen <= 0xDFFF))
            return std::nullopt;
        punkte.push_back(zeichen);
        i += laenge;
    }
    return punkte;
}

bool Zwischen(char32_t c, char32_t von, char32_t bis)
{
    return c >= von && c <= bis;
}

// What looks like a blank but is none to bash.
bool WieLeerzeichen(char32_t c)
{
    return c == 0xA0 || Zwischen(c, 0x2000, 0x200A) || c == 0x202F || c == 0x205F || c == 0x3000;
}

// What shows as no mark of its own and must not reach an edit field or a
// terminal raw: control characters, C1 included, the soft hyphen, the
// spaces but the blank, zero-width and bidirectional characters, the line
// and paragraph separators, the byte order mark.
bool Unsichtbar(char32_t c)
{
    return c < 0x20 || Zwischen(c, 0x7F, 0x9F) || c == 0xAD || WieLeerzeichen(c) || Zwischen(c, 0x200B, 0x200F) ||
           Zwischen(c, 0x2028, 0x202E) || Zwischen(c, 0x2060, 0x2064) || Zwischen(c, 0x2066, 0x2069) || c == 0xFEFF;
}

bool HatLeerraum(const std::string& text)
{
    if (Hat(text, " \t"))
        return true;
    // A text that is not UTF-8 still counts its blanks that are.
    for (std::size_t i = 0; i < text.size(); ++i)
        for (std::size_t laenge = 2; laenge <= 3 && i + laenge <= text.size(); ++laenge)
            if (const auto punkte = CodePunkte(text.substr(i, laenge)); punkte && WieLeerzeichen(punkte->front()))
                return true;
    return false;
}

std::string Modell(const std::string& text, bool istDatei)
{
    const bool joker = istDatei && Hat(text, "?*");
    const bool plainMitLeerraum = HatLeerraum(text) && !Hat(text, "'\"\\");
    if (!joker && !plainMitLeerraum)
        return text;
    std::string kern = text;
    if (kern.front() == '"')
        kern.erase(0, 1);
    if (!kern.empty() && kern.back() == '"')
        kern.pop_back();
    return '"' + kern + '"';
}

// What bash makes of `wort` as one word, for the forms it may take: plain
// characters that bash gives no meaning, '...', \x (x taken as it is) and
// $'...' with \xHH, \\ and \'. Nothing for anything else: bash would give
// it a meaning, or the word would not end where it should.
std::optional<std::string> WieBashLiest(const std::string& wort)
{
    const auto hexwert = [](char c) {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    };
    std::string gelesen;
    std::size_t i = 0;
    while (i < wort.size()) {
        const char c = wort[i];
        if (c == '\'') {
            const std::size_t ende = wort.find('\'', i + 1);
            if (ende == std::string::npos)
                return std::nullopt;
            gelesen += wort.substr(i + 1, ende - i - 1);
            i = ende + 1;
        } else if (c == '\\') {
            if (i + 1 >= wort.size())
                return std::nullopt;
            gelesen += wort[i + 1];
            i += 2;
        } else if (c == '$' && i + 1 < wort.size() && wort[i + 1] == '\'') {
            for (i += 2;;) {
                if (i >= wort.size())
                    return std::nullopt;
                if (wort[i] == '\'') {
                    ++i;
                    break;
                }
                if (wort[i] != '\\') {
                    gelesen += wort[i++];
                    continue;
                }
                if (i + 1 >= wort.size())
                    return std::nullopt;
                const char art = wort[i + 1];
                i += 2;
                if (art == '\\' || art == '\'') {
                    gelesen += art;
                } else if (art == 'x') {
                    int wert = 0;
                    int ziffern = 0;
                    while (ziffern < 2 && i < wort.size() && hexwert(wort[i]) >= 0) {
                        wert = wert * 16 + hexwert(wort[i++]);
                        ++ziffern;
                    }
                    if (ziffern == 0)
                        return std::nullopt;
                    gelesen += static_cast<char>(wert);
                } else {
                    return std::nullopt;
                }
            }
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                   static_cast<unsigned char>(c) >= 0x80 || std::string("/._-+,:@").find(c) != std::string::npos) {
            gelesen += c;
            ++i;
        } else {
            return std::nullopt;
        }
    }
    return gelesen;
}

// What bash makes of `text` as a single word, and which bytes of it are
// quoted: '...', "..." and $'...' with a backslash before any character,
// \x outside quotes, and characters that are no operator. Nothing for an
// unquoted blank, tab, operator or line feed, a comment, an open quote, a
// trailing backslash, `...`, $(...) and ${...}: not one word, or not one
// that this model follows. Escapes stand for the character they escape;
// that is not always bash's value, but the same for a text and for the
// word that the composition makes of it, which is what is compared.
struct Wort {
    std::string text;
    std::vector<bool> zitiert;
};

std::optional<Wort> EinWort(const std::string& text)
{
    Wort wort;
    const auto nimm = [&](char c, bool zitiert) {
        wort.text += c;
        wort.zitiert.push_back(zitiert);
    };
    const auto ersetzung = [&](std::size_t i) {
        return text[i] == '`' || (text[i] == '$' && i + 1 < text.size() && (text[i + 1] == '(' || text[i + 1] == '{'));
    };
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        const bool dollar = c == '$' && i + 1 < text.size() && (text[i + 1] == '\'' || text[i + 1] == '"');
        if (c == '\\') {
            if (i + 1 >= text.size())
                return std::nullopt;
            nimm(text[i + 1], true);
            i += 2;
        } else if (c == '\'' || c == '"' || dollar) {
            i += dollar ? 1 : 0;
            const char ende = text[i++];
            const bool maskiert = dollar || ende == '"';
            for (;;) {
                if (i >= text.size())
                    return std::nullopt;
                if (text[i] == ende)
                    break;
                if (ende == '"' && ersetzung(i))
                    return std::nullopt;
                if (maskiert && text[i] == '\\') {
                    if (i + 1 >= text.size())
                        return std::nullopt;
                    ++i;
                }
                nimm(text[i++], true);
            }
            ++i;
        } else if (Hat(std::string(1, c), " \t\n;&|<>()") || ersetzung(i) || (c == '#' && i == 0)) {
            return std::nullopt;
        } else {
            nimm(c, false);
            ++i;
        }
    }
    return wort;
}

// Whether `text` is UTF-8 of which every code point passes `passt`.
template <class Pruefung>
bool JedesZeichen(const std::string& text, Pruefung passt)
{
    const auto punkte = CodePunkte(text);
    if (!punkte)
        return false;
    for (const char32_t c : *punkte)
        if (!passt(c))
            return false;
    return true;
}

// Valid UTF-8 with nothing in it that shows as no mark of its own: what
// an edit field holds and shows, and a terminal shows as it is.
bool FeldtauglichesUtf8(const std::string& text)
{
    return JedesZeichen(text, [](char32_t c) { return !Unsichtbar(c); });
}

// Valid UTF-8 of blanks and characters with a mark of their own (GLib's
// graphic characters, which count the line and paragraph separators in):
// what a terminal shows as it is.
bool Zeigbar(const std::string& text)
{
    return JedesZeichen(text, [](char32_t c) { return c == ' ' || (g_unichar_isgraph(c) && !Unsichtbar(c)); });
}

// The text that the terminal's line shows, with each $'\xNN...' read back
// to its bytes.
std::string Zurueckgelesen(const std::string& gezeigt)
{
    std::string text;
    for (std::size_t i = 0; i < gezeigt.size();) {
        if (gezeigt.compare(i, 2, "$'") != 0) {
            text += gezeigt[i++];
            continue;
        }
        for (i += 2; i < gezeigt.size() && gezeigt[i] != '\'';) {
            text += static_cast<char>(std::stoi(gezeigt.substr(i + 2, 2), nullptr, 16));
            i += 4;
        }
        ++i;
    }
    return text;
}

// The line that shows `text` in the terminal: nothing raw in it that does
// not show as itself but a line feed; in an 8-bit terminal nothing beyond
// ASCII; read back, the text itself, unless that holds $' of its own.
void SichtbarPruefen(const std::string& text)
{
    for (const bool utf8 : {true, false}) {
        const std::string gezeigt = shell::Sichtbar(text, utf8);
        std::string ohneZeilenvorschub = gezeigt;
        std::erase(ohneZeilenvorschub, '\n');
        if (!FeldtauglichesUtf8(ohneZeilenvorschub))
            Abweichung("the terminal's line holds what does not show as itself");
        if (!utf8)
            for (const char c : gezeigt)
                if (static_cast<unsigned char>(c) >= 0x80)
                    Abweichung("the 8-bit terminal's line holds a byte beyond ASCII");
        if (text.find("$'") == std::string::npos && Zurueckgelesen(gezeigt) != text)
            Abweichung("the terminal's line does not show the text");
        if (utf8 && Zeigbar(text) && gezeigt != text)
            Abweichung("the terminal's line changes a text that shows as it is");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    std::vector<std::string> teile(5);
    std::size_t nr = 0;
    for (std::size_t i = 0; i < groesse; ++i) {
        if (daten[i] == 0 && nr < 4)
            ++nr;
        else
            teile[nr] += static_cast<char>(daten[i]);
    }
    const std::string& admin = teile[0];
    const std::string& pfad = teile[1];
    const std::string& schreibung = teile[2];
    const std::string& datei = teile[3];
    const std::string& rechte = teile[4];
    const std::string ist = suche::Zusammensetzen({admin, pfad, schreibung, datei, rechte});

    // Each part on its own, after a path that leaves nothing open.
    const std::string p = suche::Zusammensetzen({"", pfad, "", "", ""});
    const std::string d = suche::Zusammensetzen({"", "", "", datei, ""});
    const std::string pfadWort = p.substr(5, p.size() - 7);
    const std::string dateiWort = d.substr(6, d.size() - 7);
    const std::string pfadText = OhneZeilenende(pfad);
    const std::string dateiText = OhneZeilenende(datei);
    const bool pfadUmbruch = Hat(pfadText, "\n\r");
    const bool dateiUmbruch = Hat(dateiText, "\n\r");

    // A text with a line break inside: a word that bash reads back as it
    // is, on one line, no line break raw.
    const auto literal = [](const std::string& wort, const std::string& text) {
        return WieBashLiest(wort) == text && !Hat(wort, "\n\r");
    };
    if (pfadUmbruch ? !literal(pfadWort, pfadText) : pfadWort != Modell(pfadText, false))
        Abweichung("path word differs from the model");
    if (dateiUmbruch) {
        if (!literal(dateiWort, dateiText))
            Abweichung("file name with a line break is not read back as it is");
    } else if (dateiWort != Modell(dateiText, true)) {
        // Only a name whose own quotes make it one word may differ: still
        // one word, the same text, every wildcard quoted.
        const auto vorher = EinWort(dateiText);
        const auto nachher = EinWort(dateiWort);
        if (!Hat(dateiText, "?*") || !vorher || !nachher || vorher->text != nachher->text)
            Abweichung("file name differs from the model");
        for (std::size_t i = 0; i < nachher->text.size(); ++i)
            if (Hat(std::string(1, nachher->text[i]), "?*") && !nachher->zitiert[i])
                Abweichung("wildcard left unquoted");
    }

    // The whole line: the parts as above, whatever the path leaves open.
    const std::string vorn = admin + "find " + pfadWort + " " + schreibung;
    const std::string hinten = " " + rechte;
    if (ist.size() < vorn.size() + hinten.size() || ist.compare(0, vorn.size(), vorn) != 0 ||
        ist.compare(ist.size() - hinten.size(), hinten.size(), hinten) != 0)
        Abweichung("command differs from its parts");
    const std::string dateiImBefehl = ist.substr(vorn.size(), ist.size() - vorn.size() - hinten.size());
    if (dateiImBefehl != dateiWort)
        Abweichung("file name in the command differs from its word");
    if (ist.find('\n') != std::string::npos && !Hat(admin + schreibung + rechte, "\n"))
        Abweichung("a line feed the user did not write");

    // A path as the program writes it into the path field: bash reads it
    // back exactly, the field can hold it, and the composition leaves it.
    const std::string wort = shell::Wort(pfad);
    if (WieBashLiest(wort) != pfad)
        Abweichung("shell word is not read back as the path");
    if (!FeldtauglichesUtf8(wort))
        Abweichung("shell word is no text for an edit field");
    if (suche::Zusammensetzen({"", wort, "", "", ""}) != "find " + wort + "  ")
        Abweichung("composition changes a shell word");

    // The line that shows the command in the terminal.
    SichtbarPruefen(ist);
    SichtbarPruefen(pfad);
    return 0;
}
