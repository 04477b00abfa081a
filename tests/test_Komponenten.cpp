// The component layer under the main window: the change-event rule of the
// edit fields and the application's default error box.
#include "Fenster.h"
#include "Prozess.h"

#include <gmock/gmock.h>
#include <gtkmm/window.h>
#include <gdk/gdkkeysyms.h>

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
