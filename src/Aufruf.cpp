// SPDX-License-Identifier: GPL-2.0-or-later
// The answers to --help and --version.
#include "Aufruf.h"

#include <cerrno>
#include <cstring>
#include <libintl.h>
#include <locale.h>
#include <string_view>

namespace aufruf {

namespace {

// The catalogue's texts; marked for xgettext, looked up where they are used.
#define N_(text) text

// TRANSLATORS: the answer to --help, in a terminal: lines of at most 80 characters.
constexpr const char* Hilfe =
    N_("Aufruf: spurlix [--help | --version]\n"
       "\n"
       "Stellt in einem Fenster eine Befehlszeile für find zusammen und führt\n"
       "die Suche über das Skript /tmp/spurlix.sh in einem xterm aus.\n"
       "\n"
       "  --help     diese Hilfe ausgeben und beenden\n"
       "  --version  die Version ausgeben und beenden\n"
       "\n"
       "Andere Argumente werden nicht beachtet. Ausführlich: man spurlix\n");

constexpr const char* Version = "spurlix " SPURLIX_VERSION "\n";

}  // namespace

std::optional<int> Beantworten(int argc, const char* const* argv, std::FILE* aus)
{
    const char* text = nullptr;
    for (int i = 1; i < argc && !text; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help")
            text = dgettext(GETTEXT_PACKAGE, Hilfe);
        else if (argument == "--version")
            text = Version;
    }
    if (!text)
        return std::nullopt;
    // A full disk or a closed pipe must not pass for a printed answer.
    if (std::fputs(text, aus) == EOF || std::fflush(aus) != 0) {
        // The system's reason in English, as under every locale before.
        const int fehler = errno;
        const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
        // TRANSLATORS: %s is the system's reason, in English (e.g. No space
        // left on device).
        std::fprintf(stderr, dgettext(GETTEXT_PACKAGE, "spurlix: Die Ausgabe lässt sich nicht schreiben: %s\n"),
                     c ? strerror_l(fehler, c) : std::strerror(fehler));
        if (c)
            freelocale(c);
        return 1;
    }
    return 0;
}

}  // namespace aufruf
