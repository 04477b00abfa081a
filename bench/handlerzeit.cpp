// SPDX-License-Identifier: GPL-2.0-or-later
// What spurlix's handlers cost in the real window, measured in the program's
// own build:
//   bench-handlerzeit RUNS [KB]
// 1. A keystroke at the end of EditSuchDatei while the file name and the
//    path are long: the key goes through the entry to EditSuchDateiChange,
//    Befehl and EditBefehl.SetText. Measured are the handler itself, the
//    whole key press, and the key press until the toolkit has laid out and
//    drawn the fields and the X server has done all of it.
// 2. "Start Suche" from the click to the status message, with a stand-in
//    terminal, next to the same script written alone.
// 3. "Ende / Abbruch" with a live terminal: the stand-in and the real xterm.
// With KB, only the keystrokes at that field size are made (for callgrind).
// Needs an X display and a /tmp of its own (bench/run provides both).
#include "Hauptfenster.h"
#include "Skript.h"
#include "Start.h"
#include "XEigenschaft.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <gdk/gdkkeysyms.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Uhr = std::chrono::steady_clock;

double Ms(Uhr::time_point von, Uhr::time_point bis)
{
    return std::chrono::duration<double, std::milli>(bis - von).count();
}

double Median(std::vector<double> werte)
{
    std::sort(werte.begin(), werte.end());
    const std::size_t n = werte.size();
    return n % 2 ? werte[n / 2] : (werte[n / 2 - 1] + werte[n / 2]) / 2;
}

// Handles everything the toolkit has queued, drawing included, and waits
// until the X server has carried it out.
void Ruhe()
{
    while (gtk_events_pending())
        gtk_main_iteration_do(FALSE);
    gdk_display_sync(gdk_display_get_default());
}

// A key press and release as the X server would deliver them to the
// window, handled at once: the focus widget gets them through the window.
void Taste(GtkWidget* fenster, guint keyval)
{
    GdkKeymapKey* tasten = nullptr;
    gint anzahl = 0;
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS  // GTK 3.22 asks for the display's keymap
    gdk_keymap_get_entries_for_keyval(gdk_keymap_get_default(), keyval, &tasten, &anzahl);
    G_GNUC_END_IGNORE_DEPRECATIONS
    for (GdkEventType art : {GDK_KEY_PRESS, GDK_KEY_RELEASE}) {
        GdkEvent* ereignis = gdk_event_new(art);
        ereignis->key.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(fenster)));
#if GTK_CHECK_VERSION(3, 20, 0)
        // GTK 3 routes key events by the keyboard they come from.
        gdk_event_set_device(ereignis, gdk_seat_get_keyboard(gdk_display_get_default_seat(gdk_display_get_default())));
#endif
        ereignis->key.send_event = TRUE;
        ereignis->key.time = GDK_CURRENT_TIME;
        ereignis->key.keyval = keyval;
        ereignis->key.hardware_keycode = anzahl > 0 ? tasten[0].keycode : 0;
        const gunichar zeichen = gdk_keyval_to_unicode(keyval);
        ereignis->key.string = zeichen >= 0x20 && zeichen < 0x7f ? g_strdup_printf("%c", zeichen) : g_strdup("");
        ereignis->key.length = static_cast<gint>(std::strlen(ereignis->key.string));
        gtk_main_do_event(ereignis);
        gdk_event_free(ereignis);
    }
    g_free(tasten);
}

void Zeigen(TFormspurlix& form)
{
    GtkWidget* fenster = GTK_WIDGET(form.Window());
    gtk_widget_show(fenster);
    while (!gtk_widget_get_mapped(fenster))
        gtk_main_iteration();
    Ruhe();
}

struct Zeiten {
    std::vector<double> handler, taste, bisRuhe;
};

void Tastendruck(TFormspurlix& form, std::size_t bytes, int laeufe)
{
    std::string pfad = "/";
    form.EditSuchpfad.SetText(pfad.append(bytes - 2, 'p').append("/"));
    // A wildcard at the end: Befehl puts the name in quotes.
    form.EditSuchDatei.SetText(std::string(bytes - 1, 'n') + "*");
    GtkWidget* feld = form.EditSuchDatei.Widget();
    gtk_widget_grab_focus(feld);
    gtk_editable_set_position(GTK_EDITABLE(feld), -1);
    Ruhe();

    Uhr::time_point handlerAnfang{}, handlerEnde{};
    const TNotifyEvent handler = form.EditSuchDatei.OnChange;
    form.EditSuchDatei.OnChange = [&](TObject* Sender) {
        handlerAnfang = Uhr::now();
        handler(Sender);
        handlerEnde = Uhr::now();
    };
    Zeiten zeiten;
    for (int lauf = 0; lauf < laeufe; ++lauf)
        for (guint taste : {GDK_KEY_x, GDK_KEY_BackSpace}) {
            const Uhr::time_point anfang = Uhr::now();
            Taste(GTK_WIDGET(form.Window()), taste);
            const Uhr::time_point zurueck = Uhr::now();
            Ruhe();
            const Uhr::time_point ruhig = Uhr::now();
            zeiten.handler.push_back(Ms(handlerAnfang, handlerEnde));
            zeiten.taste.push_back(Ms(anfang, zurueck));
            zeiten.bisRuhe.push_back(Ms(anfang, ruhig));
        }
    form.EditSuchDatei.OnChange = handler;

    const std::size_t erwartet = 2 * bytes + 20;  // with "find ", " -iname ", two quotes and " -ls "
    if (form.EditBefehl.Text().size() != erwartet)
        std::fprintf(stderr, "bench-handlerzeit: the command holds %zu bytes, not %zu\n", form.EditBefehl.Text().size(),
                     erwartet);
    const double mb = static_cast<double>(bytes) / (1 << 20);
    const double h = Median(zeiten.handler), t = Median(zeiten.taste), r = Median(zeiten.bisRuhe);
    std::printf("  %5zu KB   %8.2f %7.2f/MB   %8.2f %7.2f/MB   %8.1f %7.1f/MB\n", bytes >> 10, h, h / mb, t, t / mb, r,
                r / mb);
    std::fflush(stdout);
}

// A stand-in for xterm that holds its "window" open like xterm -hold.
std::string ErsatzTerminal()
{
    char muster[] = "/tmp/bench-terminal-XXXXXX";
    const std::string dir = ::mkdtemp(muster);
    std::ofstream(dir + "/xterm") << "#!/bin/sh\nexec sleep 600\n";
    ::chmod((dir + "/xterm").c_str(), 0755);
    return dir;
}

// Waits until the child of `form` shows a top-level window.
bool WartenAufFenster(TFormspurlix& form)
{
    Display* anzeige = gdk_x11_get_default_xdisplay();
    for (int i = 0; i < 1000; ++i) {
        Window wurzel = 0, eltern = 0, *kinder = nullptr;
        unsigned anzahl = 0;
        bool da = false;
        if (XQueryTree(anzeige, DefaultRootWindow(anzeige), &wurzel, &eltern, &kinder, &anzahl)) {
            for (unsigned k = 0; k < anzahl && !da; ++k)
                da = xeigenschaft::Pid(anzeige, kinder[k]) == form.Process.ProcessID();
            if (kinder)
                XFree(kinder);
        }
        if (da)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

void StartUndAbbruch(TFormspurlix& form, int laeufe)
{
    GtkButton* start = GTK_BUTTON(form.BitBtnStart.Widget());
    GtkButton* abbruch = GTK_BUTTON(form.ButtonAbbruch.Widget());
    const std::string startmeldung =
        "Suche gestartet. Gedrückte Maustaste im Terminal-Fenster hält Suche an! "
        "Click auf x im Terminal-Fenster beendet Suche!   Quappel";

    const std::string pfad = std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin";
    const std::string ersatz = ErsatzTerminal();
    ::setenv("PATH", (ersatz + ":" + pfad).c_str(), 1);
    std::vector<double> skript, klick, abbruchErsatz, abbruchXterm;
    for (int lauf = 0; lauf < laeufe; ++lauf) {
        // The script alone, with the code the handler uses.
        Uhr::time_point anfang = Uhr::now();
        TTextDatei datei;
        datei.Assign(skript::SkriptPfad);
        skript::Schreiben(datei, skript::Zeilen(form.EditBefehl.Text()));
        skript.push_back(Ms(anfang, Uhr::now()));

        form.StatusBar.SetText("");
        anfang = Uhr::now();
        gtk_button_clicked(start);
        klick.push_back(Ms(anfang, Uhr::now()));
        if (form.StatusBar.Text() != startmeldung)
            std::fprintf(stderr, "bench-handlerzeit: no start message after the click\n");
        Ruhe();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));  // the stand-in runs

        anfang = Uhr::now();
        gtk_button_clicked(abbruch);
        abbruchErsatz.push_back(Ms(anfang, Uhr::now()));
        Ruhe();
    }

    // The real xterm, stopped once its window is on the screen.
    ::setenv("PATH", pfad.c_str(), 1);
    for (int lauf = 0; lauf < laeufe; ++lauf) {
        gtk_button_clicked(start);
        Ruhe();
        if (!WartenAufFenster(form)) {
            std::fprintf(stderr, "bench-handlerzeit: xterm showed no window\n");
            break;
        }
        const Uhr::time_point anfang = Uhr::now();
        gtk_button_clicked(abbruch);
        abbruchXterm.push_back(Ms(anfang, Uhr::now()));
        Ruhe();
    }

    const double s = Median(skript), k = Median(klick);
    std::printf("  Start Suche, click to status message:      %7.3f ms\n", k);
    std::printf("    of it writing the script alone:          %7.3f ms\n", s);
    std::printf("    beyond writing the script:               %7.3f ms   (target < 5 ms)\n", k - s);
    std::printf("  Ende / Abbruch, stand-in terminal live:    %7.3f ms\n", Median(abbruchErsatz));
    if (!abbruchXterm.empty())
        std::printf("  Ende / Abbruch, real xterm live:           %7.3f ms\n", Median(abbruchXterm));
}

}  // namespace

int main(int argc, char** argv)
{
    const int laeufe = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    if (!ProgrammStarten())
        return 1;
    Application.CreateForm(Formspurlix);
    Zeigen(*Formspurlix);

    if (argc > 2) {
        Tastendruck(*Formspurlix, static_cast<std::size_t>(std::atoi(argv[2])) << 10, laeufe);
        return 0;
    }
    // The search first, in the window as it starts: the long fields of the
    // keystrokes would leave the process larger, and fork slower.
    std::printf("Search start and abort in the window as it starts, medians of %d runs:\n", laeufe);
    StartUndAbbruch(*Formspurlix, laeufe);
    std::printf(
        "\nRecomposition after a keystroke in the file-name field; file name and path of the same size,\n"
        "medians of %d keystrokes (x and BackSpace), in ms and ms per MB of each field:\n",
        2 * laeufe);
    std::printf("  field      handler (Befehl)     key press returned   until drawn (toolkit)\n");
    for (std::size_t kb : {128, 256, 512, 1024})
        Tastendruck(*Formspurlix, kb << 10, laeufe);
    Application.ReleaseMainForm();
    return 0;
}
