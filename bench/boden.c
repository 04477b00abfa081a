/* SPDX-License-Identifier: GPL-2.0-or-later */
/* The floor that spurlix's start is measured against: the same window as
   spurlix shows at its start, built by hand in plain C with GTK calls, on
   GTK 2 or GTK 3 as the build is. The same widgets at the same places with
   the same sizes, texts, names, accessible names, Tab order, style data
   and icon; no layout file, no program logic, no C++. Ends when its window
   is closed.

   What a careful C program would do is done here too and no more: the
   style and the icon are compiled in (boden_daten.h, made from resources/
   at build time), the texts are those the window shows once it stands. */
#include "boden_daten.h"

#include <gtk/gtk.h>

/* The help text, 21 lines. */
static const char Hilfe[] =
    " Das Programm ist eine stark vereinfachte GUI\n"
    " des komplexen Befehls \"find\".\n"
    " Es ist selbsterklärend und intuitiv bedienbar.\n"
    " Alle Eingabefelder sind editierbar und damit\n"
    " ist eine individuelle Anpassung des Befehls\n"
    " \"find\" möglich (auch ein anderer Befehl).\n"
    " Die Suchergebnisse werden im Terminal-Fenster\n"
    " dargestellt. Skript wird in /tmp angelegt.\n"
    " Beim Einsatz von Jokern (? und *) muss Suchdatei\n"
    " in \" ...\" stehen (wird vom Programm unterstützt).\n"
    " Beachte Statuszeile! Beachte längere Laufzeit! \n"
    " Wichtig: .<xterm> muss installiert sein!\n"
    "               .Präziser Suchpfad kann die Suchzeit\n"
    "                erheblich verkürzen! \n"
    "Hinweis: Bei der Suche außerhalb des eigenen\n"
    "              \"home\" sind administrative Rechte günstig.\n"
    "   \n"
    " Gewidmet allen, die ihre Dateien öfter\n"
    " suchen als finden.\n"
    "\n"
    " spurlix: freie Software mit GTK.";

static GtkWidget* Platz(GtkWidget* flaeche, GtkWidget* widget, int x, int y, int breite, int hoehe)
{
    gtk_widget_set_size_request(widget, breite, hoehe);
    gtk_fixed_put(GTK_FIXED(flaeche), widget, x, y);
    return widget;
}

static GtkWidget* Knopf(GtkWidget* flaeche, const char* text, int x, int y, int breite)
{
    return Platz(flaeche, gtk_button_new_with_label(text), x, y, breite, 25);
}

static GtkWidget* Kaestchen(GtkWidget* flaeche, const char* name, const char* text, gboolean an, int y, int breite)
{
    GtkWidget* kaestchen = gtk_check_button_new_with_label(text);
    gtk_widget_set_name(kaestchen, name);
    g_object_set(kaestchen, "xalign", 0.0f, NULL);
    gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(kaestchen), an);
    return Platz(flaeche, kaestchen, 16, y, breite, -1);
}

/* An edit field and its label, tied together for a screen reader. */
static GtkWidget* Feld(GtkWidget* flaeche, const char* beschriftung, const char* text, int y, int breite)
{
    GtkWidget* label = Platz(flaeche, gtk_label_new(beschriftung), 16, y, -1, -1);
    GtkWidget* feld = gtk_entry_new();
    gtk_entry_set_text(GTK_ENTRY(feld), text);
    Platz(flaeche, feld, 88, y, breite, -1);
    AtkObject* zugang = gtk_widget_get_accessible(feld);
    AtkObject* labelzugang = gtk_widget_get_accessible(label);
    atk_object_set_name(zugang, beschriftung);
    AtkRelationSet* beziehungen = atk_object_ref_relation_set(labelzugang);
    atk_relation_set_add_relation_by_type(beziehungen, ATK_RELATION_LABEL_FOR, zugang);
    g_object_unref(beziehungen);
    beziehungen = atk_object_ref_relation_set(zugang);
    atk_relation_set_add_relation_by_type(beziehungen, ATK_RELATION_LABELLED_BY, labelzugang);
    g_object_unref(beziehungen);
    return feld;
}

#if GTK_CHECK_VERSION(3, 0, 0)
/* GTK 3 would stretch the status bar's panel over the whole bar. */
static void PanelBreite(GtkWidget* bar, GdkRectangle* bereich, gpointer daten)
{
    GtkAllocation platz = *bereich;
    (void)daten;
    platz.width = 800;
    gtk_widget_size_allocate(gtk_widget_get_parent(gtk_statusbar_get_message_area(GTK_STATUSBAR(bar))), &platz);
}
#endif

int main(int argc, char** argv)
{
    /* GDK 3 would look for OpenGL as it opens the display, when it is the
       first GTK 3 program there; the window draws no GL. As in spurlix,
       GDK_GL is set only while GDK reads its arguments, and never against
       a GDK_GL of the user's. */
#if GTK_CHECK_VERSION(3, 0, 0)
    if (g_getenv("GDK_GL") == NULL) {
        g_setenv("GDK_GL", "disable", FALSE);
        gtk_parse_args(&argc, &argv);
        g_unsetenv("GDK_GL");
    }
#endif
    gtk_init(&argc, &argv);

#if GTK_CHECK_VERSION(3, 0, 0)
    GtkCssProvider* stil = gtk_css_provider_new();
    gtk_css_provider_load_from_data(stil, boden_stil, sizeof boden_stil - 1, NULL);
    gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(stil),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_object_unref(stil);
#else
    gtk_rc_parse_string(boden_stil);
#endif
    GdkPixbufLoader* leser = gdk_pixbuf_loader_new();
    gdk_pixbuf_loader_write(leser, (const guchar*)boden_symbol, sizeof boden_symbol - 1, NULL);
    gdk_pixbuf_loader_close(leser, NULL);
    gtk_window_set_default_icon(gdk_pixbuf_loader_get_pixbuf(leser));
    g_object_unref(leser);

    GtkWidget* fenster = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(fenster), "spurlix   (V. 0.5)");
    gtk_window_set_default_size(GTK_WINDOW(fenster), 810, 479);
    gtk_window_set_position(GTK_WINDOW(fenster), GTK_WIN_POS_CENTER);
    gtk_widget_set_has_tooltip(fenster, TRUE);
#if !GTK_CHECK_VERSION(3, 0, 0)
    g_object_set(fenster, "allow-shrink", TRUE, NULL);
    GtkWidget* inhalt = gtk_vbox_new(FALSE, 0);
#else
    GtkWidget* inhalt = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
#endif
    gtk_container_add(GTK_CONTAINER(fenster), inhalt);
    GtkWidget* layout = gtk_layout_new(NULL, NULL);
    gtk_box_pack_start(GTK_BOX(inhalt), layout, TRUE, TRUE, 0);

    GtkWidget* panel = gtk_event_box_new();
    gtk_widget_set_name(panel, "PanelComputer");
    gtk_widget_set_size_request(panel, 776, 440);
    gtk_layout_put(GTK_LAYOUT(layout), panel, 18, 8);
    GtkWidget* f = gtk_fixed_new();
    gtk_container_add(GTK_CONTAINER(panel), f);
    GtkWidget* rahmen = gtk_frame_new(NULL);
    gtk_widget_set_name(rahmen, "PanelRahmen");
    gtk_frame_set_shadow_type(GTK_FRAME(rahmen), GTK_SHADOW_OUT);
    Platz(f, rahmen, 0, 0, 776, 440);

    gchar* pfad = g_strconcat(g_get_home_dir(), "/Dokumente/", NULL);
    gchar* befehl = g_strconcat("find ", pfad, " -iname ... -ls ", NULL);
    GtkWidget* start = Knopf(f, "Start Suche", 88, 400, 80);
    GtkWidget* editBefehl = Feld(f, "Befehl:", befehl, 352, 672);
    GtkWidget* editSuchpfad = Feld(f, "Suchpfad:", pfad, 232, 336);
    GtkWidget* home = Knopf(f, "/home/user", 264, 272, 160);
    GtkWidget* homeDokumente = Knopf(f, "/home/user/Dokumente", 88, 272, 160);
    GtkWidget* schreibung =
        Kaestchen(f, "CheckBoxSchreibung", "(-iname) unterscheide nicht zwischen Groß- und Kleinschreibung       ",
                  TRUE, 16, 427);
    GtkWidget* editSuchDatei = Feld(f, "Suchdatei:", "...", 184, 336);
    GtkWidget* abbruch = Knopf(f, "Ende / Abbruch", 648, 400, 112);
    gtk_widget_set_sensitive(abbruch, FALSE);
    GtkWidget* rechte =
        Kaestchen(f, "CheckBoxMitRechten", "(-ls) gibt die Rechte vor jedem Treffer aus     ", TRUE, 48, 284);
    GtkWidget* dialog = Knopf(f, "Dialog Pfadsuche", 264, 312, 160);
    g_free(befehl);
    g_free(pfad);

    GtkTextBuffer* hilfe = gtk_text_buffer_new(NULL);
    gtk_text_buffer_set_text(hilfe, Hilfe, -1);
    GtkWidget* memo = gtk_text_view_new_with_buffer(hilfe);
    g_object_unref(hilfe);
    gtk_widget_set_name(memo, "MemoAnleitung");
    gtk_text_view_set_editable(GTK_TEXT_VIEW(memo), FALSE);
    gtk_text_view_set_wrap_mode(GTK_TEXT_VIEW(memo), GTK_WRAP_WORD);
    Platz(f, memo, 440, 24, 320, 321);

    GtkWidget* admin = Kaestchen(f, "CheckBoxAdministrator", "Suche mit administrativen Rechten     ", FALSE, 80, 249);
    gtk_widget_set_has_tooltip(admin, TRUE);
    GtkWidget* system = Knopf(f, "gesamtes System", 88, 312, 160);

    GtkWidget* kette[] = {start,   editBefehl, editSuchpfad, home, homeDokumente, schreibung, editSuchDatei,
                          abbruch, rechte,     dialog,       memo, admin,         system};
    GList* reihe = NULL;
    for (int i = (int)G_N_ELEMENTS(kette) - 1; i >= 0; --i)
        reihe = g_list_prepend(reihe, kette[i]);
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    gtk_container_set_focus_chain(GTK_CONTAINER(f), reihe);
    G_GNUC_END_IGNORE_DEPRECATIONS
    g_list_free(reihe);

    /* The status bar: one panel 800 pixels wide. */
    GtkWidget* bar = gtk_statusbar_new();
    gtk_box_pack_start(GTK_BOX(inhalt), bar, FALSE, TRUE, 0);
    GtkWidget* bereich = gtk_statusbar_get_message_area(GTK_STATUSBAR(bar));
#if GTK_CHECK_VERSION(3, 0, 0)
    gtk_widget_set_margin_start(bar, 0);
    gtk_widget_set_margin_end(bar, 0);
    gtk_widget_set_margin_top(bar, 0);
    gtk_widget_set_margin_bottom(bar, 0);
    gtk_widget_set_margin_start(bereich, 0);
    gtk_widget_set_margin_end(bereich, 0);
    gtk_widget_set_margin_top(bereich, 0);
    gtk_widget_set_margin_bottom(bereich, 0);
    g_signal_connect_after(bar, "size-allocate", G_CALLBACK(PanelBreite), NULL);
#else
    GtkWidget* bevel = gtk_widget_get_parent(bereich);
    gtk_widget_set_size_request(bevel, 800, -1);
    gtk_box_set_child_packing(GTK_BOX(bar), bevel, FALSE, TRUE, 0, GTK_PACK_START);
#endif
    gtk_statusbar_push(GTK_STATUSBAR(bar), gtk_statusbar_get_context_id(GTK_STATUSBAR(bar), "Statuszeile"),
                       "Programm spurlix gestartet. Die Voreinstellungen sind optimal!");

    g_signal_connect(fenster, "destroy", G_CALLBACK(gtk_main_quit), NULL);
    gtk_widget_show_all(fenster);
    gtk_main();
    return 0;
}
