// SPDX-License-Identifier: GPL-2.0-or-later
// Faults from outside: a full or unusable /tmp, a terminal that cannot be
// run, and extreme texts pasted into the fields. Nothing may be lost and
// no failure may pass for success.
#include "Fenster.h"
#include "Skript.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using hilfen::Lesen;
using oberflaeche::Klicken;

const std::string Skript(skript::SkriptPfad);
const std::string DiskFull = "Disk Full." + meldung::FehlerboxZusatz;

// The script that a start with the command `befehl` must leave behind.
std::string SkriptFuer(const std::string& befehl)
{
    std::string skript;
    for (const std::string& zeile : skript::Zeilen(befehl))
        skript += zeile + "\n";
    return skript;
}

TEST(Stoerung, VollesTmpMeldetDiskFullUndVerliertNichts)
{
    BRAUCHT_PRIVATES_TMP();
    hilfen::ErsatzTerminal terminal;
    terminal.Vorschalten();
    ASSERT_EQ(hilfen::NeuesTmp("mode=1777,size=64k", {terminal.Verzeichnis()}), "");
    hilfen::Fuellen("/tmp/fueller");

    // Start-up: the first line cannot be written; after OK the window opens.
    oberflaeche::Dialog box;
    oberflaeche::Beantworten("OK", &box);
    ProtokollFormular* form = nullptr;
    Application.CreateForm(form);
    EXPECT_EQ(box.text, DiskFull);
    EXPECT_EQ(box.titel, "spurlix");
    EXPECT_EQ(form->StatusBar.Text(), meldung::Suchpfad) << "start-up stopped before its own message";
    EXPECT_FALSE(form->ButtonAbbruch.Enabled());
    oberflaeche::Zeigen(form->Window());

    // A search on the full file system: the box again, and no terminal.
    oberflaeche::Beantworten("OK", &box);
    Klicken(form->BitBtnStart.Widget());
    EXPECT_EQ(box.text, DiskFull);
    EXPECT_EQ(form->StatusBar.Text(), meldung::Suchpfad);
    EXPECT_FALSE(form->ButtonAbbruch.Enabled());
    EXPECT_EQ(terminal.Aufrufe(), 0);

    // Once there is room again, the next start works.
    ::unlink("/tmp/fueller");
    Klicken(form->BitBtnStart.Widget());
    EXPECT_EQ(form->StatusBar.Text(), meldung::Suche);
    EXPECT_TRUE(terminal.WartenAufAusgabe());
    EXPECT_EQ(Lesen(Skript), SkriptFuer(form->EditBefehl.Text()));

    form->Process.SetActive(false);
    Application.ReleaseMainForm();
    ::umount2("/tmp", MNT_DETACH);
}

struct Unbrauchbar {
    const char* name;
    std::string (*einrichten)();
};

const Unbrauchbar Unbrauchbare[] = {
    {"NurLesbar", [] { return hilfen::NeuesTmp("mode=1777", {}, true); }},
    {"Fehlt", hilfen::WurzelOhneTmp},
    // Others could put a script of their own in place of ours.
    {"OhneStickyBit", [] { return hilfen::NeuesTmp("mode=0777"); }},
    {"GruppeOhneStickyBit", [] { return hilfen::NeuesTmp("mode=0775"); }},
    {"FremderBesitzer", [] { return hilfen::NeuesTmp("mode=1777,uid=65534,gid=65534"); }},
};

class UnbrauchbaresTmpTest : public testing::TestWithParam<Unbrauchbar> {};

TEST_P(UnbrauchbaresTmpTest, EndetNachDerBoxMitStatusNullOhneFenster)
{
    BRAUCHT_PRIVATES_TMP();
    EXPECT_EXIT(
        {
            const std::string fehler = GetParam().einrichten();
            if (!fehler.empty()) {
                std::fprintf(stderr, "%s\n", fehler.c_str());
                std::exit(2);
            }
            oberflaeche::Beantworten("OK", nullptr, [](const oberflaeche::Dialog& box) {
                std::fprintf(stderr, "[%s|%s]\n", box.text.c_str(),
                             box.hauptfensterSichtbar ? "Fenster" : "kein Fenster");
            });
            TFormspurlix* fenster = nullptr;
            Application.CreateForm(fenster);
            std::exit(1);
        },
        testing::ExitedWithCode(0), "^\\[" + meldung::KeinSkript + R"(\|kein Fenster\]
$)");
}

INSTANTIATE_TEST_SUITE_P(Tmp, UnbrauchbaresTmpTest, testing::ValuesIn(Unbrauchbare), hilfen::NachName);

TEST_F(FensterTest, NichtAusfuehrbaresXtermEndetMit127OhneMeldung)
{
    ::chmod((terminal.Verzeichnis() + "/xterm").c_str(), 0644);
    oberflaeche::Zeigen(form->Window());
    Klicken(form->BitBtnStart.Widget());
    EXPECT_EQ(form->StatusBar.Text(), meldung::Suche) << "the program cannot know";
    EXPECT_TRUE(form->ButtonAbbruch.Enabled());
    EXPECT_EQ(Lesen(Skript), SkriptFuer(form->EditBefehl.Text())) << "the script is complete";
    ASSERT_TRUE(oberflaeche::WartenBis([&] { return !form->Process.Running(); }));
    ASSERT_TRUE(WIFEXITED(form->Process.ExitStatus()));
    EXPECT_EQ(WEXITSTATUS(form->Process.ExitStatus()), 127);

    // The window goes on working.
    oberflaeche::Tippen(form->EditSuchDatei.Widget(), "x");
    EXPECT_EQ(form->EditBefehl.Text(), "find /home/nutzer/Dokumente/ -iname ...x -ls ");
    Klicken(form->ButtonAbbruch.Widget());
    EXPECT_EQ(form->StatusBar.Text(), meldung::Abbruch);
    EXPECT_TRUE(hilfen::Zombies().empty());
}

// ------------------------------------------------------------ pasted texts

std::string AlleDruckbaren()
{
    std::string text;
    for (char c = ' '; c <= '~'; ++c)
        text += c;
    return text;
}

class EinfuegenTest : public FensterTest, public testing::WithParamInterface<Editfeld> {};

TEST_P(EinfuegenTest, ExtremerTextLandetUnveraendertImSkript)
{
    terminal.NichtAusfuehren();  // these commands are not for a shell
    oberflaeche::Zeigen(form->Window());
    TEdit& feld = form->*GetParam().feld;
    const std::pair<const char*, std::string> texte[] = {
        {"1 MB", std::string(1 << 20, 'm')},
        {"DruckbaresAscii", AlleDruckbaren()},
        {"MehrbyteUtf8", "Grüße – 東京 😀 Ærø"},
        {"Zeilenumbruch", "erste Zeile\nzweite Zeile"},
    };
    for (const auto& [fall, text] : texte) {
        SCOPED_TRACE(fall);
        oberflaeche::Leeren(feld.Widget());
        gtk_clipboard_set_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD), text.data(), static_cast<gint>(text.size()));
        oberflaeche::Taste(GDK_KEY_v, GDK_CONTROL_MASK);
        ASSERT_TRUE(oberflaeche::WartenBis([&] { return !feld.Text().empty(); }));
        EXPECT_EQ(feld.Text().size(), text.size()) << "the field holds what was pasted";

        Klicken(form->BitBtnStart.Widget());
        ASSERT_EQ(form->StatusBar.Text(), meldung::Suche);
        const std::string befehl = form->EditBefehl.Text();
        const std::string skript = Lesen(Skript);
        if (GetParam().feld != &TFormspurlix::EditBefehl && text.find('\n') != std::string::npos) {
            // A path or file name with a line break goes in as a word that
            // keeps the command on its line, the script on its eight.
            EXPECT_EQ(befehl.find('\n'), std::string::npos) << befehl;
            EXPECT_EQ(std::count(skript.begin(), skript.end(), '\n'), 8) << skript;
        } else {
            EXPECT_NE(befehl.find(text), std::string::npos);
        }
        EXPECT_TRUE(hilfen::GleicherText(skript, SkriptFuer(befehl))) << "the script holds the command exactly";
        Klicken(form->ButtonAbbruch.Widget());
    }
}

INSTANTIATE_TEST_SUITE_P(Felder, EinfuegenTest, testing::ValuesIn(Editfelder), hilfen::NachName);

}  // namespace
