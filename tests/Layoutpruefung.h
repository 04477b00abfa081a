// SPDX-License-Identifier: GPL-2.0-or-later
// Reading the window's layout back as a person sees it, for the layout
// tests in every language and theme: places and sizes from the real
// widgets, whether every text has its room, and colours and contrast from
// a picture of the screen.
#pragma once

#include "Farben.h"
#include "Fenster.h"
#include "Toolkit.h"

#include <gdk/gdkx.h>
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <cstdio>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

namespace layout {

using toolkit::Anforderung;

inline GtkWidget* Steuerelement(TForm& form, const char* name)
{
    GObject* objekt = gtk_builder_get_object(form.Builder(), name);
    if (!objekt || !GTK_IS_WIDGET(objekt))
        throw std::runtime_error(std::string("no widget ") + name);
    return GTK_WIDGET(objekt);
}

inline std::string Name(GtkWidget* widget)
{
    const char* name = widget ? gtk_buildable_get_name(GTK_BUILDABLE(widget)) : nullptr;
    return name ? name : "(keiner)";
}

// A widget's place and size, measured from the top left corner of `bezug`.
struct Rechteck {
    int x, y, breite, hoehe;
    bool operator==(const Rechteck&) const = default;
    bool Ueberschneidet(const Rechteck& r) const
    {
        return x < r.x + r.breite && r.x < x + breite && y < r.y + r.hoehe && r.y < y + hoehe;
    }
};

inline void PrintTo(const Rechteck& r, std::ostream* aus)
{
    *aus << r.x << ", " << r.y << ", " << r.breite << " x " << r.hoehe;
}

inline GtkAllocation Bereich(GtkWidget* widget)
{
    GtkAllocation bereich;
    gtk_widget_get_allocation(widget, &bereich);
    return bereich;
}

inline Rechteck Lage(GtkWidget* widget, GtkWidget* bezug)
{
    int x = 0;
    int y = 0;
    gtk_widget_translate_coordinates(widget, bezug, 0, 0, &x, &y);
    const GtkAllocation bereich = Bereich(widget);
    return {x, y, bereich.width, bereich.height};
}

inline GtkWidget* Fenster(TForm& form)
{
    return GTK_WIDGET(form.Window());
}

// Every widget under `wurzel`, `wurzel` included.
inline void Alle(GtkWidget* wurzel, const std::function<void(GtkWidget*)>& tun)
{
    tun(wurzel);
    if (!GTK_IS_CONTAINER(wurzel))
        return;
    GList* kinder = gtk_container_get_children(GTK_CONTAINER(wurzel));
    for (GList* kind = kinder; kind; kind = kind->next)
        Alle(GTK_WIDGET(kind->data), tun);
    g_list_free(kinder);
}

// The window's labels, each before its field, and its check boxes: the
// texts on the panel's green.
inline constexpr const char* Beschriftungen[] = {"LabelSuchDatei", "LabelSuchpfad", "LabelBefehlFIND"};
inline constexpr const char* Kaestchen[] = {"CheckBoxSchreibung", "CheckBoxMitRechten", "CheckBoxAdministrator"};

// The label that shows a check box's or a button's caption.
inline GtkWidget* Beschriftung(GtkWidget* control)
{
    GtkWidget* gefunden = nullptr;
    Alle(control, [&](GtkWidget* widget) {
        if (!gefunden && GTK_IS_LABEL(widget))
            gefunden = widget;
    });
    return gefunden;
}

inline std::string Text(GtkTextBuffer* puffer)
{
    GtkTextIter anfang;
    GtkTextIter ende;
    gtk_text_buffer_get_bounds(puffer, &anfang, &ende);
    gchar* text = gtk_text_buffer_get_text(puffer, &anfang, &ende, TRUE);
    const std::string ergebnis = text;
    g_free(text);
    return ergebnis;
}

// ------------------------------------------------------------ the screen

// What the window shows on the screen right now.
inline GRef<GdkPixbuf> Bildschirmfoto(GtkWidget* fenster)
{
    oberflaeche::Zeichnen(fenster);
    XSync(gdk_x11_get_default_xdisplay(), False);
    GdkWindow* flaeche = gtk_widget_get_window(fenster);
    const int breite = gdk_window_get_width(flaeche);
    const int hoehe = gdk_window_get_height(flaeche);
    return toolkit::Foto(flaeche, breite, hoehe);
}

// The colour at `x`, `y` as 0xRRGGBB.
inline unsigned Farbe(GdkPixbuf* bild, int x, int y)
{
    const guint8* p =
        gdk_pixbuf_get_pixels(bild) + y * gdk_pixbuf_get_rowstride(bild) + x * gdk_pixbuf_get_n_channels(bild);
    return unsigned(p[0]) << 16 | unsigned(p[1]) << 8 | p[2];
}

constexpr unsigned Gruen = 0xC0DCC0;
constexpr unsigned Creme = 0xFFFBF0;

// A text as it shows in an area of the screen: the background is the
// colour that most of the area shows, the text the colour that stands out
// most from it, as a reader's eye picks out the strokes.
struct Lesung {
    unsigned grund = 0;
    unsigned schrift = 0;
    double kontrast = 1;
};

inline void PrintTo(const Lesung& l, std::ostream* aus)
{
    // In any language, with a decimal point.
    char text[64];
    std::snprintf(text, sizeof text, "#%06X on #%06X, %d.%02d:1", l.schrift, l.grund, int(l.kontrast),
                  int(l.kontrast * 100) % 100);
    *aus << text;
}

inline Lesung Lesen(GdkPixbuf* bild, const Rechteck& bereich)
{
    std::map<unsigned, int> anzahl;
    for (int y = std::max(bereich.y, 0); y < std::min(bereich.y + bereich.hoehe, gdk_pixbuf_get_height(bild)); ++y)
        for (int x = std::max(bereich.x, 0); x < std::min(bereich.x + bereich.breite, gdk_pixbuf_get_width(bild)); ++x)
            ++anzahl[Farbe(bild, x, y)];
    Lesung lesung;
    int meiste = 0;
    for (const auto& [farbe, n] : anzahl)
        if (n > meiste) {
            meiste = n;
            lesung.grund = farbe;
        }
    for (const auto& [farbe, n] : anzahl)
        if (const double k = farben::Kontrast(farbe, lesung.grund); k > lesung.kontrast) {
            lesung.kontrast = k;
            lesung.schrift = farbe;
        }
    return lesung;
}

// ------------------------------------------------------ places and room

// The controls on the panel as designed; a height of 0 follows the font.
struct Platz {
    const char* name;
    Rechteck rechteck;
};

inline const Platz Plaetze[] = {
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

inline GtkWidget* Statuspanel(TForm& form)
{
    return gtk_widget_get_parent(gtk_statusbar_get_message_area(GTK_STATUSBAR(Steuerelement(form, "StatusBar"))));
}

// Every control where it is designed, on the panel that lies where it is
// designed; `fenster` is the window's client area. In a translation
// (`uebersetzt`) a label is as wide as its text and ends before its field.
inline void PruefePlaetze(TForm& form, const Rechteck& fenster, bool uebersetzt = false)
{
    GtkWidget* panel = Steuerelement(form, "PanelComputer");
    EXPECT_EQ(Lage(panel, Fenster(form)), (Rechteck{18, 8, 776, 440}));
    for (const Platz& platz : Plaetze) {
        GtkWidget* control = Steuerelement(form, platz.name);
        const Rechteck lage = Lage(control, panel);
        Rechteck erwartet = platz.rechteck;
        if (erwartet.hoehe == 0) {
            erwartet.hoehe = Anforderung(control).height;
            EXPECT_GE(erwartet.hoehe, 13) << platz.name << ": at least as high as the font";
        }
        if (uebersetzt && GTK_IS_LABEL(control))
            erwartet.breite = Anforderung(control).width;
        EXPECT_EQ(lage, erwartet) << platz.name;
    }
    if (uebersetzt) {
        const std::pair<const char*, const char*> beschriftet[] = {
            {"LabelSuchDatei", "EditSuchDatei"},
            {"LabelSuchpfad", "EditSuchpfad"},
            {"LabelBefehlFIND", "EditBefehl"},
        };
        for (const auto& [label, feld] : beschriftet) {
            const Rechteck lage = Lage(Steuerelement(form, label), panel);
            EXPECT_LT(lage.x + lage.breite, Lage(Steuerelement(form, feld), panel).x)
                << label << " ends before its field";
        }
    }

    // The status bar lies along the bottom edge, across the full width,
    // with its one panel 800 wide.
    GtkWidget* bar = Steuerelement(form, "StatusBar");
    const int hoehe = Anforderung(bar).height;
    EXPECT_EQ(Lage(bar, Fenster(form)), (Rechteck{0, fenster.hoehe - hoehe, fenster.breite, hoehe}));
    EXPECT_EQ(Lage(Statuspanel(form), bar), (Rechteck{0, 0, 800, hoehe}));
}

// Every control lies on the panel, and none on another.
inline void PruefeUeberdeckung(TForm& form)
{
    GtkWidget* panel = Steuerelement(form, "PanelComputer");
    for (const Platz& a : Plaetze) {
        const Rechteck lage = Lage(Steuerelement(form, a.name), panel);
        EXPECT_TRUE(lage.x >= 0 && lage.y >= 0 && lage.x + lage.breite <= 776 && lage.y + lage.hoehe <= 440)
            << a.name << " lies on the panel";
        for (const Platz& b : Plaetze) {
            if (&b <= &a)
                continue;
            // As designed, the first check box's caption with its trailing
            // blanks reaches 3 pixels under the help text.
            if (std::string(a.name) == "CheckBoxSchreibung" && std::string(b.name) == "MemoAnleitung")
                continue;
            EXPECT_FALSE(lage.Ueberschneidet(Lage(Steuerelement(form, b.name), panel))) << a.name << " and " << b.name;
        }
    }
}

// Every text has the room it asks for, inside its control.
inline void PruefeTextplatz(TForm& form)
{
    GtkWidget* panel = Steuerelement(form, "PanelComputer");
    Alle(panel, [&](GtkWidget* widget) {
        if (!GTK_IS_LABEL(widget))
            return;
        GtkWidget* control = widget;
        while (!gtk_buildable_get_name(GTK_BUILDABLE(control)) && gtk_widget_get_parent(control))
            control = gtk_widget_get_parent(control);
        const std::string name = Name(control) + " (" + gtk_label_get_text(GTK_LABEL(widget)) + ")";
        const GtkRequisition anforderung = Anforderung(widget);
        const Rechteck lage = Lage(widget, control);
        const Rechteck rahmen = Lage(control, control);
        EXPECT_GE(lage.breite, anforderung.width) << name;
        EXPECT_GE(lage.hoehe, anforderung.height) << name;
        EXPECT_TRUE(lage.x >= 0 && lage.y >= 0 && lage.x + lage.breite <= rahmen.breite &&
                    lage.y + lage.hoehe <= rahmen.hoehe)
            << name << " at " << testing::PrintToString(lage) << " in " << testing::PrintToString(rahmen);
    });
}

// No caption and no text is cut: every text has its room (PruefeTextplatz),
// and the help text breaks into 21 lines at most, all inside its box. In a
// translation (`uebersetzt`), each check box's caption ends left of the
// help text.
inline void PruefeTexteGanz(TForm& form, bool uebersetzt)
{
    PruefeTextplatz(form);

    GtkTextView* memo = GTK_TEXT_VIEW(Steuerelement(form, "MemoAnleitung"));
    GtkTextBuffer* puffer = gtk_text_view_get_buffer(memo);
    GtkTextIter zeile;
    gtk_text_buffer_get_start_iter(puffer, &zeile);
    int zeilen = 1;
    while (gtk_text_view_forward_display_line(memo, &zeile))
        ++zeilen;
    EXPECT_LE(zeilen, 21) << "lines of the help text";
    GtkTextIter ende;
    gtk_text_buffer_get_end_iter(puffer, &ende);
    int y = 0;
    int hoehe = 0;
    gtk_text_view_get_line_yrange(memo, &ende, &y, &hoehe);
    GdkRectangle sichtbar;
    gtk_text_view_get_visible_rect(memo, &sichtbar);
    EXPECT_LE(y + hoehe, sichtbar.height) << "the last line lies inside the box";

    if (!uebersetzt)
        return;
    GtkWidget* panel = Steuerelement(form, "PanelComputer");
    for (const char* name : Kaestchen) {
        GtkWidget* text = Beschriftung(Steuerelement(form, name));
        ASSERT_TRUE(text) << name;
        EXPECT_LT(Lage(text, panel).x + Anforderung(text).width, Lage(Steuerelement(form, "MemoAnleitung"), panel).x)
            << name << ": left of the help text";
    }
}

}  // namespace layout
