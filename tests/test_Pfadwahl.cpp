// SPDX-License-Identifier: GPL-2.0-or-later
// The search path buttons and the folder dialog of the main window, driven
// by real clicks and key presses, with the real GTK file chooser.
#include "Fenster.h"
#include "Shellwort.h"

#include <gdk/gdkx.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using oberflaeche::Klicken;
using Woerter = std::vector<std::string>;

// The command line the window composes with its start options from the
// path field's text `pfad`, as a path button or the dialog leaves it: the
// shell reads it as one word, so it goes in as it is.
std::string BefehlFuer(const std::string& pfad)
{
    return "find " + pfad + " -iname ... -ls ";
}

// ------------------------------------------------------------ the buttons

// The environment of one run: a value for each variable, null for unset;
// and what the two home buttons put into the path field. The field holds
// shell text: a home that means something to the shell goes in quotes.
struct HomeFall {
    const char* name;
    std::vector<std::pair<const char*, const char*>> umgebung;
    const char* dokumente;
    const char* home;
};

const HomeFall HomeFaelle[] = {
    {"OhneSchraegstrich", {{"HOME", "/home/nutzer"}}, "/home/nutzer/Dokumente/", "/home/nutzer/"},
    {"MitSchraegstrich", {{"HOME", "/home/nutzer/"}}, "/home/nutzer/Dokumente/", "/home/nutzer/"},
    {"Wurzel", {{"HOME", "/"}}, "/Dokumente/", "/"},
    // Nothing is expanded: a tilde reaches find as a tilde.
    {"Tilde", {{"HOME", "~"}}, "'~/Dokumente/'", "'~/'"},
    {"Relativ", {{"HOME", "nutzer"}}, "nutzer/Dokumente/", "nutzer/"},
    {"MitLeerzeichen", {{"HOME", "/home/Max Muster"}}, "'/home/Max Muster/Dokumente/'", "'/home/Max Muster/'"},
    // A C1 control, which a terminal may take as an escape sequence, goes
    // as its bytes in $'...', as the other control characters do.
    {"MitC1Steuerzeichen",
     {{"HOME",
       "/home/a\xc2\x9d"
       "0;x"}},
     "'/home/a'$'\\xc2\\x9d''0;x/Dokumente/'",
     "'/home/a'$'\\xc2\\x9d''0;x/'"},
    // So do the characters that show as nothing or reorder what follows:
    // the field shows each byte, in the order bash reads them.
    {"MitRichtungsumkehrUndGeschuetztemLeerzeichen",
     {{"HOME", "/home/a\u202eb\u00a0c"}},
     "'/home/a'$'\\xe2\\x80\\xae''b'$'\\xc2\\xa0''c/Dokumente/'",
     "'/home/a'$'\\xe2\\x80\\xae''b'$'\\xc2\\xa0''c/'"},
    {"MitNullbreitemZeichenUndZeilentrenner",
     {{"HOME", "/home/\u200bx\u2028"}},
     "'/home/'$'\\xe2\\x80\\x8b''x'$'\\xe2\\x80\\xa8''/Dokumente/'",
     "'/home/'$'\\xe2\\x80\\x8b''x'$'\\xe2\\x80\\xa8''/'"},
    {"OhneHomeMitTmpdir",
     {{"HOME", nullptr}, {"TEMP", nullptr}, {"TMP", nullptr}, {"TMPDIR", "/var/tmp"}},
     "/var/tmp/Dokumente/",
     "/var/tmp/"},
    {"LeeresHomeMitTmpdir",
     {{"HOME", ""}, {"TEMP", nullptr}, {"TMP", nullptr}, {"TMPDIR", "/var/tmp"}},
     "/var/tmp/Dokumente/",
     "/var/tmp/"},
    {"AllesUngesetzt",
     {{"HOME", nullptr}, {"TEMP", nullptr}, {"TMP", nullptr}, {"TMPDIR", nullptr}},
     "/tmp/Dokumente/",
     "/tmp/"},
};

class HomeTest : public testing::TestWithParam<HomeFall> {};

TEST_P(HomeTest, KnoepfeSetzenPfadBefehlUndMeldung)
{
    BRAUCHT_PRIVATES_TMP();
    const HomeFall& fall = GetParam();
    std::string erwartet;
    for (const auto& [pfad, meldung] :
         {std::pair{std::string(fall.dokumente), meldung::Dokumente}, std::pair{std::string(fall.home), meldung::Home},
          std::pair{std::string("/"), meldung::System}})
        erwartet += "[" + pfad + "|" + BefehlFuer(pfad) + "|" + meldung + "]\n";

    // The home directory is kept from the first use on, so every
    // environment needs a run of its own: a copy of the test program.
    EXPECT_EXIT(
        {
            for (const auto& [name, wert] : fall.umgebung)
                wert ? ::setenv(name, wert, 1) : ::unsetenv(name);
            TFormspurlix* fenster = nullptr;
            Application.CreateForm(fenster);
            oberflaeche::Zeigen(fenster->Window());
            for (TButton* knopf :
                 {&fenster->ButtonHomeDokumente, &fenster->ButtonHome, &fenster->ButtonDialogGesamtesSystem}) {
                Klicken(knopf->Widget());
                std::fprintf(stderr, "[%s|%s|%s]\n", fenster->EditSuchpfad.Text().c_str(),
                             fenster->EditBefehl.Text().c_str(), fenster->StatusBar.Text().c_str());
            }
            std::exit(0);
        },
        testing::ExitedWithCode(0), "^" + hilfen::Woertlich(erwartet) + "$");
}

INSTANTIATE_TEST_SUITE_P(Umgebungen, HomeTest, testing::ValuesIn(HomeFaelle), hilfen::NachName);

TEST_F(FensterTest, HomeDirBleibtWieBeimStart)
{
    umgebung.Setzen("HOME", "/home/anders");
    oberflaeche::Zeigen(form->Window());
    Klicken(form->ButtonHome.Widget());
    EXPECT_EQ(form->EditSuchpfad.Text(), "/home/nutzer/");

    // Nor does a window made anew see the change: the value is the run's.
    Application.ReleaseMainForm();
    Application.CreateForm(form);
    EXPECT_EQ(form->EditSuchpfad.Text(), "/home/nutzer/Dokumente/");
}

struct Knopf {
    const char* name;
    TButton TFormspurlix::*knopf;
    const char* handler;
    const char* pfad;
    const std::string* meldung;
};

const Knopf Knoepfe[] = {
    {"HomeDokumente", &TFormspurlix::ButtonHomeDokumente, "ButtonHomeDokumenteClick", "/home/nutzer/Dokumente/",
     &meldung::Dokumente},
    {"Home", &TFormspurlix::ButtonHome, "ButtonHomeClick", "/home/nutzer/", &meldung::Home},
    {"GesamtesSystem", &TFormspurlix::ButtonDialogGesamtesSystem, "ButtonDialogGesamtesSystemClick", "/",
     &meldung::System},
};

class KnopfTest : public FensterTest, public testing::WithParamInterface<Knopf> {};

TEST_P(KnopfTest, ZweiterDruckRuftKeinenPfadHandlerUndSetztDenBefehlNeu)
{
    const Knopf& fall = GetParam();
    TButton& knopf = form->*fall.knopf;
    oberflaeche::Zeigen(form->Window());
    const bool pfadAendertSich = form->EditSuchpfad.Text() != fall.pfad;

    form->Protokoll.clear();
    Klicken(knopf.Widget());
    const Woerter erster =
        pfadAendertSich ? Woerter{fall.handler, ">EditSuchpfadChange", ">>EditBefehlChange"} : Woerter{fall.handler};
    EXPECT_EQ(form->Protokoll, erster);
    EXPECT_EQ(form->EditSuchpfad.Text(), fall.pfad);
    EXPECT_EQ(form->EditBefehl.Text(), BefehlFuer(fall.pfad));
    EXPECT_EQ(form->StatusBar.Text(), *fall.meldung) << "the button's message stays, not the path field's";

    // The same path again: no change of the field, yet the button composes
    // the command anew, over a hand edit, and reports once more.
    form->EditBefehl.SetText("ls -la");
    form->StatusBar.SetText("-");
    form->Protokoll.clear();
    Klicken(knopf.Widget());
    EXPECT_EQ(form->Protokoll, (Woerter{fall.handler, ">EditBefehlChange"}));
    EXPECT_EQ(form->EditSuchpfad.Text(), fall.pfad);
    EXPECT_EQ(form->EditBefehl.Text(), BefehlFuer(fall.pfad));
    EXPECT_EQ(form->StatusBar.Text(), *fall.meldung);
}

INSTANTIATE_TEST_SUITE_P(Pfadknoepfe, KnopfTest, testing::ValuesIn(Knoepfe), hilfen::NachName);

// -------------------------------------------------------- the folder dialog

// The real window and the real chooser, with a home directory that exists,
// as users have it. The chooser keeps its settings and the recently used
// folders there; in a mount namespace of the test's own, none of that
// reaches the machine.
class DialogTest : public FensterTest {
protected:
    void SetUp() override
    {
        FensterTest::SetUp();
        if (IsSkipped())
            return;
        const std::string grund = hilfen::PrivatesVerzeichnis(Home);
        if (!grund.empty())
            GTEST_SKIP() << "no home directory of the test's own: " << grund;
        std::filesystem::create_directories(Home + "/.local/share");
        oberflaeche::Zeigen(form->Window());
    }

    // Opens the dialog with the button and hands it to `bedienen`; returns
    // when the dialog has been answered and the handler has finished.
    void Oeffnen(std::function<void(GtkDialog*)> bedienen)
    {
        bool bedient = false;
        oberflaeche::Dateiwahl([&](GtkDialog* dialog) {
            bool beantwortet = false;
            const gulong kennung =
                g_signal_connect_swapped(dialog, "response", G_CALLBACK(+[](bool* b) { *b = true; }), &beantwortet);
            bedienen(dialog);
            bedient = true;
            // Left open, it would hold the test until its time is up.
            if (!oberflaeche::WartenBis([&] { return beantwortet; })) {
                ADD_FAILURE() << "the dialog did not end";
                gtk_dialog_response(dialog, GTK_RESPONSE_DELETE_EVENT);
            }
            g_signal_handler_disconnect(dialog, kennung);
        });
        Klicken(form->ButtonDialogPfadsuche.Widget());
        ASSERT_TRUE(bedient) << "no folder dialog opened";
        GList* fenster = gtk_window_list_toplevels();
        for (GList* f = fenster; f; f = f->next)
            EXPECT_FALSE(GTK_IS_FILE_CHOOSER_DIALOG(f->data)) << "the dialog outlives its use";
        g_list_free(fenster);
    }

    const std::string Home = "/home/nutzer";
};

// Waits until the chooser shows the folder `ordner` with `markiert`
// selected (nothing when empty), and says whether it did.
testing::AssertionResult Zeigt(GtkDialog* dialog, const std::string& ordner, const std::string& markiert)
{
    const auto markierte = [&] { return oberflaeche::MarkierteTexte(GTK_WIDGET(dialog), "GtkFileSystemModel"); };
    const bool gezeigt = oberflaeche::WartenBis([&] {
        if (oberflaeche::Ordner(dialog) != ordner)
            return false;
        const Woerter zeilen = markierte();
        return markiert.empty() ? zeilen.empty() : std::find(zeilen.begin(), zeilen.end(), markiert) != zeilen.end();
    });
    if (gezeigt)
        return testing::AssertionSuccess();
    std::string zeilen;
    for (const std::string& zeile : markierte())
        zeilen += " '" + zeile + "'";
    return testing::AssertionFailure() << "the chooser shows " << oberflaeche::Ordner(dialog)
                                       << " with the selected rows" << zeilen;
}

TEST_F(DialogTest, OeffnetModalMittigAnDerWurzelUndUebernimmtDieWahl)
{
    ::mkdir("/home/nutzer/Musik", 0755);
    // The main window aside, so that a click on its buttons misses the
    // dialog, which opens in the middle of the screen.
    int x = 0;
    int y = 0;
    gtk_widget_translate_coordinates(form->ButtonHome.Widget(), GTK_WIDGET(form->Window()), 0, 0, &x, &y);
    gtk_window_move(form->Window(), 8 - x, 8 - y);
    ASSERT_TRUE(oberflaeche::WartenBis([&] {
        int ox = 0;
        int oy = 0;
        gdk_window_get_root_origin(gtk_widget_get_window(GTK_WIDGET(form->Window())), &ox, &oy);
        return ox == 8 - x && oy == 8 - y;
    }));
    form->Protokoll.clear();

    Oeffnen([&](GtkDialog* dialog) {
        GtkFileChooser* waehler = GTK_FILE_CHOOSER(dialog);
        EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(dialog)), "Select Directory");
        EXPECT_EQ(gtk_file_chooser_get_action(waehler), GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER);
        EXPECT_FALSE(gtk_file_chooser_get_select_multiple(waehler));
        // GTK 2 has stock buttons; GTK 3, which has none, the toolkit's own
        // captions.
        Woerter knoepfe;
        for (GtkButton* knopf : oberflaeche::Knoepfe(dialog)) {
            G_GNUC_BEGIN_IGNORE_DEPRECATIONS
            const bool lager = gtk_button_get_use_stock(knopf);
            G_GNUC_END_IGNORE_DEPRECATIONS
            knoepfe.push_back(std::string(lager ? "stock " : "") + gtk_button_get_label(knopf));
        }
        EXPECT_THAT(knoepfe, testing::UnorderedElementsAreArray(oberflaeche::JeToolkit<Woerter>(
                                 {"stock gtk-cancel", "stock gtk-open"}, {"_Cancel", "_Open"})));

        int dx = 0;
        int dy = 0;
        gdk_window_get_root_origin(gtk_widget_get_window(GTK_WIDGET(dialog)), &dx, &dy);
        GtkAllocation groesse;
        gtk_widget_get_allocation(GTK_WIDGET(dialog), &groesse);
        Display* anzeige = gdk_x11_get_default_xdisplay();
        EXPECT_NEAR(2 * dx + groesse.width, DisplayWidth(anzeige, DefaultScreen(anzeige)), 1) << "centred across";
        EXPECT_NEAR(2 * dy + groesse.height, DisplayHeight(anzeige, DefaultScreen(anzeige)), 1) << "centred down";

        EXPECT_TRUE(Zeigt(dialog, "/", "")) << "the first use opens at the root";

        // Modal: a click on the main window reaches nothing there.
        Klicken(form->ButtonHome.Widget());
        EXPECT_EQ(form->Protokoll, Woerter{"ButtonDialogPfadsucheClick"});

        oberflaeche::OrtWaehlen(dialog, "/home/nutzer/Musik");
    });
    EXPECT_EQ(form->EditSuchpfad.Text(), "/home/nutzer/Musik") << "no slash appended";
    EXPECT_EQ(form->EditBefehl.Text(), "find /home/nutzer/Musik -iname ... -ls ");
    EXPECT_EQ(form->StatusBar.Text(), meldung::Dialog);
    EXPECT_EQ(form->Protokoll, (Woerter{"ButtonDialogPfadsucheClick", ">EditSuchpfadChange", ">>EditBefehlChange"}));

    // The click that the dialog held off reaches the window now.
    Klicken(form->ButtonHome.Widget());
    EXPECT_EQ(form->EditSuchpfad.Text(), "/home/nutzer/");
}

TEST_F(DialogTest, NaechsteOeffnungZeigtDieLetzteWahlAuchNachAbbruch)
{
    ::mkdir("/home/nutzer/Musik", 0755);
    ::mkdir("/home/nutzer/Noten", 0755);
    Oeffnen([](GtkDialog* dialog) { oberflaeche::OrtWaehlen(dialog, "/home/nutzer/Musik"); });
    ASSERT_EQ(form->EditSuchpfad.Text(), "/home/nutzer/Musik");

    // Cancel leaves the start position as it was: twice the same.
    for (int mal = 1; mal <= 2; ++mal)
        Oeffnen([&](GtkDialog* dialog) {
            EXPECT_TRUE(Zeigt(dialog, "/home/nutzer", "Musik")) << "opening " << mal;
            Klicken(oberflaeche::Knopf(dialog, "Cancel"));
        });

    // Confirming the folder that the dialog selected takes it again: the
    // field holds its text already, so only the button's handler runs.
    form->StatusBar.SetText("-");
    form->Protokoll.clear();
    Oeffnen([](GtkDialog* dialog) {
        EXPECT_TRUE(Zeigt(dialog, "/home/nutzer", "Musik"));
        Klicken(oberflaeche::Knopf(dialog, "Open"));
    });
    EXPECT_EQ(form->EditSuchpfad.Text(), "/home/nutzer/Musik");
    EXPECT_EQ(form->StatusBar.Text(), meldung::Dialog);
    EXPECT_EQ(form->Protokoll, Woerter{"ButtonDialogPfadsucheClick"});
}

// A folder as the user picks it, and what the window and the next opening
// of the dialog make of it.
struct Wahl {
    const char* name;
    const char* eingabe;
    const char* pfad;
    const char* naechsterOrdner;
    const char* naechsteMarkierung;
};

const Wahl Wahlen[] = {
    {"Wurzel", "/", "/", "/", ""},
    {"UeberVerweis", "/home/nutzer/Verweis", "/home/nutzer/Ablage/Ziel", "/home/nutzer/Ablage", "Ziel"},
    {"VerweisImPfad", "/home/nutzer/Verweis/Tief", "/home/nutzer/Ablage/Ziel/Tief", "/home/nutzer/Ablage/Ziel", "Tief"},
    {"MitLeerzeichen", "/home/nutzer/Meine Musik", "'/home/nutzer/Meine Musik'", "/home/nutzer", "Meine Musik"},
};

class WahlTest : public DialogTest, public testing::WithParamInterface<Wahl> {};

TEST_P(WahlTest, FeldUndNaechsteOeffnungFolgenDerWahl)
{
    const Wahl& fall = GetParam();
    ::mkdir("/home/nutzer/Ablage", 0755);
    ::mkdir("/home/nutzer/Ablage/Ziel", 0755);
    ::mkdir("/home/nutzer/Ablage/Ziel/Tief", 0755);
    ASSERT_EQ(::symlink("Ablage/Ziel", "/home/nutzer/Verweis"), 0);
    ::mkdir("/home/nutzer/Meine Musik", 0755);

    Oeffnen([&](GtkDialog* dialog) { oberflaeche::OrtWaehlen(dialog, fall.eingabe); });
    EXPECT_EQ(form->EditSuchpfad.Text(), fall.pfad);
    EXPECT_EQ(form->EditBefehl.Text(), BefehlFuer(fall.pfad));
    EXPECT_EQ(form->StatusBar.Text(), meldung::Dialog);
    const std::string ordner = fall.naechsterOrdner;
    EXPECT_EQ(form->SelectDirectoryDialog.InitialDir, ordner == "/" ? ordner : ordner + "/");

    Oeffnen([&](GtkDialog* dialog) {
        EXPECT_TRUE(Zeigt(dialog, fall.naechsterOrdner, fall.naechsteMarkierung));
        oberflaeche::Taste(GDK_KEY_Escape);
    });
}

INSTANTIATE_TEST_SUITE_P(Ordner, WahlTest, testing::ValuesIn(Wahlen), hilfen::NachName);

// Folders whose names GTK 2's chooser reads as something else when it
// shows them as the selected item of the next opening: a leading tilde,
// which its location entry expands to a home directory, a name that is not
// UTF-8, and one that looks like a URI; and folders whose contents the
// entry would complete the name it holds with. Chosen once, they must come
// back as they are when the user just confirms the next opening, with
// Enter in the location entry or with Open; at the least, no other place
// may come back.
struct Wiederwahl {
    const char* name;
    const char* ordner;
    bool mitEnter;
    bool vorgewaehltGtk2 = false;  // whether GTK 2 opens with it selected
    // What it holds: subfolders, and a symbolic link to / named
    // `wurzel`. GTK 2's location entry completed what it held on its own.
    std::vector<const char*> unterordner = {};
    const char* wurzel = nullptr;
};

const Wiederwahl Wiederwahlen[] = {
    {"TildeRootMitEnter", "/home/nutzer/~root", true},
    {"TildeRootMitOpen", "/home/nutzer/~root", false},
    {"TildeAllein", "/home/nutzer/~", true},
    {"TildeNobody", "/home/nutzer/~nobody", true},
    {"InLatin1", "/home/nutzer/M\xfcll", true},
    {"MitDoppelpunkt", "/home/nutzer/sftp:x", true},
    {"Gewoehnlich", "/home/nutzer/Musik", true, true},
    {"GewoehnlichMitOpen", "/home/nutzer/Musik", false, true},
    {"EinzigerUnterordnerVerweisAufDieWurzel", "/home/nutzer/Ablage", true, true, {}, "Wurzel"},
    {"EinzigerUnterordnerVerweisAufDieWurzelMitOpen", "/home/nutzer/Ablage", false, true, {}, "Wurzel"},
    {"UnterordnerMitGemeinsamemAnfang", "/home/nutzer/Ablage", true, true, {"abc", "abd"}},
    {"UnterordnerMitGemeinsamemAnfangMitOpen", "/home/nutzer/Ablage", false, true, {"abc", "abd"}},
};

class WiederwahlTest : public DialogTest, public testing::WithParamInterface<Wiederwahl> {};

TEST_P(WiederwahlTest, BestaetigenGibtDenGewaehltenOrdnerZurueck)
{
    const Wiederwahl& fall = GetParam();
    const std::string ordner = fall.ordner;
    ASSERT_EQ(::mkdir(ordner.c_str(), 0755), 0);
    for (const char* name : fall.unterordner)
        ::mkdir((ordner + "/" + name).c_str(), 0755);
    if (fall.wurzel)
        ::symlink("/", (ordner + "/" + fall.wurzel).c_str());
    // Into the folder, as a double click on it goes, and Open; with the
    // location entry opened on the way (Ctrl+L), which GTK 2's chooser
    // keeps open in its later openings.
    Oeffnen([&](GtkDialog* dialog) {
        oberflaeche::Taste(GDK_KEY_l, GDK_CONTROL_MASK);
        ASSERT_TRUE(oberflaeche::WartenBis([&] { return GTK_IS_ENTRY(gtk_window_get_focus(GTK_WINDOW(dialog))); }));
        gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(dialog), ordner.c_str());
        EXPECT_TRUE(oberflaeche::WartenBis([&] { return oberflaeche::Ordner(dialog) == ordner; }));
        Klicken(oberflaeche::Knopf(dialog, "Open"));
    });
    ASSERT_EQ(form->SelectDirectoryDialog.FileName, ordner);
    ASSERT_EQ(form->EditSuchpfad.Text(), shell::Wort(ordner));

    // GTK 2 cannot select such a folder safely and opens in the folder
    // that holds it, with nothing selected: confirming takes that one. In
    // GTK 3, Ctrl+L opens an empty location entry, where Enter takes the
    // folder shown as well.
    const bool vorgewaehlt = oberflaeche::JeToolkit(fall.vorgewaehltGtk2, true);
    const bool auswahl = vorgewaehlt && !(oberflaeche::Toolkit == 3 && fall.mitEnter);
    const std::string zurueck = auswahl ? ordner : "/home/nutzer";
    Oeffnen([&](GtkDialog* dialog) {
        if (vorgewaehlt)
            EXPECT_TRUE(oberflaeche::WartenBis([&] { return oberflaeche::Ordner(dialog) == "/home/nutzer"; }));
        else
            EXPECT_TRUE(Zeigt(dialog, "/home/nutzer", ""));
        if (!fall.mitEnter) {
            Klicken(oberflaeche::Knopf(dialog, "Open"));
            return;
        }
        if (oberflaeche::Toolkit == 3)
            oberflaeche::Taste(GDK_KEY_l, GDK_CONTROL_MASK);
        ASSERT_TRUE(oberflaeche::WartenBis([&] { return GTK_IS_ENTRY(gtk_window_get_focus(GTK_WINDOW(dialog))); }));
        oberflaeche::Taste(GDK_KEY_Return);
    });
    EXPECT_EQ(form->SelectDirectoryDialog.FileName, zurueck);
    EXPECT_EQ(form->EditSuchpfad.Text(), shell::Wort(zurueck));
    EXPECT_EQ(form->EditBefehl.Text(), BefehlFuer(shell::Wort(zurueck)));
}

INSTANTIATE_TEST_SUITE_P(Ordner, WiederwahlTest, testing::ValuesIn(Wiederwahlen), hilfen::NachName);

// The ways to leave the dialog without a choice.
struct Abbruch {
    const char* name;
    void (*beenden)(GtkDialog*);
};

const Abbruch Abbrueche[] = {
    {"Cancel", [](GtkDialog* dialog) { Klicken(oberflaeche::Knopf(dialog, "Cancel")); }},
    {"Escape", [](GtkDialog*) { oberflaeche::Taste(GDK_KEY_Escape); }},
    {"Schliessen",
     [](GtkDialog* dialog) { oberflaeche::FensterSchliessen(oberflaeche::XFensterVon(GTK_WIDGET(dialog))); }},
};

class AbbruchTest : public DialogTest, public testing::WithParamInterface<Abbruch> {};

TEST_P(AbbruchTest, LaesstDasFensterWieEsWar)
{
    // A message of an earlier action and a hand-edited command.
    Klicken(form->CheckBoxAdministrator.Widget());
    form->EditBefehl.SetText("ls -la /srv");
    const std::string vorher = form->StatusBar.Text();
    form->Protokoll.clear();

    Oeffnen([&](GtkDialog* dialog) {
        ASSERT_TRUE(Zeigt(dialog, "/", ""));
        GetParam().beenden(dialog);
    });
    EXPECT_EQ(form->EditSuchpfad.Text(), "/home/nutzer/Dokumente/");
    EXPECT_EQ(form->EditBefehl.Text(), "ls -la /srv");
    EXPECT_EQ(form->StatusBar.Text(), vorher);
    EXPECT_EQ(form->Protokoll, Woerter{"ButtonDialogPfadsucheClick"});
}

INSTANTIATE_TEST_SUITE_P(Wege, AbbruchTest, testing::ValuesIn(Abbrueche), hilfen::NachName);

// ------------------------------------------------------------------ drops

// What a program drags onto a field emptied before, as a file manager
// drags a folder (a URI list and the text of its URI) or another program
// text; and what the field, the command and the status line show then.
// A refused drop changes nothing.
struct Ablage {
    const char* name;
    TEdit TFormspurlix::*feld;
    const char* uris;
    const char* text;
    const char* feldtext;
    const char* befehl = nullptr;  // null: the drop is refused
};

const Ablage Ablagen[] = {
    // A local folder or file lands as its path, decoded, as a word that
    // the shell reads back as exactly that path, as the dialog's choice.
    {"OrdnerAusDemDateimanager", &TFormspurlix::EditSuchpfad, "file:///tmp/Meine%20Musik/\r\n",
     "file:///tmp/Meine%20Musik/", "'/tmp/Meine Musik/'", "find '/tmp/Meine Musik/' -iname ... -ls "},
    {"DateiNurAlsText", &TFormspurlix::EditSuchpfad, "", "file:///tmp/it%27s.txt", R"('/tmp/it'\''s.txt')",
     R"(find '/tmp/it'\''s.txt' -iname ... -ls )"},
    {"LocalhostMitSchalenzeichenUndZeilenumbruch", &TFormspurlix::EditSuchpfad,
     "file://localhost/tmp/%24(echo%3EPWNED)%0Ax\r\n", "", R"('/tmp/$(echo>PWNED)'$'\x0a''x')",
     R"(find '/tmp/$(echo>PWNED)'$'\x0a''x' -iname ... -ls )"},
    // Nothing that is not here, and not several places at once.
    {"EntfernterOrdner", &TFormspurlix::EditSuchpfad, "sftp://rechner/srv/daten\r\n", "sftp://rechner/srv/daten", ""},
    {"DateiAufEinemAnderenRechner", &TFormspurlix::EditSuchpfad, "file://anderer/tmp/x\r\n", "", ""},
    {"ZweiOrdner", &TFormspurlix::EditSuchpfad, "file:///tmp/a\r\nfile:///tmp/b\r\n", "", ""},
    // Text that names no place goes in as a paste would, line break and
    // all, and the command takes it by the rules for pasted text.
    {"TextAufDenSuchpfad", &TFormspurlix::EditSuchpfad, "", "/srv/daten\n", "/srv/daten\n",
     "find /srv/daten -iname ... -ls "},
    {"TextAufDieSuchdatei", &TFormspurlix::EditSuchDatei, "", "bericht *.txt\n", "bericht *.txt\n",
     R"(find /home/nutzer/Dokumente/ -iname "bericht *.txt" -ls )"},
    // The file-name field takes no files: a folder's URI is text there.
    {"OrdnerAufDieSuchdatei", &TFormspurlix::EditSuchDatei, "file:///tmp/x\r\n", "file:///tmp/x", "file:///tmp/x",
     "find /home/nutzer/Dokumente/ -iname file:///tmp/x -ls "},
};

class AblageTest : public FensterTest, public testing::WithParamInterface<Ablage> {};

TEST_P(AblageTest, LegtDenPfadAbOderDenTextWieEingefuegt)
{
    const Ablage& fall = GetParam();
    oberflaeche::Zeigen(form->Window());
    TEdit& feld = form->*fall.feld;
    oberflaeche::Leeren(feld.Widget());
    const std::string befehl = form->EditBefehl.Text();
    form->StatusBar.SetText("-");
    form->Protokoll.clear();

    oberflaeche::Ziehquelle quelle(fall.uris, fall.text);
    quelle.Ablegen(feld.Widget());
    EXPECT_EQ(feld.Text(), fall.feldtext);
    if (!fall.befehl) {
        EXPECT_EQ(form->EditBefehl.Text(), befehl);
        EXPECT_EQ(form->StatusBar.Text(), "-");
        EXPECT_EQ(form->Protokoll, Woerter{});
        return;
    }
    EXPECT_EQ(form->EditBefehl.Text(), fall.befehl);
    const bool pfad = fall.feld == &TFormspurlix::EditSuchpfad;
    EXPECT_EQ(form->StatusBar.Text(), pfad ? meldung::Suchpfad : meldung::Suchdatei);
    EXPECT_EQ(form->Protokoll, (Woerter{pfad ? "EditSuchpfadChange" : "EditSuchDateiChange", ">EditBefehlChange"}));
}

INSTANTIATE_TEST_SUITE_P(Ablagen, AblageTest, testing::ValuesIn(Ablagen), hilfen::NachName);

}  // namespace
