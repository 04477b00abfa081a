// SPDX-License-Identifier: GPL-2.0-or-later
// Shell words: the texts that the program itself hands to bash (folders,
// the home directory, the line that shows the command), each as it comes
// out and as the real bash reads it back.
#include "Hilfen.h"
#include "Shellwort.h"

#include <gtest/gtest.h>

#include <glib.h>

#include <string>

namespace {

struct Wortfall {
    const char* name;
    std::string text;
    std::string wort;
};

const Wortfall Wortfaelle[] = {
    {"Pfad", "/home/nutzer/Dokumente/", "/home/nutzer/Dokumente/"},
    {"Umlaute", "/home/nutzer/Müll", "/home/nutzer/Müll"},
    {"Leer", "", "''"},
    {"Leerzeichen", "/mnt/a b", "'/mnt/a b'"},
    {"Tabulator", "a\tb", "'a'$'\\x09''b'"},
    {"EinfachesAnfuehrungszeichen", "it's", "'it'\\''s'"},
    {"NurAnfuehrungszeichen", "'", "\\'"},
    {"DoppeltesAnfuehrungszeichen", "a\"b", "'a\"b'"},
    {"TildeAmAnfang", "~root", "'~root'"},
    {"Schalenzeichen", "$(id)`id`;|&<>*?", "'$(id)`id`;|&<>*?'"},
    {"Zeilenumbruch", "/tmp/a\nb", "'/tmp/a'$'\\x0a''b'"},
    {"Wagenruecklauf", "a\r", "'a'$'\\x0d'"},
    {"Loeschzeichen", "a\x7f", "'a'$'\\x7f'"},
    {"EscapeFolge", "a\x1b[2Jb", "'a'$'\\x1b''[2Jb'"},
    {"C1Steuerzeichen",
     "a\xc2\x9b"
     "2J",
     "'a'$'\\xc2\\x9b''2J'"},
    {"KeinUtf8", "M\xfcll", "'M'$'\\xfc''ll'"},
    {"AbgeschnittenesUtf8", "a\xe2\x80", "'a'$'\\xe2\\x80'"},
    // What shows as no mark of its own goes as its bytes too, so that the
    // field shows every byte and the order in which bash reads them.
    {"Richtungsumkehr", "a\u202eb", "'a'$'\\xe2\\x80\\xae''b'"},
    {"IsolierteRichtung", "\u2067a\u2069", "$'\\xe2\\x81\\xa7''a'$'\\xe2\\x81\\xa9'"},
    {"NullbreitesLeerzeichen", "/home/a\u200bb", "'/home/a'$'\\xe2\\x80\\x8b''b'"},
    {"WeichesTrennzeichen", "a\u00adb", "'a'$'\\xc2\\xad''b'"},
    {"GeschuetztesLeerzeichen", "a\u00a0b", "'a'$'\\xc2\\xa0''b'"},
    {"IdeographischesLeerzeichen", "a\u3000b", "'a'$'\\xe3\\x80\\x80''b'"},
    {"Byteordnungsmarke", "\ufeffa", "$'\\xef\\xbb\\xbf''a'"},
    {"Zeilentrenner", "a\u2028b\u2029", "'a'$'\\xe2\\x80\\xa8''b'$'\\xe2\\x80\\xa9'"},
    {"SichtbareSonderzeichen", "/home/東京–😀", "/home/東京–😀"},
};

// What bash makes of `wort` as an argument: the bytes printf gets.
std::string WieBashLiest(const std::string& wort)
{
    const std::string befehl = "printf %s " + wort;
    const char* argumente[] = {"/bin/bash", "-c", befehl.c_str(), nullptr};
    gchar* ausgabe = nullptr;
    gint status = 0;
    GError* fehler = nullptr;
    const bool gestartet = g_spawn_sync(nullptr, const_cast<gchar**>(argumente), nullptr, G_SPAWN_STDERR_TO_DEV_NULL,
                                        nullptr, nullptr, &ausgabe, nullptr, &status, &fehler);
    EXPECT_TRUE(gestartet) << (fehler ? fehler->message : "");
    if (fehler)
        g_error_free(fehler);
    std::string gelesen = ausgabe ? ausgabe : "";
    g_free(ausgabe);
    return gelesen;
}

class Shellwort : public testing::TestWithParam<Wortfall> {};

TEST_P(Shellwort, IstWieVorgesehenUndBashLiestDenTextZurueck)
{
    const Wortfall& fall = GetParam();
    EXPECT_EQ(shell::Wort(fall.text), fall.wort);
    EXPECT_EQ(WieBashLiest(shell::Wort(fall.text)), fall.text);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Shellwort, testing::ValuesIn(Wortfaelle), hilfen::NachName);

// The line that shows the command in the terminal: what the terminal would
// not show as itself, written out; in a terminal that reads UTF-8 and in
// one with an 8-bit character set.
struct Anzeigefall {
    const char* name;
    std::string text;
    std::string utf8;
    std::string achtBit;
};

const Anzeigefall Anzeigefaelle[] = {
    {"Gewoehnlich", "find /home/nutzer/ -iname \"*.txt\" -ls", "find /home/nutzer/ -iname \"*.txt\" -ls",
     "find /home/nutzer/ -iname \"*.txt\" -ls"},
    // Erase the line, back to its start, and show something else.
    {"EscapeFolgen", "a;x;#\x1b[2K\x1b[1Gfind", "a;x;#$'\\x1b'[2K$'\\x1b'[1Gfind", "a;x;#$'\\x1b'[2K$'\\x1b'[1Gfind"},
    {"RuecktasteUndWagenruecklauf", "ab\b\b\rc", "ab$'\\x08\\x08\\x0d'c", "ab$'\\x08\\x08\\x0d'c"},
    {"TabulatorUndLoeschzeichen", "a\tb\x7f", "a$'\\x09'b$'\\x7f'", "a$'\\x09'b$'\\x7f'"},
    // A title through OSC, and NEL, as C1 controls.
    {"C1Steuerzeichen",
     "\xc2\x9d"
     "0;T\xc2\x9c\xc2\x85",
     "$'\\xc2\\x9d'0;T$'\\xc2\\x9c\\xc2\\x85'", "$'\\xc2\\x9d'0;T$'\\xc2\\x9c\\xc2\\x85'"},
    {"Richtungsumkehr", "a\u202e -iname", "a$'\\xe2\\x80\\xae' -iname", "a$'\\xe2\\x80\\xae' -iname"},
    {"KeinUtf8", "M\xfcll", "M$'\\xfc'll", "M$'\\xfc'll"},
    // An 8-bit terminal reads 0x9D, the second byte of Ý, as OSC.
    {"Umlaute", "Gr\u00fc\u00dfe \u00dd", "Gr\u00fc\u00dfe \u00dd", "Gr$'\\xc3\\xbc\\xc3\\x9f'e $'\\xc3\\x9d'"},
    // A line feed that the user put into the command is a line break.
    {"Zeilenvorschub", "a\nb", "a\nb", "a\nb"},
};

class Anzeige : public testing::TestWithParam<Anzeigefall> {};

TEST_P(Anzeige, ZeigtJedesZeichenUndBashGibtEsSoAus)
{
    const Anzeigefall& fall = GetParam();
    EXPECT_EQ(shell::Sichtbar(fall.text, true), fall.utf8);
    EXPECT_EQ(shell::Sichtbar(fall.text, false), fall.achtBit);
    // What echo prints of the script's line, byte for byte.
    EXPECT_EQ(WieBashLiest(shell::Wort(shell::Sichtbar(fall.text, true))), fall.utf8);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Anzeige, testing::ValuesIn(Anzeigefaelle), hilfen::NachName);

}  // namespace
