// SPDX-License-Identifier: GPL-2.0-or-later
// The yardstick for the start of spurlix: a bare program of the same toolkit
// (GTK 2 or GTK 3) with one empty window of the same size, 810 x 479, that
// ends when it is closed.
// With --text the window shows one line of text, which is what loading
// fonts and laying out text costs on its own.
#include <gtk/gtk.h>

#include <cstring>

int main(int argc, char** argv)
{
    const bool mitText = argc > 1 && std::strcmp(argv[1], "--text") == 0;
    gtk_init(&argc, &argv);
    GtkWidget* fenster = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(fenster), "leer");
    gtk_window_set_default_size(GTK_WINDOW(fenster), 810, 479);
    if (mitText)
        gtk_container_add(GTK_CONTAINER(fenster), gtk_label_new("Suche mit administrativen Rechten"));
    g_signal_connect(fenster, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    gtk_widget_show_all(fenster);
    gtk_main();
    return 0;
}
