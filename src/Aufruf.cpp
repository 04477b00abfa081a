// SPDX-License-Identifier: GPL-2.0-or-later
// The answers to --help and --version.
#include "Aufruf.h"

#include <cerrno>
#include <cstring>
#include <string_view>

namespace aufruf {

namespace {

constexpr const char* Hilfe =
    "Aufruf: spurlix [--help | --version]\n"
    "\n"
    "Stellt in einem Fenster eine Befehlszeile für find zusammen und führt\n"
    "die Suche über das Skript /tmp/spurlix.sh in einem xterm aus.\n"
    "\n"
    "  --help     diese Hilfe ausgeben und beenden\n"
    "  --version  die Version ausgeben und beenden\n"
    "\n"
    "Andere Argumente werden nicht beachtet. Ausführlich: man spurlix\n";

constexpr const char* Version = "spurlix " SPURLIX_VERSION "\n";

}  // namespace

std::optional<int> Beantworten(int argc, const char* const* argv, std::FILE* aus)
{
    const char* text = nullptr;
    for (int i = 1; i < argc && !text; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help")
            text = Hilfe;
        else if (argument == "--version")
            text = Version;
    }
    if (!text)
        return std::nullopt;
    // A full disk or a closed pipe must not pass for a printed answer.
    if (std::fputs(text, aus) == EOF || std::fflush(aus) != 0) {
        std::fprintf(stderr, "spurlix: Die Ausgabe lässt sich nicht schreiben: %s\n", std::strerror(errno));
        return 1;
    }
    return 0;
}

}  // namespace aufruf
