// The main window as it is laid out: places and sizes read from the real
// widgets, colours from a picture of the screen, the keyboard focus moved
// by real key presses.
#include "Fenster.h"
#include "Ressourcen.h"

#include <gmock/gmock.h>
#include <gdkmm/pixbuf.h>
#include <gtkmm/builder.h>
#include <gtkmm/button.h>
#include <gtkmm/checkbutton.h>
#include <gtkmm/clipboard.h>
#include <gtkmm/entry.h>
#include <gtkmm/label.h>
#include <gtkmm/settings.h>
#include <gtkmm/statusbar.h>
#include <gtkmm/textview.h>
#include <gtkmm/window.h>
#include <gdk/gdkkeysyms.h>
#include <gdk/gdkx.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>

namespace {

using oberflaeche::Ereignisse;
using oberflaeche::Taste;
using Woerter = std::vector<std::string>;

Gtk::Widget& Steuerelement(TForm& form, const char* name)
{
    Gtk::Widget* widget = nullptr;
    form.Builder()->get_widget(name, widget);
    if (!widget)
        throw std::runtime_error(std::string("no widget ") + name);
    return *widget;
}

std::string Name(const Gtk::Widget* widget)
{
    const char* name = widget ? gtk_buildable_get_name(GTK_BUILDABLE(widget->gobj())) : nullptr;
    return name ? name : "(keiner)";
}

// A widget's place and size, measured from the top left corner of `bezug`.
struct Rechteck {
    int x, y, breite, hoehe;
    bool operator==(const Rechteck&) const = default;
};

void PrintTo(const Rechteck& r, std::ostream* aus)
{
    *aus << r.x << ", " << r.y << ", " << r.breite << " x " << r.hoehe;
}

Rechteck Lage(Gtk::Widget& widget, Gtk::Widget& bezug)
{
    int x = 0;
    int y = 0;
    widget.translate_coordinates(bezug, 0, 0, x, y);
    return {x, y, widget.get_allocation().get_width(), widget.get_allocation().get_height()};
}

// Every widget under `wurzel`, `wurzel` included.
void Alle(Gtk::Widget& wurzel, const std::function<void(Gtk::Widget&)>& tun)
{
    tun(wurzel);
    if (auto* behaelter = dynamic_cast<Gtk::Container*>(&wurzel))
        for (Gtk::Widget* kind : behaelter->get_children())
            Alle(*kind, tun);
}

// What the window shows on the screen right now.
Glib::RefPtr<Gdk::Pixbuf> Bildschirmfoto(Gtk::Window& fenster)
{
    gdk_window_process_all_updates();
    Ereignisse();
    XSync(gdk_x11_get_default_xdisplay(), False);
    int breite = 0;
    int hoehe = 0;
    fenster.get_window()->get_size(breite, hoehe);
    return Glib::wrap(
        gdk_pixbuf_get_from_drawable(nullptr, fenster.get_window()->gobj(), nullptr, 0, 0, 0, 0, breite, hoehe));
}

// The colour at `x`, `y` as 0xRRGGBB.
unsigned Farbe(const Glib::RefPtr<Gdk::Pixbuf>& bild, int x, int y)
{
    const guint8* p = bild->get_pixels() + y * bild->get_rowstride() + x * bild->get_n_channels();
    return unsigned(p[0]) << 16 | unsigned(p[1]) << 8 | p[2];
}

unsigned Helligkeit(unsigned farbe)
{
    return (farbe >> 16 & 0xFF) + (farbe >> 8 & 0xFF) + (farbe & 0xFF);
}

constexpr unsigned Gruen = 0xC0DCC0;
constexpr unsigned Creme = 0xFFFBF0;

// The controls on the panel as designed; a height of 0 follows the font.
struct Platz {
    const char* name;
    Rechteck rechteck;
};

const Platz Plaetze[] = {
    {"CheckBoxSchreibung", {16, 16, 427, 0}},
    {"MemoAnleitung", {440, 24, 320, 321}},
    {"CheckBoxMitRechten", {16, 48, 284, 0}},
    {"CheckBoxAdministrator", {16, 80, 249, 0}},
    {"LabelSuchDatei", {16, 184, 62, 0}},
    {"EditSuchDatei", {88, 184, 336, 0}},
    {"LabelSuchpfad", {16, 232, 59, 0}},
    {"EditSuchpfad", {88, 232, 336, 0}},
    {"ButtonHomeDokumente", {88, 272, 160, 25}},
    {"ButtonHome", {264, 272, 160, 25}},
    {"ButtonDialogGesamtesSystem", {88, 312, 160, 25}},
    {"ButtonDialogPfadsuche", {264, 312, 160, 25}},
    {"LabelBefehlFIND", {16, 352, 41, 0}},
    {"EditBefehl", {88, 352, 672, 0}},
    {"BitBtnStart", {88, 400, 80, 25}},
    {"ButtonAbbruch", {648, 400, 112, 25}},
};

// Every control where it is designed, on the panel that lies where it is
// designed; `fenster` is the window's client area.
void PruefePlaetze(TForm& form, const Rechteck& fenster)
{
    Gtk::Widget& panel = Steuerelement(form, "PanelComputer");
    EXPECT_EQ(Lage(panel, form.Window()), (Rechteck{18, 8, 776, 440}));
    for (const Platz& platz : Plaetze) {
        Gtk::Widget& control = Steuerelement(form, platz.name);
        const Rechteck lage = Lage(control, panel);
        Rechteck erwartet = platz.rechteck;
        if (erwartet.hoehe == 0) {
            erwartet.hoehe = control.size_request().height;
            EXPECT_GE(erwartet.hoehe, 13) << platz.name << ": at least as high as the font";
        }
        EXPECT_EQ(lage, erwartet) << platz.name;
    }

    // The status bar lies along the bottom edge, across the full width,
    // with its one panel 800 wide.
    auto& bar = static_cast<Gtk::Statusbar&>(Steuerelement(form, "StatusBar"));
    const int hoehe = bar.size_request().height;
    EXPECT_EQ(Lage(bar, form.Window()), (Rechteck{0, fenster.hoehe - hoehe, fenster.breite, hoehe}));
    Gtk::Widget& statuspanel = *bar.get_message_area()->get_parent();
    EXPECT_EQ(Lage(statuspanel, bar), (Rechteck{0, 0, 800, hoehe}));
}

TEST_F(FensterTest, JedesSteuerelementLiegtWoEntworfen)
{
    oberflaeche::Zeigen(form->Window());
    int breite = 0;
    int hoehe = 0;
    form->Window().get_size(breite, hoehe);
    EXPECT_EQ(breite, 810);
    EXPECT_EQ(hoehe, 479);
    PruefePlaetze(*form, {0, 0, 810, 479});

    // Centred on the screen; there is no window manager to add a frame.
    int x = 0;
    int y = 0;
    form->Window().get_window()->get_origin(x, y);
    const Glib::RefPtr<Gdk::Screen> bildschirm = form->Window().get_screen();
    EXPECT_EQ(x, (bildschirm->get_width() - 810) / 2);
    EXPECT_EQ(y, (bildschirm->get_height() - 479) / 2);

    auto& bar = static_cast<Gtk::Statusbar&>(Steuerelement(*form, "StatusBar"));
    EXPECT_TRUE(bar.get_has_resize_grip());
    GtkShadowType bevel = GTK_SHADOW_NONE;
    gtk_widget_style_get(GTK_WIDGET(bar.gobj()), "shadow-type", &bevel, nullptr);
    EXPECT_EQ(bevel, GTK_SHADOW_IN) << "a lowered bevel";
    const std::vector<Gtk::Widget*> meldung = static_cast<Gtk::Container*>(bar.get_message_area())->get_children();
    ASSERT_EQ(meldung.size(), 1u);
    float xalign = 1;
    float yalign = 0;
    static_cast<Gtk::Misc&>(*meldung.front()).get_alignment(xalign, yalign);
    EXPECT_EQ(xalign, 0) << "left-aligned text";
}

TEST_F(FensterTest, GroesseAendernBewegtNurDieStatuszeile)
{
    oberflaeche::Zeigen(form->Window());
    // The window manager gets no minimum and no maximum size.
    XSizeHints hinweise{};
    long gesetzt = 0;
    ASSERT_TRUE(XGetWMNormalHints(gdk_x11_get_default_xdisplay(), GDK_WINDOW_XID(form->Window().get_window()->gobj()),
                                  &hinweise, &gesetzt));
    EXPECT_EQ(hinweise.flags & (PMinSize | PMaxSize), 0);

    for (const auto& [breite, hoehe] : {std::pair{1000, 700}, {300, 200}, {810, 479}}) {
        SCOPED_TRACE(std::to_string(breite) + " x " + std::to_string(hoehe));
        form->Window().resize(breite, hoehe);
        ASSERT_TRUE(oberflaeche::WartenBis([&] {
            const Gtk::Allocation bereich = form->Window().get_allocation();
            return bereich.get_width() == breite && bereich.get_height() == hoehe;
        }));
        Ereignisse();
        PruefePlaetze(*form, {0, 0, breite, hoehe});
        // A new status message does not bring the old size back.
        form->StatusBar.SetText(std::to_string(breite));
        Ereignisse();
        EXPECT_EQ(form->Window().get_allocation().get_width(), breite);
    }

    Alle(form->Window(), [](Gtk::Widget& widget) {
        EXPECT_FALSE(GTK_IS_SCROLLBAR(widget.gobj()) || GTK_IS_SCROLLED_WINDOW(widget.gobj()))
            << Name(&widget) << ": no scroll bars";
    });
}

TEST_F(FensterTest, FarbenAufDemBildschirm)
{
    oberflaeche::Zeigen(form->Window());
    auto& box = static_cast<Gtk::CheckButton&>(Steuerelement(*form, "CheckBoxAdministrator"));
    // Under the pointer a check box shows the panel's colour, too.
    oberflaeche::ZeigerBei(box, box.get_allocation().get_width() - 2, box.get_allocation().get_height() / 2);
    ASSERT_TRUE(oberflaeche::WartenBis([&] { return box.get_state() == Gtk::STATE_PRELIGHT; }));
    const Glib::RefPtr<Gdk::Pixbuf> bild = Bildschirmfoto(form->Window());
    auto amPanel = [&](int x, int y) { return Farbe(bild, 18 + x, 8 + y); };
    auto imControl = [&](const char* name, int x, int y) {
        const Rechteck lage = Lage(Steuerelement(*form, name), form->Window());
        return Farbe(bild, lage.x + x, lage.y + y);
    };

    // Money green in open spaces of the panel, and under the labels' and
    // check boxes' texts.
    for (const auto& [x, y] : {std::pair{8, 8}, {300, 140}, {430, 420}, {766, 430}})
        EXPECT_EQ(amPanel(x, y), Gruen) << "panel at " << x << ", " << y;
    for (const char* name : {"LabelSuchDatei", "LabelSuchpfad", "LabelBefehlFIND"})
        EXPECT_EQ(imControl(name, 0, 0), Gruen) << name << " paints no background";
    for (const char* name : {"CheckBoxSchreibung", "CheckBoxMitRechten", "CheckBoxAdministrator"})
        EXPECT_EQ(imControl(name, Steuerelement(*form, name).get_allocation().get_width() - 2, 2), Gruen) << name;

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
}

TEST_F(FensterTest, SchriftHatFestePixelgroesse)
{
    oberflaeche::Zeigen(form->Window());
    Gtk::Widget& panel = Steuerelement(*form, "PanelComputer");
    std::map<Gtk::Widget*, Gtk::Requisition> vorher;
    Alle(panel, [&](Gtk::Widget& widget) {
        if (&widget == &panel)
            return;
        const Pango::FontDescription schrift = widget.get_style()->get_font();
        EXPECT_EQ(schrift.get_family(), "Arial") << Name(&widget);
        EXPECT_EQ(schrift.get_size(), 13 * PANGO_SCALE) << Name(&widget);
        EXPECT_TRUE(pango_font_description_get_size_is_absolute(schrift.gobj())) << Name(&widget) << ": pixels";
        vorher[&widget] = widget.size_request();
    });

    // At twice the screen density the status bar's font in points grows;
    // nothing on the panel changes its size.
    auto& bar = Steuerelement(*form, "StatusBar");
    const int statuszeile = bar.size_request().height;
    Gtk::Settings::get_default()->property_gtk_xft_dpi() = 192 * 1024;
    Ereignisse();
    EXPECT_GT(bar.size_request().height, statuszeile);
    Alle(panel, [&](Gtk::Widget& widget) {
        if (&widget == &panel)
            return;
        const Gtk::Requisition jetzt = widget.size_request();
        EXPECT_EQ(jetzt.width, vorher[&widget].width) << Name(&widget);
        EXPECT_EQ(jetzt.height, vorher[&widget].height) << Name(&widget);
    });
}

// ---------------------------------------------------------------- texts

TEST(Layout, TexteWieEntworfen)
{
    // The layout as stored, before start-up replaces some texts.
    const Glib::RefPtr<Gtk::Builder> layout = Gtk::Builder::create_from_string(std::string(ressourcen::Layout));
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
        Gtk::Widget* widget = nullptr;
        layout->get_widget(name, widget);
        ASSERT_TRUE(widget) << name;
        std::string gezeigt;
        if (auto* feld = dynamic_cast<Gtk::Entry*>(widget))
            gezeigt = feld->get_text();
        else if (auto* knopf = dynamic_cast<Gtk::Button*>(widget))
            gezeigt = knopf->get_label();
        else if (auto* label = dynamic_cast<Gtk::Label*>(widget))
            gezeigt = label->get_label();
        EXPECT_EQ(gezeigt, text) << name;
    }

    Gtk::Window* fenster = nullptr;
    layout->get_widget("Formspurlix", fenster);
    ASSERT_TRUE(fenster);
    EXPECT_EQ(fenster->get_title(), "spurlix   (V. 0.5)");
    delete fenster;
}

TEST_F(FensterTest, AnleitungHatSiebzehnFesteZeilen)
{
    auto& memo = static_cast<Gtk::TextView&>(Steuerelement(*form, "MemoAnleitung"));
    std::vector<std::string> zeilen;
    std::istringstream text(memo.get_buffer()->get_text().raw());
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
    EXPECT_EQ(memo.get_wrap_mode(), Gtk::WRAP_WORD);
}

TEST_F(FensterTest, AnleitungLaesstSichLesenUndKopierenAberNichtAendern)
{
    oberflaeche::Zeigen(form->Window());
    auto& memo = static_cast<Gtk::TextView&>(Steuerelement(*form, "MemoAnleitung"));
    const Glib::RefPtr<Gtk::TextBuffer> text = memo.get_buffer();
    const Glib::ustring vorher = text->get_text();
    form->Protokoll.clear();

    // A click puts the caret where it lands.
    oberflaeche::KlickenBei(memo, 100, 100);
    ASSERT_TRUE(memo.has_focus());
    EXPECT_GT(text->get_insert()->get_iter().get_line(), 0);
    EXPECT_TRUE(memo.get_cursor_visible());

    Gtk::Clipboard::get()->set_text("eingefügt");
    oberflaeche::Tippen(memo, "abc 1");
    for (const unsigned taste : {GDK_Return, GDK_BackSpace, GDK_Delete, GDK_Tab})
        Taste(taste);
    memo.grab_focus();
    Taste(GDK_v, GDK_CONTROL_MASK);
    Taste(GDK_x, GDK_CONTROL_MASK);
    EXPECT_EQ(text->get_text(), vorher) << "typing changes nothing";

    Taste(GDK_a, GDK_CONTROL_MASK);
    Taste(GDK_c, GDK_CONTROL_MASK);
    EXPECT_EQ(Gtk::Clipboard::get()->wait_for_text(), vorher) << "selecting and copying work";
    EXPECT_TRUE(form->Protokoll.empty());
    EXPECT_EQ(form->StatusBar.Text(), Startmeldung);
}

// -------------------------------------------------------------- keyboard

TEST_F(FensterTest, TabFolgtDerEntworfenenReihenfolge)
{
    oberflaeche::Zeigen(form->Window());
    EXPECT_EQ(Name(form->Window().get_focus()), "BitBtnStart") << "the first control has the focus at the start";

    const Woerter reihenfolge = {"BitBtnStart",           "EditBefehl",         "EditSuchpfad",
                                 "ButtonHome",            "ButtonHomeDokumente", "CheckBoxSchreibung",
                                 "EditSuchDatei",         "ButtonAbbruch",      "CheckBoxMitRechten",
                                 "ButtonDialogPfadsuche", "MemoAnleitung",      "CheckBoxAdministrator",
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
            Woerter besucht{Name(form->Window().get_focus())};
            for (std::size_t i = 1; i < erwartet.size(); ++i) {
                Taste(GDK_Tab, richtung);
                besucht.push_back(Name(form->Window().get_focus()));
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
    for (TEdit* feld : {&form->EditSuchDatei, &form->EditSuchpfad, &form->EditBefehl}) {
        oberflaeche::Fokussieren(feld->Widget());
        Taste(GDK_Return);
        Taste(GDK_KP_Enter);
        Taste(GDK_Escape);
    }
    oberflaeche::Fokussieren(form->EditSuchDatei.Widget());
    for (unsigned taste = GDK_a; taste <= GDK_z; ++taste)
        Taste(taste, GDK_MOD1_MASK);
    EXPECT_TRUE(form->Protokoll.empty()) << testing::PrintToString(form->Protokoll);
    EXPECT_EQ(form->EditSuchDatei.Text(), "...");
    EXPECT_TRUE(form->CheckBoxSchreibung.Checked());
    EXPECT_FALSE(form->CheckBoxAdministrator.Checked());
    EXPECT_TRUE(form->Window().get_visible());
}

// ------------------------------------------------------------ check boxes

class LeerzeichenTest : public FensterTest, public testing::WithParamInterface<const char*> {};

TEST_P(LeerzeichenTest, KlickInDieLeerzeichenHinterDemTextSchaltetUm)
{
    oberflaeche::Zeigen(form->Window());
    auto& box = static_cast<Gtk::CheckButton&>(Steuerelement(*form, GetParam()));
    auto& text = static_cast<Gtk::Label&>(*box.get_child());
    // Where the visible text ends and where the caption with its blanks
    // ends, from the left of the check box.
    Pango::Rectangle tinte;
    Pango::Rectangle logisch;
    text.get_layout()->get_pixel_extents(tinte, logisch);
    int layoutX = 0;
    int layoutY = 0;
    text.get_layout_offsets(layoutX, layoutY);
    layoutX -= box.get_allocation().get_x();
    const int textEnde = layoutX + tinte.get_x() + tinte.get_width();
    const int leerEnde = layoutX + logisch.get_x() + logisch.get_width();
    ASSERT_GT(leerEnde - textEnde, 10) << "the trailing blanks take room";
    ASSERT_LE(leerEnde, box.get_allocation().get_width());

    const bool vorher = box.get_active();
    form->Protokoll.clear();
    for (const bool erwartet : {!vorher, vorher}) {
        oberflaeche::KlickenBei(box, (textEnde + leerEnde) / 2, box.get_allocation().get_height() / 2);
        EXPECT_EQ(box.get_active(), erwartet);
    }
    EXPECT_EQ(form->Protokoll.size(), 2u * 2) << "the handler ran for each click, with Befehl nested";
}

INSTANTIATE_TEST_SUITE_P(Kaestchen, LeerzeichenTest,
                         testing::Values("CheckBoxSchreibung", "CheckBoxMitRechten", "CheckBoxAdministrator"));

// ------------------------------------------------------------- tool tips

TEST_F(FensterTest, TooltipsSindEingeschaltetAberKeinerErscheint)
{
    oberflaeche::Zeigen(form->Window());
    EXPECT_TRUE(form->Window().get_has_tooltip());
    EXPECT_TRUE(form->CheckBoxAdministrator.Widget().get_has_tooltip());

    // What the toolkit asks before it shows a tip: no widget has one.
    GtkTooltip* tipp = GTK_TOOLTIP(g_object_new(GTK_TYPE_TOOLTIP, nullptr));
    int gefragt = 0;
    Alle(form->Window(), [&](Gtk::Widget& widget) {
        EXPECT_EQ(widget.get_tooltip_text(), "") << Name(&widget);
        if (!widget.get_has_tooltip())
            return;
        ++gefragt;
        gboolean zeigen = TRUE;
        g_signal_emit_by_name(widget.gobj(), "query-tooltip", 5, 5, FALSE, tipp, &zeigen);
        EXPECT_FALSE(zeigen) << Name(&widget);
    });
    EXPECT_GE(gefragt, 2);
    g_object_unref(tipp);
}

// ------------------------------------------------------------------ icon

TEST_F(FensterTest, SymbolKommtAusDerIcoDatei)
{
    const Glib::RefPtr<Gdk::Pixbuf> datei = Gdk::Pixbuf::create_from_file(SPURLIX_QUELLEN "/resources/spurlix.ico");
    ASSERT_EQ(datei->get_width(), 32);
    ASSERT_EQ(datei->get_height(), 32);
    // 16 colours of the standard palette, none of them transparent.
    const std::set<unsigned> palette = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                        0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                        0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            EXPECT_EQ(palette.count(Farbe(datei, x, y)), 1u) << x << ", " << y;
            if (datei->get_has_alpha()) {
                EXPECT_EQ(datei->get_pixels()[y * datei->get_rowstride() + x * 4 + 3], 255);
            }
        }

    auto gleich = [&](const Glib::RefPtr<Gdk::Pixbuf>& bild) {
        if (!bild || bild->get_width() != 32 || bild->get_height() != 32)
            return false;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                if (Farbe(bild, x, y) != Farbe(datei, x, y))
                    return false;
        return true;
    };
    EXPECT_TRUE(gleich(form->Window().get_icon())) << "the window's icon";
    Application.SetIcon(ressourcen::Symbol);
    const std::vector<Glib::RefPtr<Gdk::Pixbuf>> standard = Gtk::Window::get_default_icon_list();
    ASSERT_EQ(standard.size(), 1u);
    EXPECT_TRUE(gleich(standard.front())) << "the application's icon";

    // The window manager is told: 32 x 32 pixels.
    oberflaeche::Zeigen(form->Window());
    Display* anzeige = gdk_x11_get_default_xdisplay();
    Atom typ = 0;
    int format = 0;
    unsigned long anzahl = 0;
    unsigned long rest = 0;
    unsigned char* daten = nullptr;
    ASSERT_EQ(XGetWindowProperty(anzeige, GDK_WINDOW_XID(form->Window().get_window()->gobj()),
                                 XInternAtom(anzeige, "_NET_WM_ICON", False), 0, 2, False, XA_CARDINAL, &typ,
                                 &format, &anzahl, &rest, &daten),
              Success);
    ASSERT_EQ(anzahl, 2u);
    const auto* groesse = reinterpret_cast<const unsigned long*>(daten);
    EXPECT_EQ(groesse[0], 32u);
    EXPECT_EQ(groesse[1], 32u);
    XFree(daten);
}

}  // namespace
