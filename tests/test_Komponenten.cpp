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
