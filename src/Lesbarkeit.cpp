// SPDX-License-Identifier: GPL-2.0-or-later
// Readable text on the window's own colours, whatever the theme: the
// theme's text colour where it stands out enough, else black or white.
// Part of the component layer; what GTK 2 and GTK 3 do differently is
// marked by GTK_CHECK_VERSION, as in Komponenten.cpp.
#include "Lesbarkeit.h"

#include "Basis.h"
#include "Farben.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

#if GTK_CHECK_VERSION(3, 0, 0)

farben::Farbe Farbwert(const GdkRGBA& farbe)
{
    auto kanal = [](double wert) { return farben::Farbe(std::lround(std::clamp(wert, 0.0, 1.0) * 255)); };
    return kanal(farbe.red) << 16 | kanal(farbe.green) << 8 | kanal(farbe.blue);
}

GdkRGBA Hintergrundfarbe(GtkStyleContext* stil)
{
    GdkRGBA* farbe = nullptr;
    gtk_style_context_get(stil, gtk_style_context_get_state(stil), GTK_STYLE_PROPERTY_BACKGROUND_COLOR, &farbe,
                          nullptr);
    GdkRGBA ergebnis{0, 0, 0, 0};
    if (farbe) {
        ergebnis = *farbe;
        gdk_rgba_free(farbe);
    }
    return ergebnis;
}

// `farbe` as it shows on `hinten`.
farben::Farbe Auf(const GdkRGBA& farbe, farben::Farbe hinten)
{
    return farben::Mischen(Farbwert(farbe), farbe.alpha, hinten);
}

// The colour that shows behind a widget: its own background, else that of
// the nearest ancestor that paints one, through every part-transparent one
// in between; white where none does.
farben::Farbe Dahinter(GtkWidget* widget)
{
    std::vector<GdkRGBA> schichten;
    for (GtkWidget* w = widget; w; w = gtk_widget_get_parent(w)) {
        const GdkRGBA farbe = Hintergrundfarbe(gtk_widget_get_style_context(w));
        if (farbe.alpha <= 0)
            continue;
        schichten.push_back(farbe);
        if (farbe.alpha >= 1)
            break;
    }
    farben::Farbe ergebnis = farben::Weiss;
    for (auto schicht = schichten.rbegin(); schicht != schichten.rend(); ++schicht)
        ergebnis = Auf(*schicht, ergebnis);
    return ergebnis;
}

// The names of nodes, each inside the one before.
using Knoten = std::vector<const char*>;

// The style of a node as the theme and the program's style give it,
// without the widget's own provider (Lesbarkeit's): a style context of its
// own for the node's path, which inherits from the node's real parent. The
// node is `widget` itself, or the nodes named `unterknoten` inside it, one
// below the other, each in the widget's state.
class Themenstil {
public:
    Themenstil(GtkWidget* widget, const Knoten& unterknoten)
    {
        GtkWidgetPath* pfad = gtk_widget_path_copy(gtk_widget_get_path(widget));
        const GtkStateFlags zustand = gtk_widget_get_state_flags(widget);
        GtkStyleContext* eltern = nullptr;
        if (unterknoten.empty()) {
            if (GtkWidget* oben = gtk_widget_get_parent(widget))
                eltern = gtk_widget_get_style_context(oben);
            Stufe(pfad, eltern, zustand);
        } else {
            eltern = gtk_widget_get_style_context(widget);
            for (const char* name : unterknoten) {
                gtk_widget_path_append_type(pfad, G_TYPE_NONE);
                gtk_widget_path_iter_set_object_name(pfad, -1, name);
                gtk_widget_path_iter_set_state(pfad, -1, zustand);
                eltern = Stufe(pfad, eltern, zustand);
            }
        }
        gtk_widget_path_unref(pfad);
    }
    ~Themenstil()
    {
        for (auto stil = stufen_.rbegin(); stil != stufen_.rend(); ++stil)
            g_object_unref(*stil);
    }
    Themenstil(const Themenstil&) = delete;
    Themenstil& operator=(const Themenstil&) = delete;

    // The colours of the innermost node and of the one `oben` above it.
    GdkRGBA Schrift(std::size_t oben = 0) const
    {
        GtkStyleContext* stil = Stil(oben);
        GdkRGBA farbe{0, 0, 0, 1};
        gtk_style_context_get_color(stil, gtk_style_context_get_state(stil), &farbe);
        return farbe;
    }
    GdkRGBA Hintergrund(std::size_t oben = 0) const { return Hintergrundfarbe(Stil(oben)); }

private:
    GtkStyleContext* Stufe(GtkWidgetPath* pfad, GtkStyleContext* eltern, GtkStateFlags zustand)
    {
        GtkStyleContext* stil = gtk_style_context_new();
        gtk_style_context_set_path(stil, pfad);
        if (eltern)
            gtk_style_context_set_parent(stil, eltern);
        gtk_style_context_set_state(stil, zustand);
        stufen_.push_back(stil);
        return stil;
    }
    GtkStyleContext* Stil(std::size_t oben) const { return stufen_[stufen_.size() - 1 - oben]; }

    std::vector<GtkStyleContext*> stufen_;
};

// Whether a text view shows a selection or may show one soon.
bool Auswahl(GtkWidget* text)
{
    return gtk_widget_has_focus(text) ||
           gtk_text_buffer_get_has_selection(gtk_text_view_get_buffer(GTK_TEXT_VIEW(text)));
}

// What the colours of `text` follow from: the theme, its dark variant, the
// states of `text` and `auch`, and for a text view whether it can show a
// selection.
std::string Anlass(GtkWidget* text, GtkWidget* auch)
{
    gchar* thema = nullptr;
    gboolean dunkel = FALSE;
    g_object_get(gtk_widget_get_settings(text), "gtk-theme-name", &thema, "gtk-application-prefer-dark-theme", &dunkel,
                 nullptr);
    std::string anlass = std::string(thema ? thema : "") + (dunkel ? ":dark " : " ") +
                         std::to_string(gtk_widget_get_state_flags(text)) + " " +
                         std::to_string(auch ? gtk_widget_get_state_flags(auch) : 0);
    if (GTK_IS_TEXT_VIEW(text))
        anlass += Auswahl(text) ? " mit Auswahl" : " ohne Auswahl";
    g_free(thema);
    return anlass;
}

// A CSS rule that sets the colour of `knoten` to `farbe`.
std::string Farbregel(const char* knoten, farben::Farbe farbe)
{
    char regel[64];
    std::snprintf(regel, sizeof regel, "%s { color: #%06X; }\n", knoten, farbe);
    return regel;
}

#else

farben::Farbe Farbwert(const GdkColor& farbe)
{
    return farben::Farbe(farbe.red >> 8) << 16 | farben::Farbe(farbe.green >> 8) << 8 | (farbe.blue >> 8);
}

GdkColor AlsGdk(farben::Farbe farbe)
{
    GdkColor ergebnis{};
    ergebnis.red = guint16((farbe >> 16 & 0xFF) * 257);
    ergebnis.green = guint16((farbe >> 8 & 0xFF) * 257);
    ergebnis.blue = guint16((farbe & 0xFF) * 257);
    return ergebnis;
}

// Gives `eigen`, the widget's own style, the colour `soll` of the kind
// `art` for `zustand` where it differs from the theme's `schrift`, and
// takes it out again where it does not; true if it changed.
bool Einstellen(GtkRcStyle* eigen, GtkStateType zustand, GtkRcFlags art, GdkColor& eigene, farben::Farbe schrift,
                farben::Farbe soll)
{
    const bool gesetzt = eigen->color_flags[zustand] & art;
    if (soll == schrift) {
        if (!gesetzt)
            return false;
        eigen->color_flags[zustand] = GtkRcFlags(eigen->color_flags[zustand] & ~art);
        return true;
    }
    if (gesetzt && Farbwert(eigene) == soll)
        return false;
    eigene = AlsGdk(soll);
    eigen->color_flags[zustand] = GtkRcFlags(eigen->color_flags[zustand] | art);
    return true;
}

#endif

}  // namespace

struct LesbarkeitSignale {
    static void Geaendert(GtkWidget*, gpointer daten) { static_cast<Lesbarkeit*>(daten)->Anpassen(); }
#if GTK_CHECK_VERSION(3, 0, 0)
    static gboolean Fokus(GtkWidget*, GdkEvent*, gpointer daten)
    {
        static_cast<Lesbarkeit*>(daten)->Anpassen();
        return FALSE;
    }
#endif
#if !GTK_CHECK_VERSION(3, 0, 0)
    static void StilGesetzt(GtkWidget*, GtkStyle*, gpointer daten)
    {
        static_cast<Lesbarkeit*>(daten)->Anpassen();
    }
#endif
};

void Lesbarkeit::Halten(GtkWidget* text, GtkWidget* auch)
{
    text_ = text;
    auch_ = auch;
#if GTK_CHECK_VERSION(3, 0, 0)
    // GTK 3 tells of every new look, of the theme's and of a new state
    // alike, once the style has been worked out.
    stil_ = Verbindung(text, "style-updated", G_CALLBACK(LesbarkeitSignale::Geaendert), this, true);
    if (auch)
        stilAuch_ = Verbindung(auch, "style-updated", G_CALLBACK(LesbarkeitSignale::Geaendert), this, true);
    // A text view's selection is looked up once it can have one: when it
    // gets the focus, which need not give it a new look.
    if (GTK_IS_TEXT_VIEW(text)) {
        fokusHin_ = Verbindung(text, "focus-in-event", G_CALLBACK(LesbarkeitSignale::Fokus), this, true);
        fokusWeg_ = Verbindung(text, "focus-out-event", G_CALLBACK(LesbarkeitSignale::Fokus), this, true);
    }
#else
    // GTK 2 gives a widget its style, with a colour for each state, when
    // it is first shown and again whenever the theme changes.
    (void)auch;
    stil_ = Verbindung(text, "style-set", G_CALLBACK(LesbarkeitSignale::StilGesetzt), this, true);
#endif
}

void Lesbarkeit::Anpassen()
{
    if (passtAn_ || !text_)
        return;
    Markierung passtAn(passtAn_);
#if GTK_CHECK_VERSION(3, 0, 0)
    // The colours follow from the theme and the widgets' states: they are
    // looked up anew only when one of those has changed, not for each of
    // the many new looks that merely follow from them (among them the one
    // that the provider below brings).
    std::string anlass = Anlass(text_, auch_);
    if (anlass == anlass_)
        return;
    anlass_ = std::move(anlass);
    // What the theme gives, read without the widget's own provider; the
    // provider then holds only what the theme's colours need.
    std::string css;
    if (GTK_IS_TEXT_VIEW(text_)) {
        // The text stands on the background of its node "text", the
        // selected text on that of "selection" inside it. There is a
        // selection only once the text view has had the focus, which is a
        // new state: until then the selection is not looked up. Once the
        // text has a colour of its own, the selection gets one too, so
        // that it does not take the text's by inheritance.
        const bool auswahl = Auswahl(text_);
        const Themenstil thema(text_, auswahl ? Knoten{"text", "selection"} : Knoten{"text"});
        const std::size_t zumText = auswahl ? 1 : 0;
        const farben::Farbe grund = Auf(thema.Hintergrund(zumText), Dahinter(text_));
        const farben::Farbe schrift = Auf(thema.Schrift(zumText), grund);
        const farben::Farbe text = farben::LesbareSchrift(schrift, grund);
        if (auswahl) {
            const farben::Farbe auswahlgrund = Auf(thema.Hintergrund(), grund);
            const farben::Farbe markiert = Auf(thema.Schrift(), auswahlgrund);
            const farben::Farbe lesbar = farben::LesbareSchrift(markiert, auswahlgrund);
            if (text != schrift || lesbar != markiert)
                css = Farbregel("text", text) + Farbregel("text selection", lesbar);
        } else if (text != schrift) {
            css = Farbregel("text", text);
        }
    } else {
        // While the provider is empty, the widget's own style is the
        // theme's, and it has been worked out already.
        GdkRGBA eigene{0, 0, 0, 1};
        if (css_.empty()) {
            GtkStyleContext* stil = gtk_widget_get_style_context(text_);
            gtk_style_context_get_color(stil, gtk_style_context_get_state(stil), &eigene);
        } else {
            eigene = Themenstil(text_, {}).Schrift();
        }
        const farben::Farbe grund = Dahinter(text_);
        const farben::Farbe schrift = Auf(eigene, grund);
        const farben::Farbe soll = farben::LesbareSchrift(schrift, grund);
        if (soll != schrift)
            css = Farbregel("*", soll);
    }
    if (css == css_)
        return;
    css_ = css;
    if (!eigenerStil_) {
        eigenerStil_ = GReferenz::Uebernehmen(gtk_css_provider_new());
        // Above the program's style, below the user's own (~/.config/gtk-3.0/gtk.css).
        gtk_style_context_add_provider(gtk_widget_get_style_context(text_), GTK_STYLE_PROVIDER(eigenerStil_.Objekt()),
                                       GTK_STYLE_PROVIDER_PRIORITY_APPLICATION + 1);
    }
    gtk_css_provider_load_from_data(GTK_CSS_PROVIDER(eigenerStil_.Objekt()), css_.c_str(), -1, nullptr);
#else
    // The theme's colours with the program's style: the widget's style as
    // it stands while it has no colours of Lesbarkeit's, else worked out
    // without them (gtk_rc_get_style). The widget's own style gets what
    // they need.
    GtkStyle* thema = eigeneFarben_ ? gtk_rc_get_style(text_) : gtk_widget_get_style(text_);
    if (!thema)
        return;
    struct Farbwahl {
        GtkStateType zustand;
        farben::Farbe schrift;
        farben::Farbe soll;
    };
    std::vector<Farbwahl> wahl;
    const bool feld = GTK_IS_TEXT_VIEW(text_);
    if (feld) {
        // Its text on its base colour; the selected text on the base of
        // the selection: SELECTED while it has the focus, ACTIVE without.
        for (const GtkStateType zustand : {GTK_STATE_NORMAL, GTK_STATE_SELECTED, GTK_STATE_ACTIVE})
            wahl.push_back({zustand, Farbwert(thema->text[zustand]),
                            farben::LesbareSchrift(Farbwert(thema->text[zustand]), Farbwert(thema->base[zustand]))});
    } else {
        // A label paints no background: the colour behind it is that of the
        // nearest widget with a window of its own. A check box keeps it
        // under the pointer too (spurlix.gtkrc).
        GtkWidget* maler = gtk_widget_get_parent(text_);
        while (maler && !gtk_widget_get_has_window(maler))
            maler = gtk_widget_get_parent(maler);
        if (!maler)
            return;
        const farben::Farbe grund = Farbwert(gtk_widget_get_style(maler)->bg[GTK_STATE_NORMAL]);
        for (const GtkStateType zustand : {GTK_STATE_NORMAL, GTK_STATE_ACTIVE, GTK_STATE_PRELIGHT})
            wahl.push_back(
                {zustand, Farbwert(thema->fg[zustand]), farben::LesbareSchrift(Farbwert(thema->fg[zustand]), grund)});
    }
    const bool noetig = std::any_of(wahl.begin(), wahl.end(), [](const Farbwahl& w) { return w.soll != w.schrift; });
    if (!noetig && !eigeneFarben_)
        return;
    GtkRcStyle* eigen = gtk_widget_get_modifier_style(text_);
    const GtkRcFlags art = feld ? GTK_RC_TEXT : GTK_RC_FG;
    bool geaendert = false;
    for (const Farbwahl& w : wahl)
        geaendert |=
            Einstellen(eigen, w.zustand, art, feld ? eigen->text[w.zustand] : eigen->fg[w.zustand], w.schrift, w.soll);
    eigeneFarben_ = noetig;
    if (geaendert)
        gtk_widget_modify_style(text_, eigen);
#endif
}
