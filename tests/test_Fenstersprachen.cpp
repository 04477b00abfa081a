// SPDX-License-Identifier: GPL-2.0-or-later
// The window and the command line in the user's language: German under
// German locales, under C and in a language without a catalogue, English
// under English ones; the documents folder as the desktop names it under
// any language but German.
#include "Fenster.h"
#include "Sprache.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <vector>

namespace {

using oberflaeche::Klicken;

struct Sprachfall {
    const char* name;
    const char* locale;
    bool englisch;                           // the texts in English, else in German
    bool ordnerDesDesktops;                  // the documents folder from xdg-user-dirs
    std::vector<std::string> dialogknoepfe;  // the toolkit's own words
};

const Sprachfall Sprachfaelle[] = {
    {"Deutsch", "de_DE.UTF-8", false, false, {"Abbrechen", "Öffnen"}},
    {"C", "C.UTF-8", false, false, {"Cancel", "Open"}},
    {"AmerikanischesEnglisch", "en_US.UTF-8", true, true, {"Cancel", "Open"}},
    {"BritischesEnglisch", "en_GB.UTF-8", true, true, {"Cancel", "Open"}},
    // No catalogue: German texts, but the folder of the desktop, and the
    // toolkit speaks French.
    {"FranzoesischOhneKatalog", "fr_FR.UTF-8", false, true, {"Annuler", "Ouvrir"}},
};

class SprachTest : public FensterTest, public testing::WithParamInterface<Sprachfall> {
protected:
    SprachTest() : FensterTest(GetParam().locale) {}

    // German or English, as the case wants it.
    std::string Text(const std::string& deutsch, const std::string& englisch) const
    {
        return GetParam().englisch ? englisch : deutsch;
    }
};

std::string Beschriftung(TForm& form, const char* name)
{
    GObject* objekt = gtk_builder_get_object(form.Builder(), name);
    if (GTK_IS_LABEL(objekt))
        return gtk_label_get_text(GTK_LABEL(objekt));
    return oberflaeche::KnopfText(GTK_BUTTON(objekt));
}

std::string ErsteZeile(TForm& form)
{
    GtkTextBuffer* puffer =
        gtk_text_view_get_buffer(GTK_TEXT_VIEW(gtk_builder_get_object(form.Builder(), "MemoAnleitung")));
    GtkTextIter anfang;
    GtkTextIter ende;
    gtk_text_buffer_get_iter_at_line(puffer, &anfang, 0);
    gtk_text_buffer_get_iter_at_line(puffer, &ende, 1);
    gchar* text = gtk_text_buffer_get_text(puffer, &anfang, &ende, TRUE);
    const std::string zeile = text;
    g_free(text);
    return zeile;
}

// The first line that the program writes to standard output and error,
// with `argumente`, in the test's locale and environment with `vorher`.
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
    return text.substr(0, text.find('\n'));
}

TEST_P(SprachTest, TexteUndOrdnerInDerSpracheDesBenutzers)
{
    const Sprachfall& fall = GetParam();
    oberflaeche::Zeigen(form->Window());

    // The captions, the help text and the window's title.
    const struct {
        const char* name;
        const char* deutsch;
        const char* englisch;
    } beschriftungen[] = {
        {"CheckBoxSchreibung", "(-iname) unterscheide nicht zwischen Groß- und Kleinschreibung       ",
         "(-iname) do not tell upper and lower case apart       "},
        {"CheckBoxMitRechten", "(-ls) gibt die Rechte vor jedem Treffer aus     ",
         "(-ls) lists the permissions of each match     "},
        {"CheckBoxAdministrator", "Suche mit administrativen Rechten     ", "Search with administrator rights     "},
        {"LabelSuchDatei", "Suchdatei:", "File:"},
        {"LabelSuchpfad", "Suchpfad:", "Path:"},
        {"LabelBefehlFIND", "Befehl:", "Command:"},
        {"ButtonHome", "/home/user", "/home/user"},
        {"ButtonDialogGesamtesSystem", "gesamtes System", "whole system"},
        {"ButtonDialogPfadsuche", "Dialog Pfadsuche", "Choose a folder"},
        {"BitBtnStart", "Start Suche", "Search"},
        {"ButtonAbbruch", "Ende / Abbruch", "Stop / Cancel"},
    };
    for (const auto& b : beschriftungen)
        EXPECT_EQ(Beschriftung(*form, b.name), Text(b.deutsch, b.englisch)) << b.name;
    EXPECT_EQ(ErsteZeile(*form),
              Text(" Das Programm ist eine stark vereinfachte GUI\n", " The program is a much simplified GUI\n"));
    EXPECT_STREQ(gtk_window_get_title(form->Window()), "spurlix   (V. 0.5)");

    // The documents folder: in the field at the start, on its button, in
    // the button's message.
    const std::string ordner = fall.ordnerDesDesktops ? Desktopordner : "Dokumente";
    const std::string knopf = "/home/user/" + ordner;
    EXPECT_EQ(Beschriftung(*form, "ButtonHomeDokumente"), knopf);
    EXPECT_EQ(form->StatusBar.Text(), Text(meldung::Start, meldung::englisch::Start));
    const std::string feld =
        fall.ordnerDesDesktops ? "'/home/nutzer/" + std::string(Desktopordner) + "/'" : "/home/nutzer/Dokumente/";
    EXPECT_EQ(form->EditSuchpfad.Text(), feld);
    EXPECT_EQ(form->EditBefehl.Text(), "find " + feld + " -iname ... -ls ");

    Klicken(form->ButtonHome.Widget());
    EXPECT_EQ(form->StatusBar.Text(), Text(meldung::Home, meldung::englisch::Home));
    Klicken(form->ButtonHomeDokumente.Widget());
    EXPECT_EQ(form->EditSuchpfad.Text(), feld);
    std::string deutsch = meldung::Dokumente;
    deutsch.replace(deutsch.find("/home/user/Dokumente"), 20, knopf);
    EXPECT_EQ(form->StatusBar.Text(), Text(deutsch, sprache::Einsetzen(meldung::englisch::Dokumente, knopf)));

    // The folder dialog: its title is ours (English so far, like the error
    // box's words), its buttons are the toolkit's, in the same locale.
    std::string titel;
    std::vector<std::string> knoepfe;
    oberflaeche::Dateiwahl([&](GtkDialog* dialog) {
        titel = gtk_window_get_title(GTK_WINDOW(dialog));
        for (GtkButton* knopf : oberflaeche::Knoepfe(dialog))
            knoepfe.push_back(oberflaeche::KnopfText(knopf));
        gtk_dialog_response(dialog, GTK_RESPONSE_CANCEL);
    });
    Klicken(form->ButtonDialogPfadsuche.Widget());
    EXPECT_EQ(titel, "Select Directory");
    EXPECT_THAT(knoepfe, testing::UnorderedElementsAreArray(fall.dialogknoepfe));
    EXPECT_EQ(form->StatusBar.Text(), Text(deutsch, sprache::Einsetzen(meldung::englisch::Dokumente, knopf)));

    // The boxes: the program's own, and the default error box, which
    // speaks English in every language so far.
    oberflaeche::Dialog box;
    oberflaeche::Beantworten("OK", &box);
    form->EditSuchDatei.SetText("");
    Klicken(form->BitBtnStart.Widget());
    EXPECT_EQ(box.titel, Text("Information", "Information"));
    EXPECT_EQ(box.text, Text(meldung::Unvollstaendig, meldung::englisch::Unvollstaendig));
    EXPECT_EQ(form->StatusBar.Text(), Text(meldung::Suchdatei, "File name changed."));

    oberflaeche::Dialog fehler;
    oberflaeche::Beantworten("OK", &fehler);
    Application.ShowException("Probe");
    EXPECT_EQ(fehler.text, "Probe." + meldung::FehlerboxZusatz);
    EXPECT_THAT(fehler.knoepfe, testing::UnorderedElementsAre("OK", "Abort"));

    // The command line, and the line without a display.
    EXPECT_EQ(Ausgabe("", "--help"),
              Text("Aufruf: spurlix [--help | --version]", "Usage: spurlix [--help | --version]"));
    EXPECT_EQ(Ausgabe("DISPLAY=", ""),
              Text("spurlix: Keine grafische Anzeige gefunden (DISPLAY ist nicht gesetzt oder nicht erreichbar).",
                   "spurlix: no graphical display found (DISPLAY is not set or cannot be reached)."));
}

INSTANTIATE_TEST_SUITE_P(Sprachen, SprachTest, testing::ValuesIn(Sprachfaelle), hilfen::NachName);

}  // namespace
