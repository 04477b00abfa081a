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
    {"Richtungszeichen",
     "a\xe2\x80\xae"
     "b",
     "a\xe2\x80\xae"
     "b"},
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

}  // namespace
