// SPDX-License-Identifier: GPL-2.0-or-later
// The search script: its bytes, and the checked text file that writes it:
// creating and truncating, the refusals that keep other files safe in a
// shared directory, and the errors it reports.
#include "Hilfen.h"
#include "Skript.h"

#include <gtest/gtest.h>

#include <glib.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using hilfen::Lesen;
using hilfen::Schreiben;

void Zeilen(TTextDatei& datei, std::initializer_list<const char*> zeilen)
{
    datei.Rewrite();
    for (const char* zeile : zeilen)
        datei.WriteLn(zeile);
    datei.Close();
}

TEST(Textdatei, LegtNeuNurFuerDenBesitzerAn)
{
    hilfen::TempVerzeichnis dir;
    TTextDatei datei;
    datei.Assign(dir / "neu.sh");
    Zeilen(datei, {"#!/bin/bash", "", "echo grüß dich"});
    EXPECT_EQ(Lesen(dir / "neu.sh"), "#!/bin/bash\n\necho grüß dich\n");
    EXPECT_EQ(hilfen::Modus(dir / "neu.sh"), 0600u);
}

TEST(Textdatei, KuerztEigeneDateiUndBehaeltIhreRechte)
{
    hilfen::TempVerzeichnis dir;
    Schreiben(dir / "alt.sh", "eine lange alte Zeile, die verschwinden muss\n");
    ::chmod((dir / "alt.sh").c_str(), 0755);
    TTextDatei datei;
    datei.Assign(dir / "alt.sh");
    Zeilen(datei, {"neu"});
    EXPECT_EQ(Lesen(dir / "alt.sh"), "neu\n");
    EXPECT_EQ(hilfen::Modus(dir / "alt.sh"), 0755u);
}

TEST(Textdatei, SetModeWirktAufDieOffeneDatei)
{
    hilfen::TempVerzeichnis dir;
    TTextDatei datei;
    datei.Assign(dir / "skript.sh");
    datei.Rewrite();
    datei.SetMode(0700);
    datei.Close();
    EXPECT_EQ(hilfen::Modus(dir / "skript.sh"), 0700u);
}

// What another user (or a prank) may have left at the path. Each case sets
// the trap up at `pfad`, with `opfer` as the file that must stay unchanged.
struct Falle {
    const char* name;
    std::function<void(const std::string& pfad, const std::string& opfer)> aufstellen;
    bool nurAlsRoot;
};

const Falle Fallen[] = {
    {"SymbolischeVerknuepfungAufEineDatei", [](auto& pfad, auto& opfer) { ::symlink(opfer.c_str(), pfad.c_str()); },
     false},
    {"VerwaisteSymbolischeVerknuepfung",
     [](auto& pfad, auto& opfer) { ::symlink((opfer + ".neu").c_str(), pfad.c_str()); }, false},
    {"Verzeichnis", [](auto& pfad, auto&) { ::mkdir(pfad.c_str(), 0700); }, false},
    {"FifoOhneLeser", [](auto& pfad, auto&) { ::mkfifo(pfad.c_str(), 0600); }, false},
    {"FifoMitLeser",
     [](auto& pfad, auto&) {
         ::mkfifo(pfad.c_str(), 0600);
         ::open(pfad.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);  // stays open for the test
     },
     false},
    {"ZweiteHarteVerknuepfung", [](auto& pfad, auto& opfer) { ::link(opfer.c_str(), pfad.c_str()); }, false},
    {"DateiEinesAnderenNutzers",
     [](auto& pfad, auto&) {
         Schreiben(pfad, "fremd\n");
         ::chmod(pfad.c_str(), 0666);
         ::chown(pfad.c_str(), 65534, 65534);
     },
     true},
    // Where the file could be swapped for another between writing and use.
    {"VerzeichnisFuerAlleSchreibbarOhneStickyBit",
     [](auto& pfad, auto&) { ::chmod(std::filesystem::path(pfad).parent_path().c_str(), 0777); }, false},
    {"VerzeichnisFuerDieGruppeSchreibbarOhneStickyBit",
     [](auto& pfad, auto&) { ::chmod(std::filesystem::path(pfad).parent_path().c_str(), 0770); }, false},
    {"VerzeichnisEinesAnderenNutzersMitStickyBit",
     [](auto& pfad, auto&) {
         const auto verzeichnis = std::filesystem::path(pfad).parent_path();
         ::chmod(verzeichnis.c_str(), 01777);
         ::chown(verzeichnis.c_str(), 65534, 65534);
     },
     true},
};

class Verweigert : public testing::TestWithParam<Falle> {};

TEST_P(Verweigert, OhneEineAndereDateiZuBeruehren)
{
    if (GetParam().nurAlsRoot && ::geteuid() != 0)
        GTEST_SKIP() << "needs root to give a file to another user";
    hilfen::TempVerzeichnis dir;
    const std::string pfad = dir / "spurlix.sh";
    const std::string opfer = dir / "opfer.txt";
    Schreiben(opfer, "wertvolle Daten\n");
    GetParam().aufstellen(pfad, opfer);
    struct stat vorher {};
    ::lstat(pfad.c_str(), &vorher);

    TTextDatei datei;
    datei.Assign(pfad);
    EXPECT_THROW(datei.Rewrite(), EInOutError);
    EXPECT_FALSE(datei.Offen());
    // The window ends the program on this error alone.
    EXPECT_THROW(skript::Schreiben(datei, {"x"}), skript::ENichtAngelegt);

    EXPECT_EQ(Lesen(opfer), "wertvolle Daten\n");
    EXPECT_FALSE(hilfen::Existiert(opfer + ".neu"));
    struct stat nachher {};
    ::lstat(pfad.c_str(), &nachher);
    EXPECT_EQ(nachher.st_mode, vorher.st_mode);
    EXPECT_EQ(nachher.st_size, vorher.st_size);
    EXPECT_EQ(nachher.st_uid, vorher.st_uid);
}

INSTANTIATE_TEST_SUITE_P(Fallen, Verweigert, testing::ValuesIn(Fallen), hilfen::NachName);

TEST(Textdatei, SchreibenOhneOeffnenIstEinFehler)
{
    TTextDatei datei;
    datei.Assign("/nirgends/datei");
    try {
        datei.WriteLn("x");
        FAIL() << "no error";
    } catch (const EInOutError& e) {
        EXPECT_STREQ(e.what(), "File not open");
    }
    EXPECT_THROW(datei.Close(), EInOutError);
}

TEST(Textdatei, VolleDateisystemMeldetDiskFullUndFaengtDanachNeuAn)
{
    BRAUCHT_PRIVATES_TMP();
    hilfen::TempVerzeichnis dir;
    ASSERT_EQ(::mount("spurlix-voll", dir.Pfad().c_str(), "tmpfs", 0, "size=8k"), 0) << std::strerror(errno);
    TTextDatei datei;
    datei.Assign(dir / "skript.sh");
    datei.Rewrite();
    const std::string zeile(1000, 'x');
    std::string meldung;
    try {
        for (int i = 0; i < 100; ++i)
            datei.WriteLn(zeile);
        datei.Close();
    } catch (const EInOutError& e) {
        meldung = e.what();
    }
    EXPECT_EQ(meldung, "Disk Full");
    EXPECT_TRUE(datei.Offen()) << "the file stays open after the failed write";

    // Once there is room again, the next Rewrite closes it and starts afresh.
    Zeilen(datei, {"klein"});
    EXPECT_EQ(Lesen(dir / "skript.sh"), "klein\n");
    ::umount(dir.Pfad().c_str());
}

// The script as it lands on disk, written by the code a search uses, for
// a terminal that reads UTF-8 or not; and what it prints when bash runs it.
std::string SkriptFuer(const std::string& befehl, bool utf8 = true, std::string* ausgabe = nullptr)
{
    hilfen::TempVerzeichnis dir;
    TTextDatei datei;
    datei.Assign(dir / "skript.sh");
    skript::Schreiben(datei, skript::Zeilen(befehl, utf8));
    EXPECT_EQ(hilfen::Modus(dir / "skript.sh"), 0700u) << "a new script is executable for its owner alone";
    if (ausgabe) {
        const std::string skript = dir / "skript.sh";
        const char* argumente[] = {"/bin/bash", skript.c_str(), nullptr};
        gchar* gelesen = nullptr;
        EXPECT_TRUE(g_spawn_sync(nullptr, const_cast<gchar**>(argumente), nullptr, G_SPAWN_DEFAULT, nullptr, nullptr,
                                 &gelesen, nullptr, nullptr, nullptr));
        *ausgabe = gelesen ? gelesen : "";
        g_free(gelesen);
    }
    return hilfen::Lesen(dir / "skript.sh");
}

TEST(Skript, HatAchtZeilenByteGenau)
{
    EXPECT_EQ(SkriptFuer("find /home/nutzer/Dokumente/ -iname ... -ls "),
              "#!/bin/bash\n"
              "# 22.05.2020 - Krankheit   Quappel\n"
              "echo Start Skript spurlix.sh - Bitte haben Sie etwas Geduld!\n"
              "echo 'Befehl: find /home/nutzer/Dokumente/ -iname ... -ls '\n"
              "echo\n"
              "find /home/nutzer/Dokumente/ -iname ... -ls \n"
              "echo\n"
              "echo Ende Skript spurlix.sh - Danke f\xC3\xBCr die Benutzung!\n");
}

TEST(Skript, UebernimmtDenBefehlUnveraendert)
{
    const std::string befehl = R"(sudo find "/mnt/a b" -iname "*.txt" -ls)";
    const std::string text = SkriptFuer(befehl);
    EXPECT_NE(text.find("\necho 'Befehl: " + befehl + "'\necho\n" + befehl + "\necho\n"), std::string::npos) << text;
}

// The terminal shows each control character of the command as text, in
// the character set it reads, and the command runs as it is.
TEST(Skript, ZeigtSteuerzeichenDesBefehlsSichtbarUndFuehrtIhnUnveraendertAus)
{
    const std::string befehl = "printf '%s\\n' \"\x1b[2K\u00dd\"";
    for (const auto& [utf8, gezeigt] : {std::pair{true, "printf '%s\\n' \"$'\\x1b'[2K\u00dd\""},
                                        std::pair{false, "printf '%s\\n' \"$'\\x1b'[2K$'\\xc3\\x9d'\""}}) {
        SCOPED_TRACE(utf8 ? "UTF-8" : "8 bit");
        std::string ausgabe;
        SkriptFuer(befehl, utf8, &ausgabe);
        EXPECT_EQ(ausgabe, std::string("Start Skript spurlix.sh - Bitte haben Sie etwas Geduld!\nBefehl: ") + gezeigt +
                               "\n\n\x1b[2K\u00dd\n\nEnde Skript spurlix.sh - Danke f\u00fcr die Benutzung!\n");
    }
}

}  // namespace
