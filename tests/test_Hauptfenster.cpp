// SPDX-License-Identifier: GPL-2.0-or-later
// The main window of spurlix, driven by real clicks and key presses.
#include "Fenster.h"
#include "Skript.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using hilfen::Lesen;
using oberflaeche::Klicken;
using oberflaeche::Tippen;
using Woerter = std::vector<std::string>;

const std::string Skript(skript::SkriptPfad);

// Checks the state FormCreate leaves before the window is shown: the fields hold their start
// values, two boxes are ticked, Start is enabled and Abbruch disabled, and the status bar shows
// the start message.
TEST_F(FensterTest, StartetMitDenVoreinstellungen)
{
    EXPECT_EQ(form->EditSuchpfad.Text(), "/home/nutzer/Dokumente/");
    EXPECT_EQ(form->EditBefehl.Text(), "find /home/nutzer/Dokumente/ -iname ... -ls ");
    EXPECT_EQ(form->EditSuchDatei.Text(), "...");
    EXPECT_TRUE(form->CheckBoxSchreibung.Checked());
    EXPECT_TRUE(form->CheckBoxMitRechten.Checked());
    EXPECT_FALSE(form->CheckBoxAdministrator.Checked());
    EXPECT_TRUE(form->BitBtnStart.Enabled());
    EXPECT_FALSE(form->ButtonAbbruch.Enabled());
    EXPECT_EQ(form->StatusBar.Text(), meldung::Start);

    // FormCreate ran like every other handler. Inside it the path field's
    // handler ran once, composing the command nested inside that; the file
    // name was set to the text it already had.
    EXPECT_EQ(form->Protokoll, (Woerter{"FormCreate", ">EditSuchpfadChange", ">>EditBefehlChange"}));

    // At start the script holds only its first line, with mode 0700; StartKuerztEinAltesSkript
    // shows that a longer script left in the same /tmp is cut back to this.
    EXPECT_EQ(Lesen(Skript), "#!/bin/bash\n");
    EXPECT_EQ(hilfen::Modus(Skript), 0700u) << "executable for its owner alone, right from the start";
    EXPECT_FALSE(form->Process.Running()) << "nothing runs at start";

    // The window is shown only after the handler log is checked, so that its size can prove that
    // showing adds nothing to the 3 entries of FormCreate.
    oberflaeche::Zeigen(form->Window());
    EXPECT_EQ(form->Protokoll.size(), 3u) << "showing the window runs no handler";
    EXPECT_EQ(form->StatusBar.Text(), meldung::Start);
}

// A 5001-byte script with mode 0600 stands at the path when a fresh form is made; the new
// FormCreate must truncate it to the shebang line and set 0700 again.
TEST_F(FensterTest, StartKuerztEinAltesSkript)
{
    // A fresh window in the same /tmp finds the script of this one.
    hilfen::Schreiben(Skript, std::string(5000, '#') + "\n");
    ::chmod(Skript.c_str(), 0600);
    // The current form is released before CreateForm makes the fresh one into `form`, so the rest
    // of the test and the fixture work on the new window.
    Application.ReleaseMainForm();
    Application.CreateForm(form);
    EXPECT_EQ(Lesen(Skript), "#!/bin/bash\n");
    EXPECT_EQ(hilfen::Modus(Skript), 0700u);
}

// Each field's change composes the command anew: the file name goes in double quotes in the
// command only, and the path is taken exactly as typed, so "/srv/daten" keeps its missing trailing
// slash.
TEST_F(FensterTest, TippenInDieFelderSetztDenBefehlNeu)
{
    oberflaeche::Zeigen(form->Window());
    // The field starts with "...", so without emptying it the typed text would be appended, as
    // "...x" in HandbearbeitungHaeltBisZurNaechstenAenderung shows.
    oberflaeche::Leeren(form->EditSuchDatei.Widget());
    Tippen(form->EditSuchDatei.Widget(), "*.txt");
    EXPECT_EQ(form->EditBefehl.Text(), R"(find /home/nutzer/Dokumente/ -iname "*.txt" -ls )");
    EXPECT_EQ(form->EditSuchDatei.Text(), "*.txt") << "the quotes go into the command only";
    EXPECT_EQ(form->StatusBar.Text(), meldung::Suchdatei);

    oberflaeche::Leeren(form->EditSuchpfad.Widget());
    Tippen(form->EditSuchpfad.Widget(), "/srv/daten");
    EXPECT_EQ(form->EditBefehl.Text(), R"(find /srv/daten -iname "*.txt" -ls )");
    EXPECT_EQ(form->StatusBar.Text(), meldung::Suchpfad);
}

// Each key fires EditSuchDateiChange once, and that handler sets the command field, whose handler
// runs nested inside it (one ">" per level of nesting): two keys, "ab", give four entries.
TEST_F(FensterTest, JederTastendruckRuftDenHandlerEinmal)
{
    oberflaeche::Zeigen(form->Window());
    // The log is cleared after showing so that only the typed keys count, not the three entries of
    // FormCreate.
    form->Protokoll.clear();
    Tippen(form->EditSuchDatei.Widget(), "ab");
    EXPECT_EQ(form->Protokoll,
              (Woerter{"EditSuchDateiChange", ">EditBefehlChange", "EditSuchDateiChange", ">EditBefehlChange"}));
}

// One row per tick box; the pointer to member lets one parameterised test reach the row's
// TCheckBox in each fixture's own form.
struct Haekchen {
    const char* name;
    TCheckBox TFormspurlix::*box;
    const char* befehlAus;     // after the first click
    const char* befehlWieder;  // after the second
    const std::string& meldung;
};

// The expected commands after the first click (the box flipped from its start state) and after the
// second (back to it); for MitRechten the command ends in "-ls" with no blank, since the handler
// does not restore the start value's trailing blank.
const Haekchen Haekchen_[] = {
    {"Schreibung", &TFormspurlix::CheckBoxSchreibung, "find /home/nutzer/Dokumente/ -name ... -ls ",
     "find /home/nutzer/Dokumente/ -iname ... -ls ", meldung::Schreibung},
    // The blank after "-ls" belongs to the start value only.
    {"MitRechten", &TFormspurlix::CheckBoxMitRechten, "find /home/nutzer/Dokumente/ -iname ... ",
     "find /home/nutzer/Dokumente/ -iname ... -ls", meldung::Rechte},
    {"Administrator", &TFormspurlix::CheckBoxAdministrator, "sudo find /home/nutzer/Dokumente/ -iname ... -ls ",
     "find /home/nutzer/Dokumente/ -iname ... -ls ", meldung::Administrator},
};

class HaekchenTest : public FensterTest, public testing::WithParamInterface<Haekchen> {};

// The status bar is set to "-" between the clicks, so the second check proves the message was
// written again and not left over from the first click.
TEST_P(HaekchenTest, KlickSetztDieOptionUndMeldetSie)
{
    const Haekchen& fall = GetParam();
    TCheckBox& box = form->*fall.box;
    oberflaeche::Zeigen(form->Window());
    const bool vorher = box.Checked();

    Klicken(box.Widget());
    EXPECT_NE(box.Checked(), vorher);
    EXPECT_EQ(form->EditBefehl.Text(), fall.befehlAus);
    EXPECT_EQ(form->StatusBar.Text(), fall.meldung);

    form->StatusBar.SetText("-");
    Klicken(box.Widget());
    EXPECT_EQ(box.Checked(), vorher);
    EXPECT_EQ(form->EditBefehl.Text(), fall.befehlWieder);
    EXPECT_EQ(form->StatusBar.Text(), fall.meldung);
}

INSTANTIATE_TEST_SUITE_P(Kaestchen, HaekchenTest, testing::ValuesIn(Haekchen_), hilfen::NachName);

// A hand-typed command stays until another field changes; then the command is composed from the
// fields again and the edit is lost.
TEST_F(FensterTest, HandbearbeitungHaeltBisZurNaechstenAenderung)
{
    oberflaeche::Zeigen(form->Window());
    oberflaeche::Leeren(form->EditBefehl.Widget());
    Tippen(form->EditBefehl.Widget(), "ls -la /srv");
    EXPECT_EQ(form->EditBefehl.Text(), "ls -la /srv");
    EXPECT_EQ(form->StatusBar.Text(), meldung::Start) << "editing the command reports nothing";

    Tippen(form->EditSuchDatei.Widget(), "x");
    EXPECT_EQ(form->EditBefehl.Text(), "find /home/nutzer/Dokumente/ -iname ...x -ls ");
}

// ------------------------------------------------------------- search run

const std::string Endzeile = "Ende Skript spurlix.sh - Danke f\xC3\xBCr die Benutzung!";

// Three files are made, of which a.txt and B.TXT match "-iname *.txt" and c.log does not.
TEST_F(FensterTest, StartSucheSchreibtDasSkriptUndStartetDasTerminal)
{
    hilfen::TempVerzeichnis daten;
    for (const char* name : {"a.txt", "B.TXT", "c.log"})
        hilfen::Schreiben(daten / name, "");
    oberflaeche::Zeigen(form->Window());
    form->EditSuchpfad.SetText(daten.Pfad());
    form->EditSuchDatei.SetText("*.txt");
    // Unticking MitRechten drops "-ls", so each hit is a bare path and the output has exactly 7
    // lines: start line, command line, blank, two hits, blank, end line.
    Klicken(form->CheckBoxMitRechten.Widget());  // hits as bare paths
    const std::string befehl = "find " + daten.Pfad() + R"( -iname "*.txt" )";
    ASSERT_EQ(form->EditBefehl.Text(), befehl);

    Klicken(form->BitBtnStart.Widget());
    EXPECT_EQ(form->StatusBar.Text(), meldung::Suche);
    EXPECT_TRUE(form->ButtonAbbruch.Enabled());
    // Eight lines: shebang, comment, start echo, the command echoed in single quotes, blank echo,
    // the command itself, blank echo and end echo;
    // FehlendesXtermZeigtDieFehlerboxUndVerliertNichts counts the same eight.
    EXPECT_EQ(Lesen(Skript),
              "#!/bin/bash\n# 22.05.2020 - Krankheit   Quappel\n"
              "echo Start Skript spurlix.sh - Bitte haben Sie etwas Geduld!\n"
              "echo 'Befehl: " +
                  befehl + "'\necho\n" + befehl + "\necho\necho " + Endzeile + "\n");
    EXPECT_EQ(hilfen::Modus(Skript), 0700u) << "a start keeps the permissions";

    ASSERT_TRUE(terminal.WartenAufAusgabe());
    // The terminal gets -hold, so it stays open after the script ends, and -e with the script's
    // path under /tmp.
    EXPECT_EQ(terminal.Argumente(),
              (Woerter{"-hold", "-sb", "-right", "-geometry", "180x50", "-e", "/tmp/./spurlix.sh"}));
    // Line 4 shows the command as it stands in the field, quotes and all.
    Woerter zeilen;
    std::istringstream ausgabe(terminal.Ausgabe());
    for (std::string zeile; std::getline(ausgabe, zeile);)
        zeilen.push_back(zeile);
    ASSERT_EQ(zeilen.size(), 7u) << terminal.Ausgabe();
    EXPECT_EQ(zeilen[0], "Start Skript spurlix.sh - Bitte haben Sie etwas Geduld!");
    EXPECT_EQ(zeilen[1], "Befehl: " + befehl);
    EXPECT_EQ(zeilen[2], "");
    // find gives its hits in directory order, so both are sorted first; in byte order "B.TXT"
    // sorts before "a.txt", since uppercase letters come first.
    Woerter treffer{zeilen[3], zeilen[4]};
    std::sort(treffer.begin(), treffer.end());
    EXPECT_EQ(treffer, (Woerter{daten / "B.TXT", daten / "a.txt"}));
    EXPECT_EQ(zeilen[5], "");
    EXPECT_EQ(zeilen[6], "Ende Skript spurlix.sh - Danke für die Benutzung!");

    // The terminal stays open until it is stopped.
    const pid_t pid = terminal.Pid();
    // ProzessZustand is nonzero while the terminal lives and 0 once it is gone and collected, so
    // Abbruch must both stop the terminal and wait for it.
    EXPECT_NE(hilfen::ProzessZustand(pid), 0);
    Klicken(form->ButtonAbbruch.Widget());
    EXPECT_EQ(hilfen::ProzessZustand(pid), 0) << "stopped and collected";
    EXPECT_EQ(form->StatusBar.Text(), meldung::Abbruch);
    EXPECT_FALSE(form->ButtonAbbruch.Enabled());
}

// Runs the system's real xterm; its screen cannot be read, so the command writes the hits with
// -fprint to a file, and the test waits up to 30 s for that file to fill.
TEST_F(FensterTest, EchtesXtermFuehrtDieSucheAusUndAbbruchSchliesstEs)
{
    umgebung.Setzen("PATH", "/usr/local/bin:/usr/bin:/bin");
    hilfen::TempVerzeichnis daten;
    for (const char* name : {"a.txt", "B.TXT", "c.log"})
        hilfen::Schreiben(daten / name, "");
    oberflaeche::Zeigen(form->Window());
    // Counting XTerm windows first lets the test tell its own terminal from any already on the
    // server, both when it opens and when it closes.
    const auto vorher = oberflaeche::FensterMitKlasse("XTerm").size();
    // The command field is free: write the hits to a file we can read.
    form->EditBefehl.SetText("find " + daten.Pfad() + R"( -iname "*.txt" -fprint )" + daten / "treffer");

    Klicken(form->BitBtnStart.Widget());
    ASSERT_TRUE(oberflaeche::WartenBis([&] { return Lesen(daten / "treffer").size() > 0; }, 30000))
        << "xterm did not run the script";
    ASSERT_TRUE(oberflaeche::WartenBis([&] { return oberflaeche::FensterMitKlasse("XTerm").size() > vorher; }));
    Woerter treffer;
    std::istringstream zeilen(Lesen(daten / "treffer"));
    for (std::string zeile; std::getline(zeilen, zeile);)
        treffer.push_back(zeile);
    std::sort(treffer.begin(), treffer.end());
    EXPECT_EQ(treffer, (Woerter{daten / "B.TXT", daten / "a.txt"}));
    EXPECT_TRUE(form->Process.Running()) << "-hold keeps the terminal open";

    Klicken(form->ButtonAbbruch.Widget());
    EXPECT_FALSE(form->Process.Running());
    EXPECT_TRUE(oberflaeche::WartenBis([&] { return oberflaeche::FensterMitKlasse("XTerm").size() == vorher; }))
        << "the terminal window closes";
    EXPECT_EQ(form->StatusBar.Text(), meldung::Abbruch);
}

// With the script deleted before Start, the click must write it anew with mode 0700, or the
// terminal could not run it.
TEST_F(FensterTest, GeloeschtesSkriptEntstehtAusfuehrbarNeu)
{
    oberflaeche::Zeigen(form->Window());
    ASSERT_EQ(::unlink(Skript.c_str()), 0);
    Klicken(form->BitBtnStart.Widget());
    EXPECT_EQ(hilfen::Modus(Skript), 0700u);
    ASSERT_TRUE(terminal.WartenAufAusgabe());
    // rfind with position 0 matches only at the start, so this checks that the output begins with
    // the script's first echo.
    EXPECT_EQ(terminal.Ausgabe().rfind("Start Skript spurlix.sh", 0), 0u) << terminal.Ausgabe();
}

// The terminal and every command in it start with each signal at its
// default and none held back, whatever this process ignores or blocks (the
// toolkit ignores SIGPIPE; ignoring it makes `find | head` run on and on).
TEST_F(FensterTest, TerminalStartetMitSignalenInGrundstellung)
{
    oberflaeche::Zeigen(form->Window());
    form->EditBefehl.SetText("grep -E '^Sig(Blk|Ign)' /proc/self/status");
    // SIGPIPE and SIGHUP are ignored and SIGUSR1 and SIGTERM blocked only around the click, then
    // restored, so the rest of the test process runs with its own settings.
    struct sigaction ignorieren {};
    ignorieren.sa_handler = SIG_IGN;
    struct sigaction pipeVorher {};
    struct sigaction hupVorher {};
    ::sigaction(SIGPIPE, &ignorieren, &pipeVorher);
    ::sigaction(SIGHUP, &ignorieren, &hupVorher);
    sigset_t gesperrt;
    sigset_t maskeVorher;
    ::sigemptyset(&gesperrt);
    ::sigaddset(&gesperrt, SIGUSR1);
    ::sigaddset(&gesperrt, SIGTERM);
    ::pthread_sigmask(SIG_BLOCK, &gesperrt, &maskeVorher);

    Klicken(form->BitBtnStart.Widget());

    ::pthread_sigmask(SIG_SETMASK, &maskeVorher, nullptr);
    ::sigaction(SIGPIPE, &pipeVorher, nullptr);
    ::sigaction(SIGHUP, &hupVorher, nullptr);
    ASSERT_TRUE(terminal.WartenAufAusgabe());
    // grep reads the status of its own process: both masks must be all zeros, between the blank
    // lines that the script echoes around the command.
    EXPECT_NE(terminal.Ausgabe().find("\n\nSigBlk:\t0000000000000000\nSigIgn:\t0000000000000000\n\n"),
              std::string::npos)
        << terminal.Ausgabe();
}

class LeerfeldTest : public FensterTest, public testing::WithParamInterface<Editfeld> {};

// For each field in Editfelder: Start with that field empty shows a modal info box with one OK
// button, and nothing else changes.
TEST_P(LeerfeldTest, LeeresFeldZeigtDieHinweisboxUndSonstNichts)
{
    oberflaeche::Zeigen(form->Window());
    // A terminal from an earlier start is open.
    Klicken(form->BitBtnStart.Widget());
    ASSERT_TRUE(terminal.WartenAufAusgabe());
    (form->*GetParam().feld).SetText("");
    form->StatusBar.SetText("vorher");
    const std::string skriptVorher = Lesen(Skript);
    // The modification time is compared to the nanosecond: even rewriting the same bytes into the
    // script would change it.
    struct stat vorher {};
    ::stat(Skript.c_str(), &vorher);

    oberflaeche::Dialog box;
    oberflaeche::Beantworten("OK", &box);
    Klicken(form->BitBtnStart.Widget());

    EXPECT_EQ(box.titel, "Information");
    EXPECT_EQ(box.text, meldung::Unvollstaendig);
    EXPECT_EQ(box.typ, GTK_MESSAGE_INFO);
    EXPECT_EQ(box.knoepfe, Woerter{"OK"});
    EXPECT_TRUE(box.modal);

    EXPECT_EQ(form->StatusBar.Text(), "vorher");
    EXPECT_EQ(Lesen(Skript), skriptVorher);
    struct stat nachher {};
    ::stat(Skript.c_str(), &nachher);
    EXPECT_EQ(nachher.st_mtim.tv_sec, vorher.st_mtim.tv_sec);
    EXPECT_EQ(nachher.st_mtim.tv_nsec, vorher.st_mtim.tv_nsec);
    EXPECT_TRUE(form->ButtonAbbruch.Enabled());
    EXPECT_EQ(terminal.Aufrufe(), 1);
    EXPECT_TRUE(form->Process.Running()) << "the open terminal stays open";
}

INSTANTIATE_TEST_SUITE_P(Felder, LeerfeldTest, testing::ValuesIn(Editfelder), hilfen::NachName);

// A single blank counts as input: no box is shown, and the script gets " " as its command, echoed
// as "Befehl:" followed by two blanks.
TEST_F(FensterTest, EinLeerzeichenGiltAlsEingabe)
{
    oberflaeche::Zeigen(form->Window());
    form->EditSuchDatei.SetText(" ");
    form->EditSuchpfad.SetText(" ");
    form->EditBefehl.SetText(" ");
    Klicken(form->BitBtnStart.Widget());
    EXPECT_EQ(form->StatusBar.Text(), meldung::Suche);
    EXPECT_NE(Lesen(Skript).find("\necho 'Befehl:  '\necho\n \n"), std::string::npos) << Lesen(Skript);
}

// While the terminal runs, a second Start only reports SucheLaeuft: the script stays unchanged and
// the terminal is called once.
TEST_F(FensterTest, ZweiterStartWaehrendDasTerminalLaeuftStartetNichts)
{
    oberflaeche::Zeigen(form->Window());
    Klicken(form->BitBtnStart.Widget());
    ASSERT_TRUE(terminal.WartenAufAusgabe());
    const std::string skript = Lesen(Skript);

    Tippen(form->EditSuchDatei.Widget(), "x");
    Klicken(form->BitBtnStart.Widget());
    EXPECT_EQ(form->StatusBar.Text(), meldung::SucheLaeuft);
    EXPECT_EQ(Lesen(Skript), skript) << "the shell of the open terminal may still read it";
    EXPECT_EQ(terminal.Aufrufe(), 1);
    EXPECT_TRUE(form->ButtonAbbruch.Enabled());
}

// NichtHalten lets the terminal end once its script is done; it stays a zombie ('Z') until the
// next Start collects it (state 0) and opens a second one.
TEST_F(FensterTest, StartNachGeschlossenemTerminalOeffnetEinNeues)
{
    terminal.NichtHalten();  // as if the user closed the terminal window
    oberflaeche::Zeigen(form->Window());
    Klicken(form->BitBtnStart.Widget());
    ASSERT_TRUE(terminal.WartenAufAusgabe());
    const pid_t erstes = terminal.Pid();
    ASSERT_TRUE(oberflaeche::WartenBis([&] { return hilfen::ProzessZustand(erstes) == 'Z'; }));
    EXPECT_TRUE(form->ButtonAbbruch.Enabled()) << "the program has not noticed";
    EXPECT_EQ(form->StatusBar.Text(), meldung::Suche);

    Klicken(form->BitBtnStart.Widget());
    EXPECT_EQ(hilfen::ProzessZustand(erstes), 0) << "the ended terminal was collected";
    EXPECT_TRUE(oberflaeche::WartenBis([&] { return terminal.Aufrufe() == 2; }));
    EXPECT_EQ(form->StatusBar.Text(), meldung::Suche);

    // Stopping a terminal that has ended by itself sends nothing.
    ASSERT_TRUE(oberflaeche::WartenBis([&] { return hilfen::ProzessZustand(terminal.Pid()) == 'Z'; }));
    Klicken(form->ButtonAbbruch.Widget());
    EXPECT_TRUE(hilfen::Zombies().empty());
    // The exit status shows that the terminal ended by itself, and no zombies are left after
    // Abbruch.
    ASSERT_TRUE(WIFEXITED(form->Process.ExitStatus()));
    EXPECT_EQ(form->StatusBar.Text(), meldung::Abbruch);
    EXPECT_FALSE(form->ButtonAbbruch.Enabled());
}

// With PATH set to an empty directory, xterm cannot be found: the error box offers OK and Abort,
// and answering OK continues the program.
TEST_F(FensterTest, FehlendesXtermZeigtDieFehlerboxUndVerliertNichts)
{
    hilfen::TempVerzeichnis leer;
    umgebung.Setzen("PATH", leer.Pfad());
    oberflaeche::Zeigen(form->Window());
    Klicken(form->CheckBoxAdministrator.Widget());
    // The message left by the Administrator click is taken before Start; the failed start must
    // leave it in the status bar.
    const std::string meldung = form->StatusBar.Text();

    oberflaeche::Dialog box;
    oberflaeche::Beantworten("OK", &box);
    Klicken(form->BitBtnStart.Widget());

    EXPECT_EQ(box.titel, "spurlix");
    EXPECT_EQ(box.text, "Executable not found: \"xterm\"." + meldung::FehlerboxZusatz);
    EXPECT_EQ(box.typ, GTK_MESSAGE_ERROR);
    EXPECT_THAT(box.knoepfe, testing::UnorderedElementsAre("OK", "Abort"));
    // The script is complete and the abort button ready; the message stays.
    const std::string skript = Lesen(Skript);
    EXPECT_EQ(std::count(skript.begin(), skript.end(), '\n'), 8);
    EXPECT_NE(skript.find("\nsudo find /home/nutzer/Dokumente/ -iname ... -ls \n"), std::string::npos);
    EXPECT_TRUE(form->ButtonAbbruch.Enabled());
    EXPECT_EQ(form->StatusBar.Text(), meldung);
    EXPECT_FALSE(form->Process.Running());

    // Stopping after a failed start has nothing to stop, and says so.
    Klicken(form->ButtonAbbruch.Widget());
    EXPECT_EQ(form->StatusBar.Text(), meldung::Abbruch);
    EXPECT_FALSE(form->ButtonAbbruch.Enabled());
}

// ---------------------------------------------------- the script path taken

// What may lie at the script path; `bleibt` must keep its content.
struct Falle {
    // The case's name, used as the test's suffix by hilfen::NachName.
    const char* name;
    // Puts the case's object at /tmp/spurlix.sh before the window exists.
    void (*aufstellen)();
    // A file that must still hold `inhalt` when the box is shown; null where there is nothing to
    // check.
    const char* bleibt;
    const char* inhalt;
};

// The objects put at the script path: a directory, a symlink to another file, a file of mode 0666
// owned by uid and gid 65534, and a FIFO.
const Falle Fallen[] = {
    {"Verzeichnis", [] { ::mkdir("/tmp/spurlix.sh", 0777); }, nullptr, nullptr},
    {"SymbolischerLink",
     [] {
         hilfen::Schreiben("/tmp/opfer", "bleibt\n");
         ::symlink("/tmp/opfer", "/tmp/spurlix.sh");
     },
     "/tmp/opfer", "bleibt\n"},
    {"FremdeDatei",
     [] {
         hilfen::Schreiben("/tmp/spurlix.sh", "fremd\n");
         ::chmod("/tmp/spurlix.sh", 0666);
         ::chown("/tmp/spurlix.sh", 65534, 65534);
     },
     "/tmp/spurlix.sh", "fremd\n"},
    {"Fifo", [] { ::mkfifo("/tmp/spurlix.sh", 0666); }, nullptr, nullptr},
};

class BelegtesSkriptTest : public testing::TestWithParam<Falle> {};

// Each case must end the process with status 0 after one box, with an empty title, the KeinSkript
// text and type 0 (GTK_MESSAGE_INFO), and no main window shown; if CreateForm returned instead,
// the child prints "weiter nach FormCreate" and exits with 1.
TEST_P(BelegtesSkriptTest, EndetNachDerBoxMitStatusNull)
{
    BRAUCHT_PRIVATES_TMP();
    const Falle& falle = GetParam();
    // Runs in a copy of the test program, with a /tmp of its own.
    EXPECT_EXIT(
        {
            falle.aufstellen();
            oberflaeche::Beantworten("OK", nullptr, [&falle](const oberflaeche::Dialog& box) {
                // Checked while the box is open, after any attempt to write the script, so a write
                // through the symlink or into the file would show as "veraendert".
                const bool unberuehrt = !falle.bleibt || Lesen(falle.bleibt) == falle.inhalt;
                std::fprintf(stderr, "[%s|%s|%d|%s|%s]\n", box.titel.c_str(), box.text.c_str(), int(box.typ),
                             box.hauptfensterSichtbar ? "Fenster" : "kein Fenster",
                             unberuehrt ? "unberuehrt" : "veraendert");
            });
            TFormspurlix* fenster = nullptr;
            Application.CreateForm(fenster);
            std::fprintf(stderr, "weiter nach FormCreate\n");
            std::exit(1);
        },
        testing::ExitedWithCode(0), "^\\[\\|" + meldung::KeinSkript + R"(\|0\|kein Fenster\|unberuehrt\]
$)");
}

INSTANTIATE_TEST_SUITE_P(Fallen, BelegtesSkriptTest, testing::ValuesIn(Fallen), hilfen::NachName);

}  // namespace
