// SPDX-License-Identifier: GPL-2.0-or-later
// The component layer under the main window: the edit fields' text buffer
// and change-event rule, the keyboard focus of a control that is disabled,
// the application's default error box, and the check that layout and
// handler methods match.
#include "Eingabepuffer.h"
#include "Fenster.h"
#include "Prozess.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

using Woerter = std::vector<std::string>;

TEST_F(FensterTest, SetTextLoestDenHandlerNurBeiEchterAenderungAus)
{
    form->Protokoll.clear();
    form->EditSuchDatei.SetText("...");
    EXPECT_TRUE(form->Protokoll.empty()) << "the same text again changes nothing";

    // The handler has run, with the new text in place, when SetText returns.
    std::string gesehen;
    const TNotifyEvent handler = form->EditSuchDatei.OnChange;
    form->EditSuchDatei.OnChange = [&](TObject* Sender) {
        gesehen = form->EditSuchDatei.Text();
        handler(Sender);
    };
    form->EditSuchDatei.SetText("*.odt");
    EXPECT_EQ(gesehen, "*.odt");
    EXPECT_EQ(form->Protokoll, (Woerter{"EditSuchDateiChange", ">EditBefehlChange"}));
    EXPECT_EQ(form->StatusBar.Text(), meldung::Suchdatei);
}

// The edit fields' buffer counts in characters and stores bytes: each step
// inserts or deletes by character position, with multi-byte characters on
// both sides and fewer characters taken than the text offers.
TEST(Eingabepuffer, FuegtEinUndLoeschtNachZeichenposition)
{
    GtkEntryBuffer* puffer = UnbegrenzterPufferNeu("Größe");
    struct Schritt {
        const char* was;
        std::function<void()> tun;
        std::string text;
    };
    const std::vector<Schritt> schritte = {
        {"Anfang", [] {}, "Größe"},
        {"ZweiVonDreiInDerMitte", [&] { gtk_entry_buffer_insert_text(puffer, 3, "€x€", 2); }, "Grö€xße"},
        {"AsciiAmAnfang", [&] { gtk_entry_buffer_insert_text(puffer, 0, ">", -1); }, ">Grö€xße"},
        {"AmEnde", [&] { gtk_entry_buffer_insert_text(puffer, 8, "ü", -1); }, ">Grö€xßeü"},
        {"HinterDemEnde", [&] { gtk_entry_buffer_insert_text(puffer, 99, "!", -1); }, ">Grö€xßeü!"},
        {"LoeschenInnen", [&] { gtk_entry_buffer_delete_text(puffer, 3, 3); }, ">Grßeü!"},
        {"LoeschenBisZumEnde", [&] { gtk_entry_buffer_delete_text(puffer, 5, -1); }, ">Grße"},
    };
    for (const Schritt& schritt : schritte) {
        schritt.tun();
        EXPECT_EQ(gtk_entry_buffer_get_text(puffer), schritt.text) << schritt.was;
        EXPECT_EQ(gtk_entry_buffer_get_bytes(puffer), schritt.text.size()) << schritt.was;
        EXPECT_EQ(gtk_entry_buffer_get_length(puffer), g_utf8_strlen(schritt.text.c_str(), -1)) << schritt.was;
    }
    g_object_unref(puffer);
}

// The toolkit's own entry buffer stops at 65 535 bytes; the fields take any
// text, and the command and the script get all of it.
TEST_F(FensterTest, EditFelderHaltenTexteJederLaenge)
{
    oberflaeche::Zeigen(form->Window());
    std::string name;
    while (name.size() < 100000)
        name += "Größe-€-";
    form->EditSuchDatei.SetText(name);
    ASSERT_EQ(form->EditSuchDatei.Text().size(), name.size());
    EXPECT_TRUE(hilfen::GleicherText(form->EditSuchDatei.Text(), name));

    // Typed at the end, and the last two characters taken back by keys.
    oberflaeche::Tippen(form->EditSuchDatei.Widget(), "x");
    ASSERT_EQ(form->EditSuchDatei.Text().size(), name.size() + 1);
    EXPECT_TRUE(hilfen::GleicherText(form->EditSuchDatei.Text(), name + "x"));
    EXPECT_TRUE(
        hilfen::GleicherText(form->EditBefehl.Text(), "find /home/nutzer/Dokumente/ -iname " + name + "x -ls "));
    oberflaeche::Taste(GDK_KEY_BackSpace);
    oberflaeche::Taste(GDK_KEY_BackSpace);
    name.pop_back();
    EXPECT_TRUE(hilfen::GleicherText(form->EditSuchDatei.Text(), name));
    const std::string befehl = "find /home/nutzer/Dokumente/ -iname " + name + " -ls ";
    EXPECT_EQ(form->EditBefehl.Text().size(), befehl.size());
    EXPECT_TRUE(hilfen::GleicherText(form->EditBefehl.Text(), befehl));
    EXPECT_EQ(form->StatusBar.Text(), meldung::Suchdatei);

    oberflaeche::Klicken(form->BitBtnStart.Widget());
    EXPECT_NE(hilfen::Lesen("/tmp/spurlix.sh").find("\n" + befehl + "\n"), std::string::npos)
        << "the script holds the whole command";
    oberflaeche::Leeren(form->EditSuchDatei.Widget());
    EXPECT_EQ(form->EditSuchDatei.Text(), "");
}

// A control that is disabled while it has the keyboard focus hands it on
// as Tab would: after "Ende / Abbruch", by click or by key, Tab goes on
// from there instead of starting again at the first control.
TEST_F(FensterTest, AbschaltenGibtDenFokusWeiterWieTab)
{
    oberflaeche::Zeigen(form->Window());
    const auto fokus = [](TControl& control) { return gtk_widget_has_focus(control.Widget()); };

    oberflaeche::Klicken(form->BitBtnStart.Widget());
    oberflaeche::Klicken(form->ButtonAbbruch.Widget());
    ASSERT_FALSE(form->ButtonAbbruch.Enabled());
    EXPECT_TRUE(fokus(form->CheckBoxMitRechten));
    oberflaeche::Taste(GDK_KEY_Tab);
    EXPECT_TRUE(fokus(form->ButtonDialogPfadsuche));

    oberflaeche::Klicken(form->BitBtnStart.Widget());
    oberflaeche::Fokussieren(form->EditSuchDatei.Widget());
    oberflaeche::Taste(GDK_KEY_Tab);
    ASSERT_TRUE(fokus(form->ButtonAbbruch));
    oberflaeche::Taste(GDK_KEY_space);
    EXPECT_EQ(form->StatusBar.Text(), meldung::Abbruch);
    EXPECT_TRUE(fokus(form->CheckBoxMitRechten));
    oberflaeche::Taste(GDK_KEY_Tab, GDK_SHIFT_MASK);
    EXPECT_TRUE(fokus(form->EditSuchDatei)) << "back past the disabled button";
}

TEST_F(FensterTest, FehlerAusEinemHandlerZeigtDieFehlerbox)
{
    oberflaeche::Zeigen(form->Window());
    const std::pair<const char*, const char*> meldungen[] = {
        {"Disk Full", "Disk Full."},
        {"Schon mit Punkt.", "Schon mit Punkt."},
        {"", "."},
    };
    for (const auto& [text, gezeigt] : meldungen) {
        oberflaeche::Dialog box;
        oberflaeche::Beantworten("OK", &box);
        bool weiter = false;
        Application.Dispatch([&, text = text] {
            throw EProcess(text);
            weiter = true;
        });
        EXPECT_FALSE(weiter) << "the rest of the handler is skipped";
        EXPECT_EQ(box.titel, "spurlix");
        EXPECT_EQ(box.text, gezeigt + meldung::FehlerboxZusatz);
        EXPECT_EQ(box.typ, GTK_MESSAGE_ERROR);
        EXPECT_THAT(box.knoepfe, testing::UnorderedElementsAre("OK", "Abort"));
        EXPECT_TRUE(box.modal);
    }
    EXPECT_TRUE(gtk_widget_get_visible(GTK_WIDGET(form->Window()))) << "the program goes on";
}

TEST_F(FensterTest, AbortInDerFehlerboxEndetMitStatusNull)
{
    oberflaeche::Zeigen(form->Window());
    EXPECT_EXIT(
        {
            oberflaeche::Zeigen(form->Window());
            oberflaeche::Beantworten("Abort");
            Application.Dispatch([] { throw EProcess("Failed to Fork process"); });
            std::exit(1);
        },
        testing::ExitedWithCode(0), "");
}

// ------------------------------------------------- layout and handlers

// A window with one button, of a layout and a table of handler methods of
// the test's own; the creation handler is called "Erzeugt".
class Probefenster : public TForm {
public:
    static inline std::string Layout;
    static inline Woerter Methoden;
    static inline Woerter Gerufen;

    Probefenster() : TForm(Layout, "Fenster", "Erzeugt"), Knopf(*this, "Knopf") {}

    TButton Knopf;

protected:
    TNotifyEvent Method(const std::string& name) override
    {
        for (const std::string& methode : Methoden)
            if (methode == name)
                return [name](TObject*) { Gerufen.push_back(name); };
        return {};
    }
    std::vector<std::string> MethodNames() const override { return Methoden; }
};

struct Verdrahtung {
    const char* name;
    const char* signal;  // the button's <signal> line, if any
    Woerter methoden;    // the window's table of methods
    const char* fehler;  // what start-up finds wrong, if anything
};

const Verdrahtung Verdrahtungen[] = {
    {"Passend", R"(<signal name="clicked" handler="KnopfClick"/>)", {"KnopfClick", "Erzeugt"}, nullptr},
    {"SignalZeileFehlt", "", {"KnopfClick", "Erzeugt"}, "no event calls the method KnopfClick"},
    {"MethodeFehlt", R"(<signal name="clicked" handler="KnopfClick"/>)", {"Erzeugt"}, "no method KnopfClick"},
    {"ErzeugungFehlt",
     R"(<signal name="clicked" handler="KnopfClick"/>)",
     {"KnopfClick"},
     "no method Erzeugt for the window's creation"},
    {"FalschesEreignis",
     R"(<signal name="enter" handler="KnopfClick"/>)",
     {"KnopfClick", "Erzeugt"},
     "Knopf has no event for the signal enter"},
};

class VerdrahtungTest : public testing::TestWithParam<Verdrahtung> {};

TEST_P(VerdrahtungTest, LayoutUndMethodenPassenInBeideRichtungen)
{
    const Verdrahtung& fall = GetParam();
    Probefenster::Layout = std::string(R"(<interface><object class="GtkWindow" id="Fenster"><child>)"
                                       R"(<object class="GtkButton" id="Knopf">)") +
                           fall.signal + "</object></child></object></interface>";
    Probefenster::Methoden = fall.methoden;
    Probefenster::Gerufen.clear();
    Probefenster* fenster = nullptr;
    if (!fall.fehler) {
        Application.CreateForm(fenster);
        EXPECT_EQ(Probefenster::Gerufen, Woerter{"Erzeugt"}) << "the creation handler ran";
        gtk_button_clicked(GTK_BUTTON(fenster->Knopf.Widget()));
        EXPECT_EQ(Probefenster::Gerufen, (Woerter{"Erzeugt", "KnopfClick"}));
    } else {
        try {
            Application.CreateForm(fenster);
            ADD_FAILURE() << "the window was built";
        } catch (const Exception& e) {
            EXPECT_EQ(e.what(), "The window layout cannot be wired: " + std::string(fall.fehler));
        }
        EXPECT_TRUE(Probefenster::Gerufen.empty()) << "no handler ran";
    }
    Application.ReleaseMainForm();
}

INSTANTIATE_TEST_SUITE_P(Faelle, VerdrahtungTest, testing::ValuesIn(Verdrahtungen), hilfen::NachName);

}  // namespace
