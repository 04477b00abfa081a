// SPDX-License-Identifier: GPL-2.0-or-later
// Fuzzes the composition of the find command and the shell words the
// program makes of paths. The input holds the five parts of a command
// separated by NUL bytes; the path part is also made into a shell word.
//
// The composition's model quotes another way: it takes the text without
// the quotes at its ends and puts one pair around that. The shell word is
// read back by a model of how bash reads the forms such a word may take.
#include "Suche.h"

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

std::string Modell(const std::string& text, bool istDatei)
{
    const bool joker = istDatei && Hat(text, "?*");
    const bool plainMitLeerraum = Hat(text, " \t") && !Hat(text, "'\"\\");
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

// Valid UTF-8 and free of control characters: what an edit field holds
// and shows. Decoded to code points, each checked for its shortest form.
bool FeldtauglichesUtf8(const std::string& text)
{
    static const char32_t kleinster[] = {0, 0, 0x80, 0x800, 0x10000};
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
            return false;
        if (i + laenge > text.size())
            return false;
        for (int k = 1; k < laenge; ++k) {
            const auto folge = static_cast<unsigned char>(text[i + k]);
            if ((folge & 0xC0) != 0x80)
                return false;
            zeichen = (zeichen << 6) | (folge & 0x3F);
        }
        if (zeichen < kleinster[laenge] || zeichen > 0x10FFFF || (zeichen >= 0xD800 && zeichen <= 0xDFFF) ||
            zeichen < 0x20 || zeichen == 0x7F)
            return false;
        i += laenge;
    }
    return true;
}

[[noreturn]] void Abweichung(const char* was)
{
    std::fprintf(stderr, "search logic: %s\n", was);
    std::abort();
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

    const std::string erwartet =
        admin + "find " + Modell(pfad, false) + " " + schreibung + Modell(datei, true) + " " + rechte;
    if (ist != erwartet)
        Abweichung("command differs from the model");
    // Quoting only ever adds the two quote characters.
    const std::size_t roh = admin.size() + pfad.size() + schreibung.size() + datei.size() + rechte.size() + 7;
    if (ist.size() < roh || ist.size() > roh + 4)
        Abweichung("command length out of bounds");

    // A path as the program writes it into the path field: bash reads it
    // back exactly, the field can hold it, and the composition leaves it.
    const std::string wort = suche::ShellWort(pfad);
    if (WieBashLiest(wort) != pfad)
        Abweichung("shell word is not read back as the path");
    if (!FeldtauglichesUtf8(wort))
        Abweichung("shell word is no text for an edit field");
    if (suche::Zusammensetzen({"", wort, "", "", ""}) != "find " + wort + "  ")
        Abweichung("composition changes a shell word");
    return 0;
}
