// SPDX-License-Identifier: GPL-2.0-or-later
// The message catalogues and the user's language.
#include "Sprache.h"

#include <climits>
#include <clocale>
#include <unistd.h>

namespace sprache {

void Einrichten(const std::string& katalogordner)
{
    std::setlocale(LC_ALL, "");
    bindtextdomain(GETTEXT_PACKAGE, katalogordner.c_str());
    // The toolkit wants UTF-8, whatever the locale's character set.
    bind_textdomain_codeset(GETTEXT_PACKAGE, "UTF-8");
}

std::string Katalogordner(std::string_view programm, std::string_view bauordner, std::string_view relativ)
{
    const std::size_t schraegstrich = programm.rfind('/');
    const std::string_view ordner =
        schraegstrich == std::string_view::npos ? std::string_view() : programm.substr(0, schraegstrich);
    if (!bauordner.empty() && ordner == bauordner)
        return std::string(bauordner) + "/locale";
    if (!relativ.empty() && relativ.front() == '/')
        return std::string(relativ);
    return std::string(ordner) + "/" + std::string(relativ);
}

std::string KatalogordnerDesProgramms()
{
    // The program's own file, wherever it was installed or started from.
    char pfad[PATH_MAX];
    const ssize_t laenge = ::readlink("/proc/self/exe", pfad, sizeof pfad - 1);
    if (laenge <= 0)
        return SPURLIX_LOCALEDIR;
    return Katalogordner(std::string_view(pfad, std::size_t(laenge)), SPURLIX_BAUORDNER, SPURLIX_LOCALEDIR_RELATIV);
}

Art Einordnen(std::string_view lcMessages, const char* language)
{
    if (lcMessages.empty() || lcMessages == "C" || lcMessages == "POSIX" || lcMessages.starts_with("C."))
        return Art::C;
    std::string_view erste = lcMessages;
    if (language && *language) {
        const std::string_view liste = language;
        erste = liste.substr(0, liste.find(':'));
    }
    const bool deutsch = erste.starts_with("de") &&
                         (erste.size() == 2 || std::string_view("_.@").find(erste[2]) != std::string_view::npos);
    return deutsch ? Art::Deutsch : Art::Andere;
}

Art Sprachart()
{
    const char* lcMessages = std::setlocale(LC_MESSAGES, nullptr);
    const Art art = Einordnen(lcMessages ? lcMessages : "C", g_getenv("LANGUAGE"));
    if (art == Art::Deutsch && KatalogGefunden())
        return Art::Andere;
    return art;
}

bool KatalogGefunden()
{
    // gettext answers the empty text with the header of the catalogue it
    // found, and with the empty text itself when it found none. (Not
    // written as a literal: that would put an empty text into the template.)
    constexpr const char* Kopf = "";
    return *dgettext(GETTEXT_PACKAGE, Kopf) != '\0';
}

std::string Einsetzen(std::string_view text, std::string_view wert)
{
    std::string ergebnis(text);
    const std::size_t stelle = ergebnis.find("%s");
    if (stelle != std::string::npos)
        ergebnis.replace(stelle, 2, wert);
    return ergebnis;
}

}  // namespace sprache
