// SPDX-License-Identifier: GPL-2.0-or-later
// Saves a picture of the top-level window of a process as a PNG file:
//   spurlix-bildschirmfoto PID FILE.png
// The window is the one that names the process in _NET_WM_PID; waits up to
// 20 seconds for it to appear on the display. Plain Xlib, so that the
// tool serves the program's builds on either toolkit.
#include "XEigenschaft.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

// The viewable top-level window of process `pid`, or 0.
::Window Suchen(Display* anzeige, long pid)
{
    ::Window wurzel = 0;
    ::Window eltern = 0;
    ::Window* kinder = nullptr;
    unsigned anzahl = 0;
    ::Window gefunden = 0;
    if (!XQueryTree(anzeige, DefaultRootWindow(anzeige), &wurzel, &eltern, &kinder, &anzahl))
        return 0;
    for (unsigned i = 0; i < anzahl && !gefunden; ++i) {
        XWindowAttributes attribute{};
        if (XGetWindowAttributes(anzeige, kinder[i], &attribute) && attribute.map_state == IsViewable &&
            !attribute.override_redirect && xeigenschaft::Pid(anzeige, kinder[i]) == pid)
            gefunden = kinder[i];
    }
    if (kinder)
        XFree(kinder);
    return gefunden;
}

// The window's contents as a picture, from the X server.
GdkPixbuf* Bild(Display* anzeige, ::Window fenster)
{
    XWindowAttributes attribute{};
    XGetWindowAttributes(anzeige, fenster, &attribute);
    XImage* abzug = XGetImage(anzeige, fenster, 0, 0, attribute.width, attribute.height, AllPlanes, ZPixmap);
    if (!abzug)
        return nullptr;
    GdkPixbuf* bild = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, attribute.width, attribute.height);
    guchar* pixel = gdk_pixbuf_get_pixels(bild);
    const int zeilenlaenge = gdk_pixbuf_get_rowstride(bild);
    for (int y = 0; y < attribute.height; ++y)
        for (int x = 0; x < attribute.width; ++x) {
            // A TrueColor visual of 24 bits, as Xvfb has.
            const unsigned long farbe = XGetPixel(abzug, x, y);
            guchar* p = pixel + y * zeilenlaenge + x * 3;
            p[0] = (farbe >> 16) & 0xFF;
            p[1] = (farbe >> 8) & 0xFF;
            p[2] = farbe & 0xFF;
        }
    XDestroyImage(abzug);
    return bild;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PID FILE.png\n", argv[0]);
        return 2;
    }
    const long pid = std::atol(argv[1]);
    const char* datei = argv[2];
    Display* anzeige = XOpenDisplay(nullptr);
    if (!anzeige) {
        std::fprintf(stderr, "%s: cannot open the X display\n", argv[0]);
        return 1;
    }
    ::Window fenster = 0;
    for (int i = 0; i < 200 && !fenster; ++i) {
        fenster = Suchen(anzeige, pid);
        if (!fenster)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (!fenster) {
        std::fprintf(stderr, "%s: process %ld showed no window\n", argv[0], pid);
        return 1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));  // let it finish drawing

    GdkPixbuf* bild = Bild(anzeige, fenster);
    GError* fehler = nullptr;
    if (!bild || !gdk_pixbuf_save(bild, datei, "png", &fehler, nullptr)) {
        std::fprintf(stderr, "%s: cannot save %s: %s\n", argv[0], datei, fehler ? fehler->message : "no picture");
        return 1;
    }
    g_object_unref(bild);
    XCloseDisplay(anzeige);
    return 0;
}
