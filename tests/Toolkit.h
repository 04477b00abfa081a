// SPDX-License-Identifier: GPL-2.0-or-later
// What the tests do differently on GTK 2 and GTK 3, in one place, as the
// program keeps its own differences in the component layer. Everything
// else in the tests is the same for both toolkits.
#pragma once

#include "GObjekt.h"
#include "Oberflaeche.h"

#include <gtk/gtk.h>

#include <string>
#include <vector>

namespace toolkit {

// Draws what the toolkit owes `fenster` now.
inline void Malen(GtkWidget* fenster)
{
#if GTK_CHECK_VERSION(3, 0, 0)
    // GTK 3 draws in the paint phase of the window's frame clock: one more
    // frame, and everything that was waiting is drawn.
    if (GdkFrameClock* uhr = gtk_widget_get_frame_clock(fenster)) {
        bool gemalt = false;
        const gulong kennung =
            g_signal_connect_swapped(uhr, "after-paint", G_CALLBACK(+[](bool* g) { *g = true; }), &gemalt);
        gdk_frame_clock_request_phase(uhr, GDK_FRAME_CLOCK_PHASE_PAINT);
        oberflaeche::WartenBis([&] { return gemalt; }, 2000);
        g_signal_handler_disconnect(uhr, kennung);
    }
#else
    (void)fenster;
    gdk_window_process_all_updates();
#endif
}

// A button's caption as shown: GTK 2 shows a stock item's own label.
inline std::string Beschriftung(GtkButton* knopf)
{
    const gchar* beschriftung = gtk_button_get_label(knopf);
    std::string text = beschriftung ? beschriftung : "";
#if !GTK_CHECK_VERSION(3, 0, 0)
    GtkStockItem eintrag;
    if (gtk_button_get_use_stock(knopf) && gtk_stock_lookup(text.c_str(), &eintrag))
        text = eintrag.label;
#endif
    return text;
}

// The words of the folder dialog's buttons, Cancel and Open, as the
// toolkit's own catalogue gives them in the process's language, without
// their mnemonic marks: GTK 2's stock items, GTK 3's own texts.
inline std::vector<std::string> Dialogwoerter()
{
    std::vector<std::string> woerter;
#if GTK_CHECK_VERSION(3, 0, 0)
    for (const char* text : {"_Cancel", "_Open"})
        woerter.push_back(g_dgettext("gtk30", text));
#else
    for (const char* eintrag : {GTK_STOCK_CANCEL, GTK_STOCK_OPEN}) {
        GtkStockItem item;
        woerter.push_back(gtk_stock_lookup(eintrag, &item) ? item.label : eintrag);
    }
#endif
    for (std::string& wort : woerter)
        std::erase(wort, '_');
    return woerter;
}

// The size a widget asks for: what a GtkFixed or GtkLayout gives it.
inline GtkRequisition Anforderung(GtkWidget* widget)
{
    GtkRequisition anforderung{};
#if GTK_CHECK_VERSION(3, 0, 0)
    gtk_widget_get_preferred_size(widget, &anforderung, nullptr);
#else
    gtk_widget_size_request(widget, &anforderung);
#endif
    return anforderung;
}

// A picture of `breite` x `hoehe` pixels of `flaeche`, from the X server.
inline GRef<GdkPixbuf> Foto(GdkWindow* flaeche, int breite, int hoehe)
{
#if GTK_CHECK_VERSION(3, 0, 0)
    return GRef<GdkPixbuf>::Uebernehmen(gdk_pixbuf_get_from_window(flaeche, 0, 0, breite, hoehe));
#else
    return GRef<GdkPixbuf>::Uebernehmen(
        gdk_pixbuf_get_from_drawable(nullptr, flaeche, nullptr, 0, 0, 0, 0, breite, hoehe));
#endif
}

// Whether `widget` is drawn as under the pointer.
inline bool UnterDemZeiger(GtkWidget* widget)
{
#if GTK_CHECK_VERSION(3, 0, 0)
    return gtk_widget_get_state_flags(widget) & GTK_STATE_FLAG_PRELIGHT;
#else
    return gtk_widget_get_state(widget) == GTK_STATE_PRELIGHT;
#endif
}

// The font as the toolkit's style gives it to `widget`; owned by the caller.
inline PangoFontDescription* Schrift(GtkWidget* widget)
{
#if GTK_CHECK_VERSION(3, 0, 0)
    PangoFontDescription* schrift = nullptr;
    GtkStyleContext* stil = gtk_widget_get_style_context(widget);
    gtk_style_context_get(stil, gtk_style_context_get_state(stil), "font", &schrift, nullptr);
    return schrift;
#else
    return pango_font_description_copy(gtk_widget_get_style(widget)->font_desc);
#endif
}

// The status bar's resize grip and the bevel around its text. GTK 3 has
// neither: the window manager's frame serves instead.
struct Statusrahmen {
    bool griff = false;
    GtkShadowType bevel = GTK_SHADOW_NONE;
};
inline Statusrahmen Rahmen([[maybe_unused]] GtkStatusbar* bar)
{
    Statusrahmen rahmen;
#if !GTK_CHECK_VERSION(3, 0, 0)
    rahmen.griff = gtk_statusbar_get_has_resize_grip(bar);
    gtk_widget_style_get(GTK_WIDGET(bar), "shadow-type", &rahmen.bevel, nullptr);
#endif
    return rahmen;
}

// Whether the theme `name` is installed (GTK 3 has Adwaita and the two
// HighContrast themes built in).
inline bool ThemaVorhanden(const std::string& name)
{
#if GTK_CHECK_VERSION(3, 0, 0)
    if (name == "Adwaita" || name == "HighContrast" || name == "HighContrastInverse")
        return true;
    const char* datei = "gtk-3.0/gtk.css";
#else
    const char* datei = "gtk-2.0/gtkrc";
#endif
    for (const gchar* const* ort = g_get_system_data_dirs(); *ort; ++ort) {
        gchar* pfad = g_build_filename(*ort, "themes", name.c_str(), datei, nullptr);
        const bool da = g_file_test(pfad, G_FILE_TEST_IS_REGULAR);
        g_free(pfad);
        if (da)
            return true;
    }
    return false;
}

// Puts the toolkit into the theme `name`, as the desktop does through its
// settings: GTK 2 reads its rc files anew and restyles every widget, GTK 3
// loads the theme's style. Returns the theme it had.
inline std::string ThemaSetzen(const std::string& name)
{
    GtkSettings* einstellungen = gtk_settings_get_default();
    gchar* vorher = nullptr;
    g_object_get(einstellungen, "gtk-theme-name", &vorher, nullptr);
    const std::string ergebnis = vorher ? vorher : "";
    g_free(vorher);
    g_object_set(einstellungen, "gtk-theme-name", name.c_str(), nullptr);
    return ergebnis;
}

}  // namespace toolkit
