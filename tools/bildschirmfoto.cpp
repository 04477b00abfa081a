// Saves a picture of a top-level window, found by its title, as a PNG file:
//   spurlix-bildschirmfoto TITLE FILE.png
// Waits up to 20 seconds for the window to appear on the display.
#include <gdk/gdk.h>
#include <gdk/gdkx.h>

#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

namespace {

// The viewable top-level window with the title `titel`, or 0.
::Window Suchen(Display* anzeige, const char* titel)
{
    ::Window wurzel = 0;
    ::Window eltern = 0;
    ::Window* kinder = nullptr;
    unsigned anzahl = 0;
    ::Window gefunden = 0;
    // Only direct children of the root window are checked, so a window with this title that sits
    // below another child is not found.
    if (!XQueryTree(anzeige, DefaultRootWindow(anzeige), &wurzel, &eltern, &kinder, &anzahl))
        return 0;
    for (unsigned i = 0; i < anzahl && !gefunden; ++i) {
        XWindowAttributes attribute{};
        char* name = nullptr;
        // The && chain runs in order: the title is fetched only for viewable windows, and strcmp
        // runs only when a name came back.
        if (XGetWindowAttributes(anzeige, kinder[i], &attribute) && attribute.map_state == IsViewable &&
            XFetchName(anzeige, kinder[i], &name) && name && std::strcmp(name, titel) == 0)
            gefunden = kinder[i];
        // The name is freed whether or not it matched, so a search over many windows leaks
        // nothing.
        if (name)
            XFree(name);
    }
    if (kinder)
        XFree(kinder);
    return gefunden;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s TITLE FILE.png\n", argv[0]);
        // A usage error exits with 2; every runtime failure below exits with 1.
        return 2;
    }
    const char* titel = argv[1];
    const char* datei = argv[2];
    if (!gdk_init_check(nullptr, nullptr)) {
        std::fprintf(stderr, "%s: cannot open the X display\n", argv[0]);
        return 1;
    }
    Display* anzeige = gdk_x11_get_default_xdisplay();
    ::Window fenster = 0;
    // 200 tries with 100 ms pauses make up the 20-second wait (200 × 0.1 s = 20 s, plus the time
    // spent searching).
    for (int i = 0; i < 200 && !fenster; ++i) {
        fenster = Suchen(anzeige, titel);
        if (!fenster)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (!fenster) {
        std::fprintf(stderr, "%s: no window \"%s\" appeared\n", argv[0], titel);
        return 1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));  // let it finish drawing

    GdkWindow* gdkFenster = gdk_window_foreign_new(fenster);
    gint breite = 0;
    gint hoehe = 0;
    gdk_drawable_get_size(gdkFenster, &breite, &hoehe);
    // Copies the whole window, from its corner (0,0) at the size read just above, into a new
    // pixbuf.
    GdkPixbuf* bild = gdk_pixbuf_get_from_drawable(nullptr, gdkFenster, gdk_colormap_get_system(), 0, 0, 0, 0,
                                                   breite, hoehe);
    GError* fehler = nullptr;
    if (!bild || !gdk_pixbuf_save(bild, datei, "png", &fehler, nullptr)) {
        // fehler is set only by a failed save; when no pixbuf was made, "no picture" is printed
        // instead.
        std::fprintf(stderr, "%s: cannot save %s: %s\n", argv[0], datei, fehler ? fehler->message : "no picture");
        return 1;
    }
    g_object_unref(bild);
    g_object_unref(gdkFenster);
    return 0;
}
