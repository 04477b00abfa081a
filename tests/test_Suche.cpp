// SPDX-License-Identifier: GPL-2.0-or-later
// The find command line as the window composes it, without a window.
#include "Hilfen.h"
#include "Suche.h"

#include <gtest/gtest.h>

namespace {

struct Zusammensetzung {
    const char* name;
    suche::Befehlsteile teile;
    const char* erwartet;
};

constexpr std::string_view Dokumente = "/home/nutzer/Dokumente/";

// Start options unless a case says otherwise: "-iname ", "-ls ", no sudo.
constexpr suche::Befehlsteile Mit(std::string_view datei, std::string_view pfad = Dokumente)
{
    return {"", pfad, "-iname ", datei, "-ls "};
}

const Zusammensetzung Zusammensetzungen[] = {
    {"Startwert", Mit("..."), "find /home/nutzer/Dokumente/ -iname ... -ls "},
    {"LeererDateiname", Mit(""), "find /home/nutzer/Dokumente/ -iname  -ls "},
    {"SternAllein", Mit("*"), R"(find /home/nutzer/Dokumente/ -iname "*" -ls )"},
    {"FragezeichenAllein", Mit("?"), R"(find /home/nutzer/Dokumente/ -iname "?" -ls )"},
    {"JokerAmEnde", Mit("bericht*"), R"(find /home/nutzer/Dokumente/ -iname "bericht*" -ls )"},
    {"SchonAngefuehrt", Mit(R"("*.txt")"), R"(find /home/nutzer/Dokumente/ -iname "*.txt" -ls )"},
    {"AnfuehrungszeichenNurVorn", Mit(R"("*.txt)"), R"(find /home/nutzer/Dokumente/ -iname "*.txt" -ls )"},
    {"AnfuehrungszeichenNurHinten", Mit(R"(*.txt")"), R"(find /home/nutzer/Dokumente/ -iname "*.txt" -ls )"},
    {"JokerUndLeerzeichen", Mit("* bericht"), R"(find /home/nutzer/Dokumente/ -iname "* bericht" -ls )"},
    // The user's own quotes or backslashes make the name one shell word:
    // it stays one, and each wildcard outside them is quoted.
    {"EinfacheAnfuehrungszeichenUndJoker", Mit("'*.txt'"), "find /home/nutzer/Dokumente/ -iname '*.txt' -ls "},
    {"AngefuehrteWorteJokerDahinter", Mit(R"("my file"*)"), R"(find /home/nutzer/Dokumente/ -iname "my file""*" -ls )"},
    {"EinfachAngefuehrteWorteJokerDahinter", Mit("'a b'*.txt"),
     R"(find /home/nutzer/Dokumente/ -iname 'a b'"*.txt" -ls )"},
    {"MaskiertesLeerzeichenJokerDahinter", Mit(R"(a\ b*)"), R"(find /home/nutzer/Dokumente/ -iname a\ "b*" -ls )"},
    {"MaskierterJoker", Mit(R"(\*.txt)"), R"(find /home/nutzer/Dokumente/ -iname \*.txt -ls )"},
    {"AnsiCAnfuehrungUndJoker", Mit(R"($'a\'b'?)"), R"(find /home/nutzer/Dokumente/ -iname $'a\'b'"?" -ls )"},
    // Not one word by its own quotes: the quotes at the ends, as before.
    {"EigeneAnfuehrungZweiWorte", Mit("'a b' *.txt"), R"(find /home/nutzer/Dokumente/ -iname "'a b' *.txt" -ls )"},
    {"EigeneAnfuehrungOffen", Mit("a'b*"), R"(find /home/nutzer/Dokumente/ -iname "a'b*" -ls )"},
    {"MehrbyteTextMitJoker", Mit("Präsentation?.odp"),
     R"(find /home/nutzer/Dokumente/ -iname "Präsentation?.odp" -ls )"},
    // A blank or tab would split the name into several words for the shell.
    {"LeerzeichenOhneJoker", Mit("mein bericht.txt"), R"(find /home/nutzer/Dokumente/ -iname "mein bericht.txt" -ls )"},
    {"TabulatorOhneJoker", Mit("a\tb"), "find /home/nutzer/Dokumente/ -iname \"a\tb\" -ls "},
    {"AnfuehrungszeichenInnenOhneJoker", Mit(R"(a"b)"), R"(find /home/nutzer/Dokumente/ -iname a"b -ls )"},
    // What only looks like a blank counts as one: bash would read past it.
    {"GeschuetzteLeerzeichenVorBefehl", Mit("report.pdf\u00a0\u00a0;touch${IFS}x;#"),
     "find /home/nutzer/Dokumente/ -iname \"report.pdf\u00a0\u00a0;touch${IFS}x;#\" -ls "},
    {"SchmalesLeerzeichen", Mit("a\u202fb"), "find /home/nutzer/Dokumente/ -iname \"a\u202fb\" -ls "},
    {"GevierteLeerzeichen", Mit("a\u2000\u200ab"), "find /home/nutzer/Dokumente/ -iname \"a\u2000\u200ab\" -ls "},
    {"MathematischesLeerzeichen", Mit("...", "/mnt/a\u205fb"), "find \"/mnt/a\u205fb\" -iname ... -ls "},
    {"IdeographischesLeerzeichen", Mit("...", "/mnt/a\u3000b"), "find \"/mnt/a\u3000b\" -iname ... -ls "},
    {"GeschuetztesLeerzeichenMitEigenerAnfuehrung", Mit("'a\u00a0b'"),
     "find /home/nutzer/Dokumente/ -iname 'a\u00a0b' -ls "},
    {"AndereZeichenMitDenselbenErstenBytes", Mit("\u00e4\u2013\u30a2"),
     "find /home/nutzer/Dokumente/ -iname \u00e4\u2013\u30a2 -ls "},
    // Text the user quoted or escaped is shell text already.
    {"EinfachAngefuehrterNameMitLeerzeichen", Mit("'a b.txt'"), "find /home/nutzer/Dokumente/ -iname 'a b.txt' -ls "},
    {"MaskiertesLeerzeichenImNamen", Mit(R"(a\ b.txt)"), R"(find /home/nutzer/Dokumente/ -iname a\ b.txt -ls )"},
    {"NameMitLeerzeichenUndAnfuehrungszeichenAnEinemEnde", Mit(R"("a b.txt)"),
     R"(find /home/nutzer/Dokumente/ -iname "a b.txt -ls )"},
    {"PfadMitLeerzeichen", Mit("...", "/home/nutzer/Meine Dateien/"),
     R"(find "/home/nutzer/Meine Dateien/" -iname ... -ls )"},
    {"PfadSchonAngefuehrt", Mit("...", R"("/mnt/a b")"), R"(find "/mnt/a b" -iname ... -ls )"},
    {"PfadInEinfachenAnfuehrungszeichen", Mit("...", "'/mnt/a b'"), "find '/mnt/a b' -iname ... -ls "},
    {"PfadMitMaskiertemLeerzeichen", Mit("...", R"(/mnt/a\ b)"), R"(find /mnt/a\ b -iname ... -ls )"},
    {"PfadNurMitJoker", Mit("...", "/home/*/Dokumente"), "find /home/*/Dokumente -iname ... -ls "},
    {"LeererPfad", Mit("...", ""), "find  -iname ... -ls "},
    // A pasted text brings line breaks: those at its end are dropped, one
    // inside makes the text a word that bash reads back as it is, on the
    // command's line: whatever the path leaves open, no line feed is raw.
    {"PfadMitZeilenvorschubAmEnde", Mit("...", "/tmp/p\n"), "find /tmp/p -iname ... -ls "},
    {"PfadMitCrLfAmEnde", Mit("...", "/tmp/a b\r\n"), R"(find "/tmp/a b" -iname ... -ls )"},
    {"NameMitCrAmEnde", Mit("*.txt\r"), R"(find /home/nutzer/Dokumente/ -iname "*.txt" -ls )"},
    {"PfadMitBefehlInEigenerZeile", Mit("...", "/tmp/p\nid>/tmp/x"),
     "find '/tmp/p'$'\\x0a''id>/tmp/x' -iname ... -ls "},
    {"NameMitEigenerAnfuehrungUeberZweiZeilen", Mit("'a'\n'*'"),
     "find /home/nutzer/Dokumente/ -iname \\''a'\\'$'\\x0a'\\''*'\\' -ls "},
    {"NameMitCrInnen", Mit("a\rb"), "find /home/nutzer/Dokumente/ -iname 'a'$'\\x0d''b' -ls "},
    {"NurZeilenumbrueche", Mit("...", "\r\n\n"), "find  -iname ... -ls "},
    // A continuation, as a terminal line may end, goes with its line break.
    {"PfadMitFortsetzungAmEnde", Mit("...", "/tmp/d1\\\n"), "find /tmp/d1 -iname ... -ls "},
    {"PfadMitZweiFortsetzungen", Mit("...", "/tmp/d1\\\n\\\r\n"), "find /tmp/d1 -iname ... -ls "},
    {"PfadMitMaskiertemBackslashAmEnde", Mit("...", "/tmp/d1\\\\\n"), R"(find /tmp/d1\\ -iname ... -ls )"},
    {"BackslashOhneZeilenumbruch", Mit("...", "/tmp/d1\\"), R"(find /tmp/d1\ -iname ... -ls )"},
    {"ZeilenvorschubNachPfadMitOffenerAnfuehrung", Mit("a\nid>x", "/tmp/x'"),
     "find /tmp/x' -iname 'a'$'\\x0a''id>x' -ls "},
    {"ZeilenvorschubNachKommentarImPfad", Mit("a\nid>x", "#"), "find # -iname 'a'$'\\x0a''id>x' -ls "},
    {"Sudo", {"sudo ", Dokumente, "-iname ", "...", "-ls "}, "sudo find /home/nutzer/Dokumente/ -iname ... -ls "},
    {"AuflistungAus", {"", Dokumente, "-iname ", "...", ""}, "find /home/nutzer/Dokumente/ -iname ... "},
    {"AuflistungWiederAn", {"", Dokumente, "-iname ", "...", "-ls"}, "find /home/nutzer/Dokumente/ -iname ... -ls"},
    {"NameMitGrossUndKleinschreibung",
     {"", Dokumente, "-name ", "...", "-ls "},
     "find /home/nutzer/Dokumente/ -name ... -ls "},
};

class BefehlZusammensetzen : public testing::TestWithParam<Zusammensetzung> {};

TEST_P(BefehlZusammensetzen, ErgibtDieZeile)
{
    EXPECT_EQ(suche::Zusammensetzen(GetParam().teile), GetParam().erwartet);
}

INSTANTIATE_TEST_SUITE_P(Faelle, BefehlZusammensetzen, testing::ValuesIn(Zusammensetzungen), hilfen::NachName);

}  // namespace
