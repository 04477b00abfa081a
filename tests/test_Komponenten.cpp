// The component layer under the main window: the edit fields' text buffer
// and change-event rule, the keyboard focus of a control that is disabled,
// and the application's default error box.
#include "Eingabepuffer.h"
#include "Fenster.h"
#include "Prozess.h"

#include <gmock/gmock.h>
#include <gtkmm/window.h>
#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>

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
    EXPECT_EQ(form->StatusBar.Text(), "Suchdatei geändert.");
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
        {"start", [] {}, "Größe"},
        {"two of three in the middle", [&] { gtk_entry_buffer_insert_text(puffer, 3, "€x€", 2); }, "Grö€xße"},
        {"ASCII at the start", [&] { gtk_entry_buffer_insert_text(puffer, 0, ">", -1); }, ">Grö€xße"},
        {"at the end", [&] { gtk_entry_buffer_insert_text(puffer, 8, "ü", -1); }, ">Grö€xßeü"},
        {"beyond the end", [&] { gtk_entry_buffer_insert_text(puffer, 99, "!", -1); }, ">Grö€xßeü!"},
        {"delete inside", [&] { gtk_entry_buffer_delete_text(puffer, 3, 3); }, ">Grßeü!"},
        {"delete to the end", [&] { gtk_entry_buffer_delete_text(puffer, 5, -1); }, ">Grße"},
    };
    for (const Schritt& schritt : schritte) {
        schritt.tun();
        EXPECT_EQ(gtk_entry_buffer_get_text(puffer), schritt.text) << schritt.was;
        EXPECT_EQ(gtk_entry_buffer_get_bytes(puffer), schritt.text.size()) << schritt.was;
        EXPECT_EQ(gtk_entry_buffer_get_length(puffer), g_utf8_strlen(schritt.text.c_str(), -1)) << schritt.was;
    }
    g_object_unref(puffer);
}

// GTK 2's own entry buffer stops at 65 535 bytes; the fields take any text,
// and the command and the script get all of it.
TEST_F(FensterTest, EditFelderHaltenTexteJederLaenge)
{
    oberflaeche::Zeigen(form->Window());
    std::string name;
    while (name.size() < 100000)
        name += "Größe-€-";
    form->EditSuchDatei.SetText(name);
    ASSERT_EQ(form->EditSuchDatei.Text().size(), name.size());
    EXPECT_TRUE(form->EditSuchDatei.Text() == name);

    // Typed at the end, and the last two characters taken back by keys.
    oberflaeche::Tippen(form->EditSuchDatei.Widget(), "x");
    ASSERT_EQ(form->EditSuchDatei.Text().size(), name.size() + 1);
    EXPECT_TRUE(form->EditSuchDatei.Text() == name + "x");
    EXPECT_TRUE(form->EditBefehl.Text() == "find /home/nutzer/Dokumente/ -iname " + name + "x -ls ");
    oberflaeche::Taste(GDK_BackSpace);
    oberflaeche::Taste(GDK_BackSpace);
    name.pop_back();
    EXPECT_TRUE(form->EditSuchDatei.Text() == name)
        << form->EditSuchDatei.Text().size() << " bytes instead of " << name.size();
    const std::string befehl = "find /home/nutzer/Dokumente/ -iname " + name + " -ls ";
    EXPECT_EQ(form->EditBefehl.Text().size(), befehl.size());
    EXPECT_TRUE(form->EditBefehl.Text() == befehl);
    EXPECT_EQ(form->StatusBar.Text(), "Suchdatei geändert.");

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
    const auto fokus = [](TControl& control) { return control.Widget().has_focus(); };

    oberflaeche::Klicken(form->BitBtnStart.Widget());
    oberflaeche::Klicken(form->ButtonAbbruch.Widget());
    ASSERT_FALSE(form->ButtonAbbruch.Enabled());
    EXPECT_TRUE(fokus(form->CheckBoxMitRechten));
    oberflaeche::Taste(GDK_Tab);
    EXPECT_TRUE(fokus(form->ButtonDialogPfadsuche));

    oberflaeche::Klicken(form->BitBtnStart.Widget());
    oberflaeche::Fokussieren(form->EditSuchDatei.Widget());
    oberflaeche::Taste(GDK_Tab);
    ASSERT_TRUE(fokus(form->ButtonAbbruch));
    oberflaeche::Taste(GDK_space);
    EXPECT_EQ(form->StatusBar.Text(), "Ende / Abbruch angefordert.");
    EXPECT_TRUE(fokus(form->CheckBoxMitRechten));
    oberflaeche::Taste(GDK_Tab, GDK_SHIFT_MASK);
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
    for (const auto& [meldung, gezeigt] : meldungen) {
        oberflaeche::Dialog box;
        oberflaeche::Beantworten("OK", &box);
        bool weiter = false;
        Application.Dispatch([&, meldung = meldung] {
            throw EProcess(meldung);
            weiter = true;
        });
        EXPECT_FALSE(weiter) << "the rest of the handler is skipped";
        EXPECT_EQ(box.titel, "spurlix");
        EXPECT_EQ(box.text, std::string(gezeigt) +
                                "\n\nPress OK to ignore and risk data corruption.\nPress Abort to kill the program.");
        EXPECT_EQ(box.typ, Gtk::MESSAGE_ERROR);
        EXPECT_THAT(box.knoepfe, testing::UnorderedElementsAre("OK", "Abort"));
        EXPECT_TRUE(box.modal);
    }
    EXPECT_TRUE(form->Window().get_visible()) << "the program goes on";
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

}  // namespace
