// SPDX-License-Identifier: GPL-2.0-or-later
// The window and the command line in the user's language: German under
// German locales, under C and in a language without a catalogue; in each
// language of po/LINGUAS the texts of its catalogue, and German where it
// has none yet. The documents folder as the desktop names it under any
// language but German, or as xdg-user-dirs would name it.
#include "Fenster.h"
#include "Layoutpruefung.h"
#include "Ressourcen.h"
#include "Shellwort.h"
#include "Sprache.h"
#include "Toolkit.h"

#include <atk/atk.h>
#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using oberflaeche::Klicken;

struct Sprachfall {
    const char* name;
    const char* locale;
    bool katalog;            // a catalogue of the program: its texts, else German
    bool ordnerDesDesktops;  // the documents folder from xdg-user-dirs
    // The toolkit's own words in the folder dialog; none: as its catalogue
    // gives them.
    std::vector<std::string> dialogknoepfe;
};

std::vector<Sprachfall> Sprachfaelle()
{
    std::vector<Sprachfall> faelle = {
        {"Deutsch", "de_DE.UTF-8", false, false, {"Abbrechen", "Öffnen"}},
        {"C", "C.UTF-8", false, false, {"Cancel", "Open"}},
        // A language that spurlix will not be translated into: German
        // texts, but the folder of the desktop, and the toolkit's words as
        // its catalogue has them (GTK 3's has none for the dialog).
        {"InterlinguaOhneKatalog", "ia_FR.UTF-8", false, true, {}},
    };
    for (const Uebersetzung& sprache : Uebersetzungen())
        faelle.push_back({sprache.name.c_str(), sprache.locale.c_str(), true, true, {}});
    return faelle;
}

class SprachTest : public FensterTest, public testing::WithParamInterface<Sprachfall> {
protected:
    SprachTest() : FensterTest(GetParam().locale) {}
};

// The layout as designed, its texts untranslated: as under C.
class Entwurf {
public:
    Entwurf()
    {
        const std::string vorher = std::setlocale(LC_MESSAGES, nullptr);
        std::setlocale(LC_MESSAGES, "C");
        layout_ = gtk_builder_new();
        gtk_builder_add_from_string(layout_, ressourcen::Layout.data(), ressourcen::Layout.size(), nullptr);
        std::setlocale(LC_MESSAGES, vorher.c_str());
    }
    ~Entwurf()
    {
        if (GObject* fenster = gtk_builder_get_object(layout_, "Formspurlix"))
            gtk_widget_destroy(GTK_WIDGET(fenster));
        g_object_unref(layout_);
    }
    Entwurf(const Entwurf&) = delete;
    Entwurf& operator=(const Entwurf&) = delete;

    GtkBuilder* Builder() const { return layout_; }

private:
    GtkBuilder* layout_;
};

std::string Beschriftung(GtkBuilder* layout, const char* name)
{
    GObject* objekt = gtk_builder_get_object(layout, name);
    if (GTK_IS_LABEL(objekt))
        return gtk_label_get_text(GTK_LABEL(objekt));
    return oberflaeche::KnopfText(GTK_BUTTON(objekt));
}

std::string Anleitung(GtkBuilder* layout)
{
    return layout::Text(GTK_TEXT_BUFFER(gtk_builder_get_object(layout, "HilfeText")));
}

// What the program writes to standard output and error, with `argumente`,
// in the test's locale and environment with `vorher`.
std::string Ausgabe(const std::string& vorher, const std::string& argumente)
{
    const std::string befehl = vorher + " '" SPURLIX_PROGRAMM "' " + argumente + " 2>&1";
    std::FILE* rohr = ::popen(befehl.c_str(), "r");
    if (!rohr)
        return "";
    std::string text;
    char puffer[4096];
    for (std::size_t n; (n = std::fread(puffer, 1, sizeof puffer, rohr)) > 0;)
        text.append(puffer, n);
    ::pclose(rohr);
    return text;
}

TEST_P(SprachTest, TexteUndOrdnerInDerSpracheDesBenutzers)
{
    const Sprachfall& fall = GetParam();
    ASSERT_EQ(sprache::KatalogGefunden(), fall.katalog) << "the catalogues of the build, in " << fall.locale;
    oberflaeche::Zeigen(form->Window());
    const Entwurf entwurf;

    // The captions, the help text and the window's title: the catalogue's
    // translation of the designed text.
    for (const char* name : {"CheckBoxSchreibung", "CheckBoxMitRechten", "CheckBoxAdministrator", "LabelSuchDatei",
                             "LabelSuchpfad", "LabelBefehlFIND", "ButtonHome", "ButtonDialogGesamtesSystem",
                             "ButtonDialogPfadsuche", "BitBtnStart", "ButtonAbbruch"})
        EXPECT_EQ(Beschriftung(form->Builder(), name), Katalog(Beschriftung(entwurf.Builder(), name))) << name;
    EXPECT_EQ(Anleitung(form->Builder()), Katalog(Anleitung(entwurf.Builder())));
    EXPECT_STREQ(gtk_window_get_title(form->Window()), "spurlix   (V. 0.5)");
    // A screen reader names each field as its label does.
    for (const auto& [feld, label] : {std::pair{&form->EditSuchDatei, "LabelSuchDatei"},
                                      {&form->EditSuchpfad, "LabelSuchpfad"},
                                      {&form->EditBefehl, "LabelBefehlFIND"}})
        EXPECT_EQ(atk_object_get_name(gtk_widget_get_accessible(feld->Widget())),
                  Katalog(Beschriftung(entwurf.Builder(), label)))
            << label;

    // The documents folder: in the field at the start, on its button, in
    // the button's message.
    const std::string ordner = fall.ordnerDesDesktops ? Desktopordner : "Dokumente";
    const std::string knopf = "/home/user/" + ordner;
    EXPECT_EQ(Beschriftung(form->Builder(), "ButtonHomeDokumente"), knopf);
    EXPECT_EQ(form->StatusBar.Text(), Katalog(meldung::Start));
    const std::string feld =
        fall.ordnerDesDesktops ? "'/home/nutzer/" + std::string(Desktopordner) + "/'" : "/home/nutzer/Dokumente/";
    EXPECT_EQ(form->EditSuchpfad.Text(), feld);
    EXPECT_EQ(form->EditBefehl.Text(), "find " + feld + " -iname ... -ls ");

    Klicken(form->ButtonHome.Widget());
    EXPECT_EQ(form->StatusBar.Text(), Katalog(meldung::Home));
    Klicken(form->ButtonHomeDokumente.Widget());
    EXPECT_EQ(form->EditSuchpfad.Text(), feld);
    const std::string dokumente = sprache::Einsetzen(Katalog(meldung::DokumenteMit), knopf);
    EXPECT_EQ(form->StatusBar.Text(), dokumente);

    // The folder dialog: its title is ours, its buttons are the toolkit's,
    // in the same locale.
    std::string titel;
    std::vector<std::string> knoepfe;
    oberflaeche::Dateiwahl([&](GtkDialog* dialog) {
        titel = gtk_window_get_title(GTK_WINDOW(dialog));
        for (GtkButton* knopf : oberflaeche::Knoepfe(dialog))
            knoepfe.push_back(oberflaeche::KnopfText(knopf));
        gtk_dialog_response(dialog, GTK_RESPONSE_CANCEL);
    });
    Klicken(form->ButtonDialogPfadsuche.Widget());
    EXPECT_EQ(titel, Katalog("Select Directory"));
    EXPECT_THAT(knoepfe, testing::UnorderedElementsAreArray(fall.dialogknoepfe.empty() ? toolkit::Dialogwoerter()
                                                                                       : fall.dialogknoepfe));
    EXPECT_EQ(form->StatusBar.Text(), dokumente);

    // The boxes: the program's own, and the default error box.
    oberflaeche::Dialog box;
    oberflaeche::Beantworten("OK", &box);
    form->EditSuchDatei.SetText("");
    Klicken(form->BitBtnStart.Widget());
    EXPECT_EQ(box.titel, Katalog("Information"));
    EXPECT_EQ(box.text, Katalog(meldung::Unvollstaendig));
    EXPECT_EQ(form->StatusBar.Text(), Katalog(meldung::Suchdatei));

    oberflaeche::Dialog fehler;
    const std::string ok = Katalog("error box button", "OK");
    oberflaeche::Beantworten(ok, &fehler);
    Application.ShowException("Probe");
    EXPECT_EQ(fehler.text, "Probe." + Katalog(meldung::FehlerboxZusatz));
    EXPECT_THAT(fehler.knoepfe, testing::UnorderedElementsAre(ok, Katalog("error box button", "Abort")));

    // The command line, and the line without a display: what the program
    // says under C, translated.
    const std::string deutsch = "LC_ALL=C.UTF-8 LANGUAGE= ";
    EXPECT_EQ(Ausgabe("", "--help"), Katalog(Ausgabe(deutsch, "--help")));
    EXPECT_EQ(Ausgabe("DISPLAY=", ""), Katalog(Ausgabe(deutsch + "DISPLAY=", "")));
}

// The documents folder where the desktop names none, and where it names
// the one that xdg-user-dirs made: in a run of its own, as GLib keeps what
// it once read of the desktop's folders for the rest of a run.
class XdgTest : public testing::TestWithParam<Sprachfall> {};

TEST_P(XdgTest, DokumenteWieSieXdgUserDirsNennt)
{
    BRAUCHT_PRIVATES_TMP();
    const Sprachfall& fall = GetParam();
    const Sprachumgebung umgebung(fall.locale);
    ASSERT_TRUE(umgebung.Gefunden()) << fall.locale << " is missing: setup/einrichten generates it";
    const std::string xdg = XdgDokumente();
    const std::string einstellungen = std::string(g_get_user_config_dir()) + "/user-dirs.dirs";
    std::string erwartet;
    // Without user-dirs.dirs, in a language with a catalogue the folder
    // that xdg-user-dirs would make, else the designed one; then with the
    // one that the first login in this language writes.
    for (const std::string& ordner : {fall.katalog ? xdg : "Dokumente", fall.ordnerDesDesktops ? xdg : "Dokumente"})
        erwartet += "[" + shell::Wort("/home/nutzer/" + ordner + "/") + "|" +
                    sprache::Einsetzen(Katalog(meldung::DokumenteMit), "/home/user/" + ordner) + "]\n";
    EXPECT_EXIT(
        {
            ::unlink(einstellungen.c_str());
            TFormspurlix* fenster = nullptr;
            Application.CreateForm(fenster);
            oberflaeche::Zeigen(fenster->Window());
            for (const bool mitXdg : {false, true}) {
                if (mitXdg)
                    XdgDokumente(einstellungen);
                Klicken(fenster->ButtonHomeDokumente.Widget());
                std::fprintf(stderr, "[%s|%s]\n", fenster->EditSuchpfad.Text().c_str(),
                             fenster->StatusBar.Text().c_str());
            }
            std::exit(0);
        },
        testing::ExitedWithCode(0), "^" + hilfen::Woertlich(erwartet) + "$");
}

INSTANTIATE_TEST_SUITE_P(Sprachen, SprachTest, testing::ValuesIn(Sprachfaelle()), hilfen::NachName);
INSTANTIATE_TEST_SUITE_P(Sprachen, XdgTest, testing::ValuesIn(Sprachfaelle()), hilfen::NachName);

}  // namespace
