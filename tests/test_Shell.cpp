// SPDX-License-Identifier: GPL-2.0-or-later
// What reaches bash: folders picked in the dialog, home directories, typed
// paths and commands whose text means something to the shell, through the
// real window, the real script and bash. Every path must be searched as it
// is, and nothing may run that the user did not write: any injection would
// leave a file in the working directory, which must end as expected.
#include "Fenster.h"
#include "Suche.h"

#include <cstdlib>
#include <filesystem>
#include <map>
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
};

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
    {.name = "ZeilenumbruchWirdGezeigt",
     .befehl = "find ./daten -name 'x'\necho lauf >> zaehler",
     .nachher = {{"daten/alt.bak", ""}, {"daten/wichtig.txt", "wichtig\n"}, {"zaehler", "lauf\n"}}},
};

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
    for (std::size_t i = 0; i < befehl.size(); ++i) {
        const auto byte = static_cast<unsigned char>(befehl[i]);
        const bool c1 = byte == 0xC2 && i + 1 < befehl.size() && static_cast<unsigned char>(befehl[i + 1]) < 0xA0;
        EXPECT_FALSE((byte < 0x20 && byte != '\n') || byte == 0x7F || c1) << "raw control character at " << i;
    }

    Klicken(form->BitBtnStart.Widget());
    ASSERT_TRUE(terminal.WartenAufAusgabe());
    std::string ausgabe = lauf.ausgabe;
    if (lauf.gesucht) {
        const std::string ordner = lauf.gesucht;
        ausgabe = ordner + (ordner.back() == '/' ? "" : "/") + lauf.treffer + "\n";
    }
    EXPECT_EQ(terminal.Ausgabe(), "Start Skript spurlix.sh - Bitte haben Sie etwas Geduld!\nBefehl: " + befehl +
                                      "\n\n" + ausgabe + "\nEnde Skript spurlix.sh - Danke f\xC3\xBCr die Benutzung!\n")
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

}  // namespace
