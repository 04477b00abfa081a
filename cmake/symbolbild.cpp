// SPDX-License-Identifier: GPL-2.0-or-later
// Writes a picture that the toolkit can read as a square PNG, for the icon
// theme:
//   spurlix-symbolbild IN OUT.png SIZE
// A scalable picture (SVG) is drawn at SIZE × SIZE; a bitmap (the program's
// .ico) must already be that size and is written pixel for pixel.
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

int Fehler(const std::string& text)
{
    std::fprintf(stderr, "spurlix-symbolbild: %s\n", text.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4)
        return Fehler("usage: spurlix-symbolbild IN OUT.png SIZE");
    const char* ein = argv[1];
    const char* aus = argv[2];
    const int groesse = std::atoi(argv[3]);
    if (groesse <= 0)
        return Fehler(std::string("not a size: ") + argv[3]);

    GdkPixbufFormat* format = gdk_pixbuf_get_file_info(ein, nullptr, nullptr);
    if (!format)
        return Fehler(std::string(ein) + ": not a picture the toolkit can read");

    GError* fehler = nullptr;
    GdkPixbuf* bild = gdk_pixbuf_format_is_scalable(format)
                          ? gdk_pixbuf_new_from_file_at_size(ein, groesse, groesse, &fehler)
                          : gdk_pixbuf_new_from_file(ein, &fehler);
    if (!bild) {
        const std::string text = std::string(ein) + ": " + fehler->message;
        g_error_free(fehler);
        return Fehler(text);
    }
    const int breite = gdk_pixbuf_get_width(bild);
    const int hoehe = gdk_pixbuf_get_height(bild);
    int ergebnis = 0;
    if (breite != groesse || hoehe != groesse)
        ergebnis = Fehler(std::string(ein) + " is " + std::to_string(breite) + "x" + std::to_string(hoehe) + ", not " +
                          std::to_string(groesse) + "x" + std::to_string(groesse));
    else if (!gdk_pixbuf_save(bild, aus, "png", &fehler, nullptr)) {
        ergebnis = Fehler(std::string(aus) + ": " + fehler->message);
        g_error_free(fehler);
    }
    g_object_unref(bild);
    return ergebnis;
}
