// SPDX-License-Identifier: GPL-2.0-or-later
// The search command without a window: command composition, shell words
// and the home directory rule.
#include "Hilfen.h"
#include "Suche.h"

#include <gtest/gtest.h>

#include <map>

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
    {"start value", Mit("..."), "find /home/nutzer/Dokumente/ -iname ... -ls "},
    {"empty file name", Mit(""), "find /home/nutzer/Dokumente/ -iname  -ls "},
    {"asterisk alone", Mit("*"), R"(find /home/nutzer/Dokumente/ -iname "*" -ls )"},
    {"question mark alone", Mit("?"), R"(find /home/nutzer/Dokumente/ -iname "?" -ls )"},
    {"wildcard at the end", Mit("bericht*"), R"(find /home/nutzer/Dokumente/ -iname "bericht*" -ls )"},
    {"already quoted", Mit(R"("*.txt")"), R"(find /home/nutzer/Dokumente/ -iname "*.txt" -ls )"},
    {"quote only at the start", Mit(R"("*.txt)"), R"(find /home/nutzer/Dokumente/ -iname "*.txt" -ls )"},
    {"quote only at the end", Mit(R"(*.txt")"), R"(find /home/nutzer/Dokumente/ -iname "*.txt" -ls )"},
    {"wildcard and blank", Mit("* bericht"), R"(find /home/nutzer/Dokumente/ -iname "* bericht" -ls )"},
    // The user's own quotes or backslashes make the name one shell word:
    // it stays one, and each wildcard outside them is quoted.
    {"single quotes and wildcard", Mit("'*.txt'"), "find /home/nutzer/Dokumente/ -iname '*.txt' -ls "},
    {"quoted words, wildcard after them", Mit(R"("my file"*)"),
     R"(find /home/nutzer/Dokumente/ -iname "my file""*" -ls )"},
    {"single-quoted words, wildcard after them", Mit("'a b'*.txt"),
     R"(find /home/nutzer/Dokumente/ -iname 'a b'"*.txt" -ls )"},
    {"escaped blank, wildcard after it", Mit(R"(a\ b*)"), R"(find /home/nutzer/Dokumente/ -iname a\ "b*" -ls )"},
    {"escaped wildcard", Mit(R"(\*.txt)"), R"(find /home/nutzer/Dokumente/ -iname \*.txt -ls )"},
    {"ANSI-C quotes and wildcard", Mit(R"($'a\'b'?)"), R"(find /home/nutzer/Dokumente/ -iname $'a\'b'"?" -ls )"},
    // Not one word by its own quotes: the quotes at the ends, as before.
    {"own quotes, two words", Mit("'a b' *.txt"), R"(find /home/nutzer/Dokumente/ -iname "'a b' *.txt" -ls )"},
    {"own quote left open", Mit("a'b*"), R"(find /home/nutzer/Dokumente/ -iname "a'b*" -ls )"},
    {"multi-byte text with wildcard", Mit("Präsentation?.odp"),
     R"(find /home/nutzer/Dokumente/ -iname "Präsentation?.odp" -ls )"},
    // A blank or tab would split the name into several words for the shell.
    {"blank, no wildcard", Mit("mein bericht.txt"), R"(find /home/nutzer/Dokumente/ -iname "mein bericht.txt" -ls )"},
    {"tab, no wildcard", Mit("a\tb"), "find /home/nutzer/Dokumente/ -iname \"a\tb\" -ls "},
    {"quote inside, no wildcard", Mit(R"(a"b)"), R"(find /home/nutzer/Dokumente/ -iname a"b -ls )"},
    // Text the user quoted or escaped is shell text already.
    {"single-quoted name with a blank", Mit("'a b.txt'"), "find /home/nutzer/Dokumente/ -iname 'a b.txt' -ls "},
    {"escaped blank in the name", Mit(R"(a\ b.txt)"), R"(find /home/nutzer/Dokumente/ -iname a\ b.txt -ls )"},
    {"name with a blank and a quote at one end", Mit(R"("a b.txt)"),
     R"(find /home/nutzer/Dokumente/ -iname "a b.txt -ls )"},
    {"path with a blank", Mit("...", "/home/nutzer/Meine Dateien/"),
     R"(find "/home/nutzer/Meine Dateien/" -iname ... -ls )"},
    {"path already quoted", Mit("...", R"("/mnt/a b")"), R"(find "/mnt/a b" -iname ... -ls )"},
    {"path in single quotes", Mit("...", "'/mnt/a b'"), "find '/mnt/a b' -iname ... -ls "},
    {"path with an escaped blank", Mit("...", R"(/mnt/a\ b)"), R"(find /mnt/a\ b -iname ... -ls )"},
    {"path with a wildcard only", Mit("...", "/home/*/Dokumente"), "find /home/*/Dokumente -iname ... -ls "},
    {"empty path", Mit("...", ""), "find  -iname ... -ls "},
    // A pasted text brings line breaks: those at its end are dropped, one
    // inside makes the text a word that bash reads back as it is, on the
    // command's line: whatever the path leaves open, no line feed is raw.
    {"path with a line feed at the end", Mit("...", "/tmp/p\n"), "find /tmp/p -iname ... -ls "},
    {"path with CR LF at the end", Mit("...", "/tmp/a b\r\n"), R"(find "/tmp/a b" -iname ... -ls )"},
    {"name with CR at the end", Mit("*.txt\r"), R"(find /home/nutzer/Dokumente/ -iname "*.txt" -ls )"},
    {"path with a command on a line of its own", Mit("...", "/tmp/p\nid>/tmp/x"),
     "find '/tmp/p'$'\\x0a''id>/tmp/x' -iname ... -ls "},
    {"name with its own quotes over two lines", Mit("'a'\n'*'"),
     "find /home/nutzer/Dokumente/ -iname \\''a'\\'$'\\x0a'\\''*'\\' -ls "},
    {"name with a CR inside", Mit("a\rb"), "find /home/nutzer/Dokumente/ -iname 'a'$'\\x0d''b' -ls "},
    {"only line breaks", Mit("...", "\r\n\n"), "find  -iname ... -ls "},
    {"line feed after a path with an open quote", Mit("a\nid>x", "/tmp/x'"),
     "find /tmp/x' -iname 'a'$'\\x0a''id>x' -ls "},
    {"line feed after a comment in the path", Mit("a\nid>x", "#"), "find # -iname 'a'$'\\x0a''id>x' -ls "},
    {"sudo", {"sudo ", Dokumente, "-iname ", "...", "-ls "}, "sudo find /home/nutzer/Dokumente/ -iname ... -ls "},
    {"listing off", {"", Dokumente, "-iname ", "...", ""}, "find /home/nutzer/Dokumente/ -iname ... "},
    {"listing on again", {"", Dokumente, "-iname ", "...", "-ls"}, "find /home/nutzer/Dokumente/ -iname ... -ls"},
    {"case-sensitive name", {"", Dokumente, "-name ", "...", "-ls "}, "find /home/nutzer/Dokumente/ -name ... -ls "},
};

class BefehlZusammensetzen : public testing::TestWithParam<Zusammensetzung> {};

TEST_P(BefehlZusammensetzen, ErgibtDieZeile)
{
    EXPECT_EQ(suche::Zusammensetzen(GetParam().teile), GetParam().erwartet);
}

INSTANTIATE_TEST_SUITE_P(Faelle, BefehlZusammensetzen, testing::ValuesIn(Zusammensetzungen), hilfen::NachName);

TEST(HomeDir, FolgtDerUmgebung)
{
    using Umgebung = std::map<std::string, std::string>;
    const std::pair<Umgebung, const char*> faelle[] = {
        {{{"HOME", "/home/nutzer"}}, "/home/nutzer/"},
        {{{"HOME", "/home/nutzer/"}}, "/home/nutzer/"},
        {{{"HOME", "/"}}, "/"},
        {{{"HOME", "~"}}, "~/"},
        {{{"HOME", "nutzer"}}, "nutzer/"},
        {{{"HOME", "C:\\nutzer\\"}}, "C:\\nutzer\\"},
        {{{"HOME", "/home/nutzer"}, {"TMPDIR", "/var/tmp"}}, "/home/nutzer/"},
        {{{"TEMP", "/t1"}, {"TMP", "/t2"}, {"TMPDIR", "/t3"}}, "/t1/"},
        {{{"HOME", ""}, {"TEMP", ""}, {"TMP", "/t2/"}, {"TMPDIR", "/t3"}}, "/t2/"},
        {{{"TMPDIR", "/var/tmp"}}, "/var/tmp/"},
        {{{"HOME", ""}, {"TEMP", ""}, {"TMP", ""}, {"TMPDIR", ""}}, "/tmp/"},
        {{}, "/tmp/"},
    };
    for (const auto& [umgebung, erwartet] : faelle) {
        const auto getenv = [&umgebung = umgebung](const char* name) -> const char* {
            const auto wert = umgebung.find(name);
            return wert == umgebung.end() ? nullptr : wert->second.c_str();
        };
        std::string beschreibung;
        for (const auto& [name, wert] : umgebung)
            beschreibung += name + "=" + wert + " ";
        EXPECT_EQ(suche::HomeDirAus(getenv), erwartet) << beschreibung;
    }
}

}  // namespace
