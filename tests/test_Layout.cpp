// SPDX-License-Identifier: GPL-2.0-or-later
// The main window as it is laid out: places and sizes read from the real
// widgets, colours from a picture of the screen, the keyboard focus moved
// by real key presses. The same table for GTK 2 and GTK 3; where the two
// legitimately differ, the test says so with JeToolkit.
#include "Fenster.h"
#include "Layoutpruefung.h"
#include "Ressourcen.h"
#include "Sprache.h"
#include "Toolkit.h"
#include "XEigenschaft.h"

#include <gdk/gdkx.h>
#include <gmock/gmock.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <sstream>

namespace {

using oberflaeche::Ereignisse;
using oberflaeche::JeToolkit;
using oberflaeche::Taste;
using toolkit::Anforderung;
using toolkit::Schrift;
using toolkit::UnterDemZeiger;
using Woerter = std::vector<std::string>;
using namespace layout;

unsigned Helligkeit(unsigned farbe)
{
    return (farbe >> 16 & 0xFF) + (farbe >> 8 & 0xFF) + (farbe & 0xFF);
}

TEST_F(FensterTest, JedesSteuerelementLiegtWoEntworfen)
{
    oberflaeche::Zeigen(form->Window());
    int breite = 0;
    int hoehe = 0;
    gtk_window_get_size(form->Window(), &breite, &hoehe);
    EXPECT_EQ(breite, 810);
    EXPECT_EQ(hoehe, 479);
    PruefePlaetze(*form, {0, 0, 810, 479});

    // Centred on the screen; there is no window manager to add a frame.
    int x = 0;
    int y = 0;
    gdk_window_get_origin(gtk_widget_get_window(Fenster(*form)), &x, &y);
    Display* anzeige = gdk_x11_get_default_xdisplay();
    EXPECT_EQ(x, (DisplayWidth(anzeige, DefaultScreen(anzeige)) - 810) / 2);
    EXPECT_EQ(y, (DisplayHeight(anzeige, DefaultScreen(anzeige)) - 479) / 2);

    // GTK 2 gives the status bar a resize grip; GTK 3 has none, the window
    // manager's frame serves instead.
    GtkWidget* bar = Steuerelement(*form, "StatusBar");
    if (oberflaeche::Toolkit == 2) {
        const toolkit::Statusrahmen rahmen = toolkit::Rahmen(GTK_STATUSBAR(bar));
        EXPECT_TRUE(rahmen.griff);
        EXPECT_EQ(rahmen.bevel, GTK_SHADOW_IN) << "a lowered bevel";
    }
    // The text begins at the left of its panel.
    GList* meldung = gtk_container_get_children(GTK_CONTAINER(gtk_statusbar_get_message_area(GTK_STATUSBAR(bar))));
    ASSERT_EQ(g_list_length(meldung), 1u);
    ASSERT_TRUE(GTK_IS_LABEL(meldung->data));
    int textX = 0;
    gtk_label_get_layout_offsets(GTK_LABEL(meldung->data), &textX, nullptr);
    g_list_free(meldung);
    EXPECT_LE(textX - Bereich(Statuspanel(*form)).x, 4) << "left-aligned text";
}

TEST_F(FensterTest, NichtsUeberdecktNichtsUndNichtsIstAbgeschnitten)
{
    oberflaeche::Zeigen(form->Window());
    PruefeUeberdeckung(*form);
    PruefeTextplatz(*form);
}

TEST_F(FensterTest, GroesseAendernBewegtNurDieStatuszeile)
{
    oberflaeche::Zeigen(form->Window());
    // GTK 2 gives the window manager no minimum and no maximum size. GTK 3
    // always names a minimum, the least its contents need: here no more
    // than the status bar's height, so that the user can shrink the window
    // as far as on GTK 2.
    XSizeHints hinweise{};
    long gesetzt = 0;
    ASSERT_TRUE(XGetWMNormalHints(gdk_x11_get_default_xdisplay(), oberflaeche::XFensterVon(Fenster(*form)), &hinweise,
                                  &gesetzt));
    EXPECT_EQ(hinweise.flags & PMaxSize, 0);
    if (oberflaeche::Toolkit == 2) {
        EXPECT_EQ(hinweise.flags & PMinSize, 0);
    } else if (hinweise.flags & PMinSize) {
        EXPECT_LE(hinweise.min_width, 50);
        EXPECT_LE(hinweise.min_height, Anforderung(Steuerelement(*form, "StatusBar")).height);
    }

    for (const auto& [breite, hoehe] : {std::pair{1000, 700}, {300, 200}, {810, 479}}) {
        SCOPED_TRACE(std::to_string(breite) + " x " + std::to_string(hoehe));
        gtk_window_resize(form->Window(), breite, hoehe);
        ASSERT_TRUE(oberflaeche::WartenBis([&] {
            const GtkAllocation bereich = Bereich(Fenster(*form));
            return bereich.width == breite && bereich.height == hoehe;
        }));
        Ereignisse();
        PruefePlaetze(*form, {0, 0, breite, hoehe});
        // A new status message does not bring the old size back.
        form->StatusBar.SetText(std::to_string(breite));
        Ereignisse();
        EXPECT_EQ(Bereich(Fenster(*form)).width, breite);
    }

    Alle(Fenster(*form), [](GtkWidget* widget) {
        EXPECT_FALSE(GTK_IS_SCROLLBAR(widget) || GTK_IS_SCROLLED_WINDOW(widget)) << Name(widget) << ": no scroll bars";
    });
}

TEST_F(FensterTest, FarbenAufDemBildschirm)
{
    oberflaeche::Zeigen(form->Window());
    GtkWidget* box = Steuerelement(*form, "CheckBoxAdministrator");
    // Under the pointer a check box shows the panel's colour, too.
    oberflaeche::ZeigerBei(box, Bereich(box).width - 2, Bereich(box).height / 2);
    ASSERT_TRUE(oberflaeche::WartenBis([&] { return UnterDemZeiger(box); }));
    const GRef<GdkPixbuf> foto = Bildschirmfoto(Fenster(*form));
    GdkPixbuf* bild = foto.get();
    auto amPanel = [&](int x, int y) { return Farbe(bild, 18 + x, 8 + y); };
    auto imControl = [&](const char* name, int x, int y) {
        const Rechteck lage = Lage(Steuerelement(*form, name), Fenster(*form));
        return Farbe(bild, lage.x + x, lage.y + y);
    };

    // Money green in open spaces of the panel, and under the labels' and
    // check boxes' texts.
    for (const auto& [x, y] : {std::pair{8, 8}, {300, 140}, {430, 420}, {766, 430}})
        EXPECT_EQ(amPanel(x, y), Gruen) << "panel at " << x << ", " << y;
    for (const char* name : {"LabelSuchDatei", "LabelSuchpfad", "LabelBefehlFIND"})
        EXPECT_EQ(imControl(name, 0, 0), Gruen) << name << " paints no background";
    for (const char* name : {"CheckBoxSchreibung", "CheckBoxMitRechten", "CheckBoxAdministrator"})
        EXPECT_EQ(imControl(name, Bereich(Steuerelement(*form, name)).width - 2, 2), Gruen) << name;

    // Cream in the help text, below its last line.
    EXPECT_EQ(imControl("MemoAnleitung", 300, 318), Creme);

    // The raised bevel: one pixel, light at the top and left, dark at the
    // bottom and right.
    const unsigned gruen = Helligkeit(Gruen);
    for (const int x : {1, 388, 774}) {
        EXPECT_GT(Helligkeit(amPanel(x, 0)), gruen) << "top edge at " << x;
        EXPECT_LT(Helligkeit(amPanel(x, 439)), gruen) << "bottom edge at " << x;
    }
    for (const int y : {1, 220, 438}) {
        EXPECT_GT(Helligkeit(amPanel(0, y)), gruen) << "left edge at " << y;
        EXPECT_LT(Helligkeit(amPanel(775, y)), gruen) << "right edge at " << y;
    }
    EXPECT_EQ(amPanel(1, 1), Gruen);
    EXPECT_EQ(amPanel(774, 438), Gruen);
    EXPECT_NE(Farbe(bild, 17, 100), Gruen) << "nothing of the panel outside it";

    // The status bar's panel: a lowered bevel, dark at the top and left,
    // light at the bottom and right.
    const Rechteck status = Lage(Statuspanel(*form), Fenster(*form));
    auto imStatus = [&](int x, int y) { return Helligkeit(Farbe(bild, status.x + x, status.y + y)); };
    EXPECT_LT(imStatus(400, 0), imStatus(400, status.hoehe - 1)) << "top darker than bottom";
    EXPECT_LT(imStatus(0, status.hoehe / 2), imStatus(799, status.hoehe / 2)) << "left darker than right";
}

// The size in pixels at which `widget` draws the font `schrift`. GTK 2
// keeps a size in pixels as such; GTK 3 hands every size to Pango in
// points at the screen's density.
double Pixel(GtkWidget* widget, const PangoFontDescription* schrift)
{
    const double groesse = double(pango_font_description_get_size(schrift)) / PANGO_SCALE;
    if (pango_font_description_get_size_is_absolute(schrift))
        return groesse;
    return groesse * pango_cairo_context_get_resolution(gtk_widget_get_pango_context(widget)) / 72;
}

// The families that a font description names, in their order.
std::string Familien(const PangoFontDescription* schrift)
{
    std::string ergebnis;
    std::istringstream liste(pango_font_description_get_family(schrift));
    for (std::string familie; std::getline(liste, familie, ',');) {
        familie.erase(0, familie.find_first_not_of(' '));
        familie.erase(familie.find_last_not_of(' ') + 1);
        ergebnis += (ergebnis.empty() ? "" : ", ") + familie;
    }
    return ergebnis;
}

// Arial where it is installed; else the fonts with Arial's metrics, by
// name, also where fontconfig has no alias that maps Arial to them.
TEST_F(FensterTest, SchriftHatFestePixelgroesse)
{
    oberflaeche::Zeigen(form->Window());
    GtkWidget* panel = Steuerelement(*form, "PanelComputer");
    std::map<GtkWidget*, GtkRequisition> vorher;
    Alle(panel, [&](GtkWidget* widget) {
        if (widget == panel)
            return;
        PangoFontDescription* schrift = Schrift(widget);
        EXPECT_EQ(Familien(schrift), "Arial, Liberation Sans, Arimo") << Name(widget);
        EXPECT_DOUBLE_EQ(Pixel(widget, schrift), 13) << Name(widget);
        if (oberflaeche::Toolkit == 2) {
            EXPECT_TRUE(pango_font_description_get_size_is_absolute(schrift)) << Name(widget) << ": pixels";
        }
        pango_font_description_free(schrift);
        vorher[widget] = Anforderung(widget);
    });

    // At twice the screen density the status bar's font in points grows;
    // nothing on the panel changes its size.
    GtkWidget* bar = Steuerelement(*form, "StatusBar");
    const int statuszeile = Anforderung(bar).height;
    g_object_set(gtk_settings_get_default(), "gtk-xft-dpi", 192 * 1024, nullptr);
    oberflaeche::Zeichnen(Fenster(*form));
    EXPECT_GT(Anforderung(bar).height, statuszeile);
    Alle(panel, [&](GtkWidget* widget) {
        if (widget == panel)
            return;
        PangoFontDescription* schrift = Schrift(widget);
        EXPECT_DOUBLE_EQ(Pixel(widget, schrift), 13) << Name(widget);
        pango_font_description_free(schrift);
        const GtkRequisition jetzt = Anforderung(widget);
        EXPECT_EQ(jetzt.width, vorher[widget].width) << Name(widget);
        EXPECT_EQ(jetzt.height, vorher[widget].height) << Name(widget);
    });
    g_object_set(gtk_settings_get_default(), "gtk-xft-dpi", 96 * 1024, nullptr);
}

// ---------------------------------------------------------------- texts

TEST(Layout, TexteWieEntworfen)
{
    // The layout as stored, before start-up replaces some texts.
    GRef<GtkBuilder> layout = GRef<GtkBuilder>::Uebernehmen(gtk_builder_new());
    ASSERT_TRUE(
        gtk_builder_add_from_string(layout.get(), ressourcen::Layout.data(), ressourcen::Layout.size(), nullptr));
    const std::pair<const char*, const char*> texte[] = {
        {"CheckBoxSchreibung", "(-iname) unterscheide nicht zwischen Groß- und Kleinschreibung       "},
        {"CheckBoxMitRechten", "(-ls) gibt die Rechte vor jedem Treffer aus     "},
        {"CheckBoxAdministrator", "Suche mit administrativen Rechten     "},
        {"LabelSuchDatei", "Suchdatei:"},
        {"EditSuchDatei", "..."},
        {"LabelSuchpfad", "Suchpfad:"},
        {"EditSuchpfad", "/home/user/Dokumente"},
        {"ButtonHomeDokumente", "/home/user/Dokumente"},
        {"ButtonHome", "/home/user"},
        {"ButtonDialogGesamtesSystem", "gesamtes System"},
        {"ButtonDialogPfadsuche", "Dialog Pfadsuche"},
        {"LabelBefehlFIND", "Befehl:"},
        {"EditBefehl", "find /home/user/Dokumente -iname ... -ls"},
        {"BitBtnStart", "Start Suche"},
        {"ButtonAbbruch", "Ende / Abbruch"},
    };
    for (const auto& [name, text] : texte) {
        GObject* widget = gtk_builder_get_object(layout.get(), name);
        ASSERT_TRUE(widget) << name;
        std::string gezeigt;
        if (GTK_IS_ENTRY(widget))
            gezeigt = gtk_entry_get_text(GTK_ENTRY(widget));
        else if (GTK_IS_BUTTON(widget))
            gezeigt = gtk_button_get_label(GTK_BUTTON(widget));
        else if (GTK_IS_LABEL(widget))
            gezeigt = gtk_label_get_label(GTK_LABEL(widget));
        EXPECT_EQ(gezeigt, text) << name;
    }

    GObject* fenster = gtk_builder_get_object(layout.get(), "Formspurlix");
    ASSERT_TRUE(fenster && GTK_IS_WINDOW(fenster));
    EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(fenster)), "spurlix   (V. 0.5)");
    gtk_widget_destroy(GTK_WIDGET(fenster));
}

TEST_F(FensterTest, AnleitungHatSiebzehnFesteZeilen)
{
    GtkTextView* memo = GTK_TEXT_VIEW(Steuerelement(*form, "MemoAnleitung"));
    std::vector<std::string> zeilen;
    std::istringstream text(Text(gtk_text_view_get_buffer(memo)));
    for (std::string zeile; std::getline(text, zeile);)
        zeilen.push_back(zeile);
    ASSERT_EQ(zeilen.size(), 21u);
    const char* const fest[] = {
        " Das Programm ist eine stark vereinfachte GUI",
        " des komplexen Befehls \"find\".",
        " Es ist selbsterklärend und intuitiv bedienbar.",
        " Alle Eingabefelder sind editierbar und damit",
        " ist eine individuelle Anpassung des Befehls",
        " \"find\" möglich (auch ein anderer Befehl).",
        " Die Suchergebnisse werden im Terminal-Fenster",
        " dargestellt. Skript wird in /tmp angelegt.",
        " Beim Einsatz von Jokern (? und *) muss Suchdatei",
        " in \" ...\" stehen (wird vom Programm unterstützt).",
        " Beachte Statuszeile! Beachte längere Laufzeit! ",
        " Wichtig: .<xterm> muss installiert sein!",
        "               .Präziser Suchpfad kann die Suchzeit",
        "                erheblich verkürzen! ",
        "Hinweis: Bei der Suche außerhalb des eigenen",
        "              \"home\" sind administrative Rechte günstig.",
        "   ",
    };
    for (std::size_t i = 0; i < std::size(fest); ++i)
        EXPECT_EQ(zeilen[i], fest[i]) << "line " << i + 1;
    // A two-line dedication, an empty line and the credits.
    EXPECT_NE(zeilen[17], "");
    EXPECT_NE(zeilen[18], "");
    EXPECT_EQ(zeilen[19], "");
    EXPECT_NE(zeilen[20], "");
    EXPECT_EQ(gtk_text_view_get_wrap_mode(memo), GTK_WRAP_WORD);
}

// ------------------------------------------------- the window in each language

// The window in each language of po/LINGUAS, in the same fixed layout,
// with the documents folder that xdg-user-dirs names in that language.
class SprachLayoutTest : public FensterTest, public testing::WithParamInterface<Uebersetzung> {
protected:
    SprachLayoutTest() : FensterTest(GetParam().locale.c_str()) {}

    void SetUp() override
    {
        FensterTest::SetUp();
        if (HasFatalFailure())
            return;
        XdgDokumente(std::string(g_get_user_config_dir()) + "/user-dirs.dirs");
        Application.ReleaseMainForm();
        Application.CreateForm(form);
    }
};

GtkLabel* Statustext(TForm& form)
{
    GList* kinder = gtk_container_get_children(
        GTK_CONTAINER(gtk_statusbar_get_message_area(GTK_STATUSBAR(Steuerelement(form, "StatusBar")))));
    GtkLabel* text = GTK_IS_LABEL(kinder->data) ? GTK_LABEL(kinder->data) : nullptr;
    g_list_free(kinder);
    return text;
}

TEST_P(SprachLayoutTest, PasstInDasFesteLayout)
{
    oberflaeche::Zeigen(form->Window());
    ASSERT_TRUE(sprache::KatalogGefunden()) << "the catalogue of " << GetParam().name << " is in use";

    // Every control lies where it is designed, each label ends before its
    // field, the check boxes' captions end left of the help text, and every
    // caption and the help text have their room.
    PruefePlaetze(*form, {0, 0, 810, 479}, true);
    PruefeTexteGanz(*form, true);

    // Every status text that the catalogue translates fits the status line,
    // the documents folder's with the folder as its button names it. (What
    // it leaves German is as designed: the start of a search cut short.)
    GtkLabel* status = Statustext(*form);
    ASSERT_TRUE(status);
    for (const std::string* deutsch : meldung::Statustexte) {
        if (Katalog(*deutsch) == *deutsch)
            continue;
        const std::string text = sprache::Einsetzen(Katalog(*deutsch), form->ButtonHomeDokumente.Caption());
        form->StatusBar.SetText(text);
        oberflaeche::Zeichnen(Fenster(*form));
        EXPECT_FALSE(pango_layout_is_ellipsized(gtk_label_get_layout(status))) << text;
    }
}

INSTANTIATE_TEST_SUITE_P(Sprachen, SprachLayoutTest, testing::ValuesIn(Uebersetzungen()), hilfen::NachName);

std::string AusZwischenablage()
{
    gchar* text = gtk_clipboard_wait_for_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD));
    const std::string ergebnis = text ? text : "";
    g_free(text);
    return ergebnis;
}

TEST_F(FensterTest, AnleitungLaesstSichLesenUndKopierenAberNichtAendern)
{
    oberflaeche::Zeigen(form->Window());
    GtkWidget* memo = Steuerelement(*form, "MemoAnleitung");
    GtkTextBuffer* text = gtk_text_view_get_buffer(GTK_TEXT_VIEW(memo));
    const std::string vorher = Text(text);
    form->Protokoll.clear();

    // A click puts the caret where it lands.
    oberflaeche::KlickenBei(memo, 100, 100);
    ASSERT_TRUE(gtk_widget_has_focus(memo));
    GtkTextIter einfuege;
    gtk_text_buffer_get_iter_at_mark(text, &einfuege, gtk_text_buffer_get_insert(text));
    EXPECT_GT(gtk_text_iter_get_line(&einfuege), 0);
    EXPECT_TRUE(gtk_text_view_get_cursor_visible(GTK_TEXT_VIEW(memo)));

    gtk_clipboard_set_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD), "eingefügt", -1);
    oberflaeche::Tippen(memo, "abc 1");
    for (const unsigned taste : {GDK_KEY_Return, GDK_KEY_BackSpace, GDK_KEY_Delete, GDK_KEY_Tab})
        Taste(taste);
    gtk_widget_grab_focus(memo);
    Taste(GDK_KEY_v, GDK_CONTROL_MASK);
    Taste(GDK_KEY_x, GDK_CONTROL_MASK);
    EXPECT_EQ(Text(text), vorher) << "typing changes nothing";

    Taste(GDK_KEY_a, GDK_CONTROL_MASK);
    Taste(GDK_KEY_c, GDK_CONTROL_MASK);
    EXPECT_EQ(AusZwischenablage(), vorher) << "selecting and copying work";
    EXPECT_TRUE(form->Protokoll.empty());
    EXPECT_EQ(form->StatusBar.Text(), meldung::Start);
}

// -------------------------------------------------------------- keyboard

std::string Fokus(TForm& form)
{
    return Name(gtk_window_get_focus(form.Window()));
}

TEST_F(FensterTest, TabFolgtDerEntworfenenReihenfolge)
{
    oberflaeche::Zeigen(form->Window());
    EXPECT_EQ(Fokus(*form), "BitBtnStart") << "the first control has the focus at the start";

    const Woerter reihenfolge = {"BitBtnStart",
                                 "EditBefehl",
                                 "EditSuchpfad",
                                 "ButtonHome",
                                 "ButtonHomeDokumente",
                                 "CheckBoxSchreibung",
                                 "EditSuchDatei",
                                 "ButtonAbbruch",
                                 "CheckBoxMitRechten",
                                 "ButtonDialogPfadsuche",
                                 "MemoAnleitung",
                                 "CheckBoxAdministrator",
                                 "ButtonDialogGesamtesSystem"};
    for (const bool abbruch : {false, true}) {
        SCOPED_TRACE(abbruch ? "ButtonAbbruch enabled" : "ButtonAbbruch disabled");
        form->ButtonAbbruch.SetEnabled(abbruch);
        Woerter erwartet;
        for (const std::string& name : reihenfolge)
            if (abbruch || name != "ButtonAbbruch")
                erwartet.push_back(name);
        erwartet.push_back(erwartet.front());  // and round again

        for (const unsigned richtung : {0u, unsigned(GDK_SHIFT_MASK)}) {
            oberflaeche::Fokussieren(form->BitBtnStart.Widget());
            Woerter besucht{Fokus(*form)};
            for (std::size_t i = 1; i < erwartet.size(); ++i) {
                Taste(GDK_KEY_Tab, richtung);
                besucht.push_back(Fokus(*form));
            }
            EXPECT_EQ(besucht, erwartet) << (richtung ? "Shift+Tab" : "Tab");
            std::reverse(erwartet.begin(), erwartet.end());
        }
    }
}

TEST_F(FensterTest, KeinVorgabeknopfUndKeineKuerzel)
{
    oberflaeche::Zeigen(form->Window());
    form->Protokoll.clear();
    for (const Editfeld& feld : Editfelder) {
        oberflaeche::Fokussieren((form->*feld.feld).Widget());
        Taste(GDK_KEY_Return);
        Taste(GDK_KEY_KP_Enter);
        Taste(GDK_KEY_Escape);
    }
    oberflaeche::Fokussieren(form->EditSuchDatei.Widget());
    for (unsigned taste = GDK_KEY_a; taste <= GDK_KEY_z; ++taste)
        Taste(taste, GDK_MOD1_MASK);
    EXPECT_TRUE(form->Protokoll.empty()) << testing::PrintToString(form->Protokoll);
    EXPECT_EQ(form->EditSuchDatei.Text(), "...");
    EXPECT_TRUE(form->CheckBoxSchreibung.Checked());
    EXPECT_FALSE(form->CheckBoxAdministrator.Checked());
    EXPECT_TRUE(gtk_widget_get_visible(Fenster(*form)));
}

// ------------------------------------------------------------ check boxes

class LeerzeichenTest : public FensterTest, public testing::WithParamInterface<const char*> {};

TEST_P(LeerzeichenTest, KlickInDieLeerzeichenHinterDemTextSchaltetUm)
{
    oberflaeche::Zeigen(form->Window());
    GtkWidget* box = Steuerelement(*form, GetParam());
    GtkLabel* text = GTK_LABEL(gtk_bin_get_child(GTK_BIN(box)));
    // Where the visible text ends and where the caption with its blanks
    // ends, from the left of the check box.
    PangoRectangle tinte;
    PangoRectangle logisch;
    pango_layout_get_pixel_extents(gtk_label_get_layout(text), &tinte, &logisch);
    int layoutX = 0;
    int layoutY = 0;
    gtk_label_get_layout_offsets(text, &layoutX, &layoutY);
    layoutX -= Bereich(box).x;
    const int textEnde = layoutX + tinte.x + tinte.width;
    const int leerEnde = layoutX + logisch.x + logisch.width;
    ASSERT_GT(leerEnde - textEnde, 10) << "the trailing blanks take room";
    ASSERT_LE(leerEnde, Bereich(box).width);

    const bool vorher = gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(box));
    form->Protokoll.clear();
    for (const bool erwartet : {!vorher, vorher}) {
        oberflaeche::KlickenBei(box, (textEnde + leerEnde) / 2, Bereich(box).height / 2);
        EXPECT_EQ(gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(box)), erwartet);
    }
    EXPECT_EQ(form->Protokoll.size(), 2u * 2) << "the handler ran for each click, with Befehl nested";
}

INSTANTIATE_TEST_SUITE_P(Kaestchen, LeerzeichenTest,
                         testing::Values("CheckBoxSchreibung", "CheckBoxMitRechten", "CheckBoxAdministrator"));

// ------------------------------------------------------------- tool tips

TEST_F(FensterTest, TooltipsSindEingeschaltetAberKeinerErscheint)
{
    oberflaeche::Zeigen(form->Window());
    EXPECT_TRUE(gtk_widget_get_has_tooltip(Fenster(*form)));
    EXPECT_TRUE(gtk_widget_get_has_tooltip(form->CheckBoxAdministrator.Widget()));

    // What the toolkit asks before it shows a tip: no widget has one.
    GtkTooltip* tipp = GTK_TOOLTIP(g_object_new(GTK_TYPE_TOOLTIP, nullptr));
    int gefragt = 0;
    Alle(Fenster(*form), [&](GtkWidget* widget) {
        gchar* tipptext = gtk_widget_get_tooltip_text(widget);
        EXPECT_EQ(std::string(tipptext ? tipptext : ""), "") << Name(widget);
        g_free(tipptext);
        if (!gtk_widget_get_has_tooltip(widget))
            return;
        ++gefragt;
        gboolean zeigen = TRUE;
        g_signal_emit_by_name(widget, "query-tooltip", 5, 5, FALSE, tipp, &zeigen);
        EXPECT_FALSE(zeigen) << Name(widget);
    });
    EXPECT_GE(gefragt, 2);
    g_object_unref(tipp);
}

// ------------------------------------------------------------------ icon

TEST_F(FensterTest, SymbolKommtAusDerIcoDatei)
{
    GError* fehler = nullptr;
    const GRef<GdkPixbuf> datei =
        GRef<GdkPixbuf>::Uebernehmen(gdk_pixbuf_new_from_file(SPURLIX_QUELLEN "/resources/spurlix.ico", &fehler));
    ASSERT_TRUE(datei) << fehler->message;
    ASSERT_EQ(gdk_pixbuf_get_width(datei.get()), 32);
    ASSERT_EQ(gdk_pixbuf_get_height(datei.get()), 32);
    // 16 colours of the standard palette, none of them transparent.
    const std::set<unsigned> palette = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
                                        0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    const bool alpha = gdk_pixbuf_get_has_alpha(datei.get());
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            EXPECT_EQ(palette.count(Farbe(datei.get(), x, y)), 1u) << x << ", " << y;
            if (alpha) {
                EXPECT_EQ(gdk_pixbuf_get_pixels(datei.get())[y * gdk_pixbuf_get_rowstride(datei.get()) + x * 4 + 3],
                          255);
            }
        }

    // The application's icon, loaded once at the start; the window has
    // none of its own and shows it.
    GList* standard = gtk_window_get_default_icon_list();
    ASSERT_EQ(g_list_length(standard), 1u);
    GdkPixbuf* symbol = GDK_PIXBUF(standard->data);
    g_list_free(standard);
    ASSERT_EQ(gdk_pixbuf_get_width(symbol), 32);
    ASSERT_EQ(gdk_pixbuf_get_height(symbol), 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            ASSERT_EQ(Farbe(symbol, x, y), Farbe(datei.get(), x, y)) << "the application's icon at " << x << ", " << y;
    EXPECT_EQ(gtk_window_get_icon(form->Window()), nullptr);

    // The window manager is told: 32 x 32 pixels, those of the file.
    oberflaeche::Zeigen(form->Window());
    const std::vector<unsigned long> werte = xeigenschaft::Zahlen(
        gdk_x11_get_default_xdisplay(), oberflaeche::XFensterVon(Fenster(*form)), "_NET_WM_ICON", 2 + 32 * 32 + 1);
    ASSERT_EQ(werte.size(), 2u + 32 * 32) << "one size only";
    EXPECT_EQ(werte[0], 32u);
    EXPECT_EQ(werte[1], 32u);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            EXPECT_EQ(werte[2 + y * 32 + x] & 0xFFFFFFFF, 0xFF000000 | Farbe(datei.get(), x, y)) << x << ", " << y;
}

}  // namespace
