// SPDX-License-Identifier: GPL-2.0-or-later
// What reaches bash: folders picked in the dialog, home directories, typed
// paths and commands whose text means something to the shell, through the
// real window, the real script and bash. Every path must be searched as it
// is, and nothing may run that the user did not write: any injection would
// leave a file in the working directory, which must end as expected.
#include "Fenster.h"
#include "Suche.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using oberflaeche::Klicken;
using Dateien = std::map<std::string, std::string>;  // relative path: content

// Every run starts in a working directory of its own that holds these.
const Dateien Arbeitsverzeichnis = {{"daten/alt.bak", ""}, {"daten/wichtig.txt", "wichtig\n"}};

struct Lauf {
    const char* name;
    const char* home = nullptr;    // HOME for the run; else the tests' own
    const char* ordner = nullptr;  // picked in the folder dialog
    const char* pfad = nullptr;    // typed into the path field
    const char* datei = "treffer.txt";
    const char* befehl = nullptr;  // put into the command field last
    bool einfuegen = false;        // path and file name pasted, not typed
    // A folder, made with the file `treffer` in it, that the search must
    // find, and nothing else; without one, what the command prints.
    const char* gesucht = nullptr;
    const char* treffer = "treffer.txt";
    const char* ausgabe = "";
    Dateien nachher = Arbeitsverzeichnis;
    // The line that shows the command in the terminal, when it is not the
    // command as it is: what the terminal would not show as itself goes
    // written out.
    const char* gezeigt = nullptr;
};

// A file name padded with no-break spaces, which look like blanks and are
// none to bash, before a command.
std::string Gepolstert(const char* zeichen)
{
    std::string polster;
    for (int i = 0; i < 40; ++i)
        polster += zeichen;
    return polster;
}
const std::string Polster = "report.pdf" + Gepolstert("\u00a0") + ";echo>PWNED8;#";
const std::string PolsterGezeigt =
    "Befehl: find /tmp/baum/n -iname \"report.pdf$'" + Gepolstert("\\xc2\\xa0") + "';echo>PWNED8;#\" ";

#define SCHALE "it's $(echo>PWNED1) `echo>PWNED2` \"q\" [x]"

const Lauf Laeufe[] = {
    {.name = "OrdnerMitSchalenzeichen", .ordner = "/tmp/baum/" SCHALE, .gesucht = "/tmp/baum/" SCHALE},
    {.name = "OrdnerMitLeerzeichen", .ordner = "/tmp/baum/Meine Musik", .gesucht = "/tmp/baum/Meine Musik"},
    {.name = "OrdnerInLatin1", .ordner = "/tmp/baum/M\xfcll", .gesucht = "/tmp/baum/M\xfcll"},
    {.name = "HomeMitSchalenzeichen",
     .home = "/tmp/heim/a b'c $(echo>PWNED3)",
     .gesucht = "/tmp/heim/a b'c $(echo>PWNED3)/Dokumente/"},
    {.name = "HomeInLatin1", .home = "/tmp/heim/M\xfcll", .gesucht = "/tmp/heim/M\xfcll/Dokumente/"},
    // The user's own quotes and backslashes keep working.
    {.name = "GetipptInEinfachenAnfuehrungszeichen",
     .pfad = "'/tmp/baum/x y'",
     .datei = "'a b.txt'",
     .gesucht = "/tmp/baum/x y",
     .treffer = "a b.txt"},
    {.name = "GetipptMitBackslash",
     .pfad = "/tmp/baum/x\\ y",
     .datei = "a\\ b.txt",
     .gesucht = "/tmp/baum/x y",
     .treffer = "a b.txt"},
    // The terminal shows each command before it runs it, and runs it once.
    {.name = "XargsLoeschtNurDieBak",
     .befehl = "find ./daten -name '*.bak' | xargs rm -rf --",
     .nachher = {{"daten/wichtig.txt", "wichtig\n"}}},
    {.name = "SemikolonLaeuftEinmal",
     .befehl = "find ./daten -name 'x'; echo lauf >> zaehler",
     .nachher = {{"daten/alt.bak", ""}, {"daten/wichtig.txt", "wichtig\n"}, {"zaehler", "lauf\n"}}},
    {.name = "UmleitungBekommtNurFindsAusgabe",
     .befehl = "find ./daten -name '*.bak' >> treffer.txt",
     .nachher = {{"daten/alt.bak", ""}, {"daten/wichtig.txt", "wichtig\n"}, {"treffer.txt", "./daten/alt.bak\n"}}},
    {.name = "ErsetzungenLaufenEinmal",
     .befehl = "echo $(echo a >> zaehler)`echo b >> zaehler` && echo c >> zaehler",
     .ausgabe = "\n",
     .nachher = {{"daten/alt.bak", ""}, {"daten/wichtig.txt", "wichtig\n"}, {"zaehler", "a\nb\nc\n"}}},
    // Copied from a terminal or a file manager and pasted: a line break at
    // the end is dropped, one inside never ends the command.
    {.name = "EingefuegterPfadMitZeilenumbruchAmEnde",
     .pfad = "/tmp/baum/kopiert\n",
     .einfuegen = true,
     .gesucht = "/tmp/baum/kopiert"},
    {.name = "EingefuegtMitCrLfAmEnde",
     .pfad = "/tmp/baum/Meine Musik\r\n",
     .datei = "treffer.txt\r\n",
     .einfuegen = true,
     .gesucht = "/tmp/baum/Meine Musik"},
    {.name = "EingefuegterPfadMitBefehlInDerZweitenZeile",
     .pfad = "/tmp/baum/p\necho>PWNED4",
     .einfuegen = true,
     .gesucht = "/tmp/baum/p\necho>PWNED4"},
    {.name = "EingefuegteDateiMitBefehlInDerZweitenZeile",
     .pfad = "/tmp/baum/z",
     .datei = "a\necho>PWNED5",
     .einfuegen = true,
     .gesucht = "/tmp/baum/z",
     .treffer = "a\necho>PWNED5"},
    {.name = "EingefuegteDateiMitEigenenAnfuehrungszeichenUeberZweiZeilen",
     .pfad = "/tmp/baum/z",
     .datei = "'x'\n$(echo>PWNED6)'*",
     .einfuegen = true,
     .gesucht = "/tmp/baum/z",
     .treffer = "'x'\n$(echo>PWNED6)'*"},
    // Wildcards beside the user's own quotes reach find unexpanded: the
    // working directory holds "daten", which a bare da* would become.
    {.name = "JokerNachEinfachenAnfuehrungszeichen",
     .pfad = "/tmp/baum/j",
     .datei = "'d'a*",
     .gesucht = "/tmp/baum/j",
     .treffer = "daten.txt"},
    {.name = "JokerNachDoppeltenAnfuehrungszeichen",
     .pfad = "/tmp/baum/j",
     .datei = "\"my file\"*",
     .gesucht = "/tmp/baum/j",
     .treffer = "my file.txt"},
    {.name = "JokerInEinfachenAnfuehrungszeichen", .pfad = "/tmp/baum/j", .datei = "'*.txt'", .gesucht = "/tmp/baum/j"},
    {.name = "JokerNachBackslash",
     .pfad = "/tmp/baum/j",
     .datei = "a\\ b*",
     .gesucht = "/tmp/baum/j",
     .treffer = "a b.txt"},
    // C1 controls, which a terminal may take as the start of an escape
    // sequence, reach it only as $'...'.
    {.name = "OrdnerMitC1Steuerzeichen",
     .ordner = "/tmp/baum/\xc2\x9d"
               "0;TITEL\xc2\x9c",
     .gesucht = "/tmp/baum/\xc2\x9d"
                "0;TITEL\xc2\x9c"},
    {.name = "HomeMitC1Steuerzeichen",
     .home = "/tmp/heim/a\xc2\x9b"
             "2J",
     .gesucht = "/tmp/heim/a\xc2\x9b"
                "2J/Dokumente/"},
    // Copied from a terminal line that goes on in the next one.
    {.name = "EingefuegterPfadMitFortsetzungAmEnde",
     .pfad = "/tmp/baum/d1\\\n",
     .einfuegen = true,
     .gesucht = "/tmp/baum/d1"},
    // What only looks like a blank makes a name with blanks: one word, in
    // quotes, and nothing after it runs.
    {.name = "EingefuegteDateiMitGeschuetztenLeerzeichenVorBefehl",
     .pfad = "/tmp/baum/n",
     .datei = Polster.c_str(),
     .einfuegen = true,
     .gesucht = "/tmp/baum/n",
     .treffer = Polster.c_str(),
     .gezeigt = PolsterGezeigt.c_str()},
    // Escape sequences that would erase the line and write another over it
    // are shown as text; what the user pasted runs as it stands.
    {.name = "EingefuegteDateiMitSteuerfolgenDieDenBefehlVerbergen",
     .pfad = "/tmp/baum/s",
     .datei = "a.txt;echo>gelaufen;#\x1b[2K\x1b[1Gharmlos",
     .einfuegen = true,
     .gesucht = "/tmp/baum/s",
     .treffer = "a.txt",
     .nachher = {{"daten/alt.bak", ""}, {"daten/wichtig.txt", "wichtig\n"}, {"gelaufen", "\n"}},
     .gezeigt = "Befehl: find /tmp/baum/s -iname a.txt;echo>gelaufen;#$'\\x1b'[2K$'\\x1b'[1Gharmlos "},
    // Characters that reorder or hide what follows, in a folder the program
    // writes itself, go as $'...' too: the field shows bash's order.
    {.name = "OrdnerMitRichtungsumkehrUndNullbreitemZeichen",
     .ordner = "/tmp/baum/x\u202e -ls\u200b\u00a0y",
     .gesucht = "/tmp/baum/x\u202e -ls\u200b\u00a0y"},
    {.name = "HomeMitRichtungsumkehr",
     .home = "/tmp/heim/a\u202eb\u2066c",
     .gesucht = "/tmp/heim/a\u202eb\u2066c/Dokumente/"},
    {.name = "ZeilenumbruchWirdGezeigt",
     .befehl = "find ./daten -name 'x'\necho lauf >> zaehler",
     .nachher = {{"daten/alt.bak", ""}, {"daten/wichtig.txt", "wichtig\n"}, {"zaehler", "lauf\n"}}},
};

// Whether a terminal shows every character of `zeile` as a mark of its
// own, a line feed that the user put there as a line break: it is UTF-8
// and holds no control character (C1 included), no format character that
// hides or reorders (zero-width, bidirectional, the soft hyphen, the byte
// order mark), no space but the blank and no line or paragraph separator.
testing::AssertionResult ZeigtJedesZeichen(const std::string& zeile)
{
    if (!g_utf8_validate(zeile.data(), static_cast<gssize>(zeile.size()), nullptr))
        return testing::AssertionFailure() << "not UTF-8";
    const auto zwischen = [](gunichar c, gunichar von, gunichar bis) { return c >= von && c <= bis; };
    for (const char* p = zeile.c_str(); *p; p = g_utf8_next_char(p)) {
        const gunichar c = g_utf8_get_char(p);
        if ((c < 0x20 && c != '\n') || zwischen(c, 0x7F, 0xA0) || c == 0xAD || zwischen(c, 0x2000, 0x200F) ||
            zwischen(c, 0x2028, 0x202F) || zwischen(c, 0x205F, 0x2064) || zwischen(c, 0x2066, 0x2069) || c == 0x3000 ||
            c == 0xFEFF)
            return testing::AssertionFailure() << "raw U+" << std::hex << c << " at " << std::dec << p - zeile.c_str();
    }
    return testing::AssertionSuccess();
}

void Anlegen(const fs::path& pfad, const std::string& inhalt)
{
    fs::create_directories(pfad.parent_path());
    hilfen::Schreiben(pfad, inhalt);
}

Dateien Inhalt(const std::string& verzeichnis)
{
    Dateien dateien;
    for (const auto& eintrag : fs::recursive_directory_iterator(verzeichnis))
        if (!eintrag.is_directory())
            dateien[fs::relative(eintrag.path(), verzeichnis)] = hilfen::Lesen(eintrag.path());
    return dateien;
}

// One run, in a process of its own: the home directory is the run's.
void Durchlaufen(const Lauf& lauf)
{
    if (lauf.home)
        ::setenv("HOME", lauf.home, 1);
    hilfen::ErsatzTerminal terminal;
    terminal.Vorschalten();
    terminal.NichtHalten();
    hilfen::TempVerzeichnis arbeit;
    for (const auto& [name, inhalt] : Arbeitsverzeichnis)
        Anlegen(arbeit / name, inhalt);
    ASSERT_EQ(::chdir(arbeit.Pfad().c_str()), 0);  // the terminal's, too
    if (lauf.gesucht)
        Anlegen(fs::path(lauf.gesucht) / lauf.treffer, "");
    if (lauf.ordner)
        fs::create_directories("/home/nutzer/.local/share");  // the file chooser's

    TFormspurlix* form = nullptr;
    Application.CreateForm(form);
    oberflaeche::Zeigen(form->Window());
    Klicken(form->CheckBoxMitRechten.Widget());  // hits as bare paths
    // Pasted from the clipboard with Ctrl+V, as a user does. GTK 3 hands
    // the clipboard's CR LF over as LF.
    const auto einfuegen = [](TEdit& feld, std::string text) {
        oberflaeche::Leeren(feld.Widget());
        gtk_clipboard_set_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD), text.c_str(), -1);
        oberflaeche::Taste(GDK_KEY_v, GDK_CONTROL_MASK);
        if (oberflaeche::Toolkit == 3)
            for (std::size_t i = 0; (i = text.find("\r\n", i)) != std::string::npos;)
                text.erase(i, 1);
        EXPECT_TRUE(oberflaeche::WartenBis([&] { return feld.Text() == text; }))
            << "the field holds what was pasted: " << testing::PrintToString(feld.Text());
    };
    if (lauf.einfuegen)
        einfuegen(form->EditSuchDatei, lauf.datei);
    else
        form->EditSuchDatei.SetText(lauf.datei);
    if (lauf.ordner) {
        // Into the folder, as a double click on it goes, and Open. The
        // names are compared as bytes: a name may not be UTF-8.
        oberflaeche::Dateiwahl([&](GtkDialog* dialog) {
            gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(dialog), lauf.ordner);
            EXPECT_TRUE(oberflaeche::WartenBis([&] { return oberflaeche::Ordner(dialog) == lauf.ordner; }));
            Klicken(oberflaeche::Knopf(dialog, "Open"));
        });
        Klicken(form->ButtonDialogPfadsuche.Widget());
        EXPECT_EQ(form->SelectDirectoryDialog.FileName, lauf.ordner);
    }
    if (lauf.pfad && lauf.einfuegen) {
        einfuegen(form->EditSuchpfad, lauf.pfad);
    } else if (lauf.pfad) {
        oberflaeche::Leeren(form->EditSuchpfad.Widget());
        oberflaeche::Tippen(form->EditSuchpfad.Widget(), lauf.pfad);
    }
    if (lauf.befehl)
        form->EditBefehl.SetText(lauf.befehl);
    const std::string befehl = form->EditBefehl.Text();
    // The terminal shows the command: no control character but a line feed
    // the user put there reaches it raw.
    const std::string gezeigt = lauf.gezeigt ? lauf.gezeigt : "Befehl: " + befehl;
    EXPECT_TRUE(ZeigtJedesZeichen(gezeigt)) << gezeigt;

    Klicken(form->BitBtnStart.Widget());
    ASSERT_TRUE(terminal.WartenAufAusgabe());
    std::string ausgabe = lauf.ausgabe;
    if (lauf.gesucht) {
        const std::string ordner = lauf.gesucht;
        ausgabe = ordner + (ordner.back() == '/' ? "" : "/") + lauf.treffer + "\n";
    }
    EXPECT_EQ(terminal.Ausgabe(), "Start Skript spurlix.sh - Bitte haben Sie etwas Geduld!\n" + gezeigt + "\n\n" +
                                      ausgabe + "\nEnde Skript spurlix.sh - Danke f\xC3\xBCr die Benutzung!\n")
        << "the command: " << befehl;
    EXPECT_EQ(Inhalt(arbeit.Pfad()), lauf.nachher);
    form->Process.SetActive(false);
    Application.ReleaseMainForm();
}

class ShellTest : public testing::TestWithParam<Lauf> {};

TEST_P(ShellTest, SuchtGenauDenPfadUndFuehrtNurDenBefehlAus)
{
    BRAUCHT_PRIVATES_TMP();
    EXPECT_EXIT(
        {
            Durchlaufen(GetParam());
            // A failure in this process reaches the test's output only so.
            const testing::TestResult& ergebnis = *testing::UnitTest::GetInstance()->current_test_info()->result();
            for (int i = 0; i < ergebnis.total_part_count(); ++i)
                std::fprintf(stderr, "%s\n", ergebnis.GetTestPartResult(i).message());
            std::exit(HasFailure() ? 1 : 0);
        },
        testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(Laeufe, ShellTest, testing::ValuesIn(Laeufe), hilfen::NachName);

// ------------------------------------------------------- the real terminal

// A file name pasted with a sequence that would set the terminal's title:
// ESC for a terminal that reads UTF-8; for one in the C locale, which takes
// 8-bit controls, the Ý whose second byte is OSC there.
struct Terminalfall {
    const char* name;
    const char* locale;  // the program's and the terminal's; else the tests'
    const char* datei;
    const char* gezeigt;  // the name as the terminal's line shows it
};

const Terminalfall Terminalfaelle[] = {
    {"Utf8", nullptr, "'a\x1b]2;GEKAPERT\x07z'", R"('a$'\x1b']2;GEKAPERT$'\x07'z')"},
    {"AchtBit", "C", "'\u00dd2;GEKAPERT\x07z'", R"('$'\xc3\x9d'2;GEKAPERT$'\x07'z')"},
};

class EchtesTerminalTest : public FensterTest, public testing::WithParamInterface<Terminalfall> {};

// What the real xterm was sent, from its own log, and what it made of it:
// the line that shows the command holds its control characters as text,
// and the title stays. The command marks its end in the icon name.
TEST_P(EchtesTerminalTest, ZeigtDieSteuerzeichenDesBefehlsAlsText)
{
    const Terminalfall& fall = GetParam();
    std::optional<Sprachumgebung> sprache;
    if (fall.locale)
        sprache.emplace(fall.locale);
    hilfen::TempVerzeichnis daten;
    hilfen::Schreiben(daten / "xterm", "XTerm*logging: true\nXTerm*logFile: " + daten / "protokoll" + "\n");
    umgebung.Setzen("XENVIRONMENT", daten / "xterm");
    umgebung.Setzen("PATH", "/usr/local/bin:/usr/bin:/bin");
    oberflaeche::Zeigen(form->Window());
    const auto vorher = oberflaeche::FensterMitKlasse("XTerm");

    form->EditSuchpfad.SetText(daten.Pfad());
    oberflaeche::Leeren(form->EditSuchDatei.Widget());
    gtk_clipboard_set_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD), fall.datei, -1);
    oberflaeche::Taste(GDK_KEY_v, GDK_CONTROL_MASK);
    ASSERT_TRUE(oberflaeche::WartenBis([&] { return form->EditSuchDatei.Text() == fall.datei; }));
    const std::string markieren = R"(; printf '\033]1;FERTIG\007')";
    form->EditBefehl.SetText(form->EditBefehl.Text() + markieren);
    Klicken(form->BitBtnStart.Widget());

    oberflaeche::XFenster xterm = 0;
    ASSERT_TRUE(oberflaeche::WartenBis(
        [&] {
            for (const oberflaeche::XFenster fenster : oberflaeche::FensterMitKlasse("XTerm"))
                if (std::find(vorher.begin(), vorher.end(), fenster) == vorher.end() &&
                    oberflaeche::Symbolname(fenster) == "FERTIG")
                    xterm = fenster;
            return xterm != 0;
        },
        30000))
        << "xterm did not run the script to its end";
    EXPECT_EQ(oberflaeche::Titel(xterm), "spurlix.sh");

    const std::string protokoll = hilfen::Lesen(daten / "protokoll");
    const std::size_t anfang = protokoll.find("Befehl: ");
    ASSERT_NE(anfang, std::string::npos) << protokoll;
    EXPECT_EQ(protokoll.substr(anfang, protokoll.find("\r\n", anfang) - anfang),
              "Befehl: find " + daten.Pfad() + " -iname " + fall.gezeigt + " -ls " + markieren);
    Klicken(form->ButtonAbbruch.Widget());
}

INSTANTIATE_TEST_SUITE_P(Zeichensaetze, EchtesTerminalTest, testing::ValuesIn(Terminalfaelle), hilfen::NachName);

}  // namespace
