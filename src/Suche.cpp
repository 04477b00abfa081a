#include "Suche.h"

#include <cstdlib>

namespace suche {

namespace {

// Appends "/" unless the directory text already ends in a separator.
std::string MitSchraegstrich(std::string dir)
{
    if (dir.empty() || (dir.back() != '/' && dir.back() != '\\'))
        dir += '/';
    return dir;
}

// Puts a double quote at each end of `text` that lacks one, when `text`
// holds any of `ausloeser`. The two ends are tested independently; a quote
// elsewhere in the text is not looked at. The test is bytewise, which is
// exact for UTF-8: the ASCII characters involved never occur inside a
// multi-byte character.
std::string Anfuehren(std::string_view text, std::string_view ausloeser)
{
    std::string ergebnis(text);
    if (ergebnis.empty() || text.find_first_of(ausloeser) == std::string_view::npos)
        return ergebnis;
    if (ergebnis.front() != '"')
        ergebnis.insert(ergebnis.begin(), '"');
    if (ergebnis.back() != '"')
        ergebnis += '"';
    return ergebnis;
}

}  // namespace

std::string HomeDirAus(const std::function<const char*(const char*)>& getenv)
{
    auto gesetzt = [&](const char* name) -> const char* {
        const char* wert = getenv(name);
        return (wert && *wert) ? wert : nullptr;
    };
    if (const char* home = gesetzt("HOME"))
        return MitSchraegstrich(home);
    for (const char* name : {"TEMP", "TMP", "TMPDIR"})
        if (const char* temp = gesetzt(name))
            return MitSchraegstrich(temp);
    return "/tmp/";
}

const std::string& HomeDir()
{
    static const std::string home = HomeDirAus([](const char* name) { return std::getenv(name); });
    return home;
}

std::string Zusammensetzen(const Befehlsteile& teile)
{
    // Wildcards make the shell expand an unquoted file name; blanks and
    // tabs split a name or a path into several words.
    const std::string datei = Anfuehren(teile.datei, "?* \t");
    const std::string pfad = Anfuehren(teile.pfad, " \t");

    std::string zeile;
    zeile.reserve(teile.admin.size() + pfad.size() + teile.schreibung.size() + datei.size() +
                  teile.rechte.size() + 7);
    zeile.append(teile.admin)
        .append("find ")
        .append(pfad)
        .append(" ")
        .append(teile.schreibung)
        .append(datei)
        .append(" ")
        .append(teile.rechte);
    return zeile;
}

std::vector<std::string> SkriptZeilen(std::string_view befehl)
{
    return {
        std::string(SkriptErsteZeile),
        "# 22.05.2020 - Krankheit   Quappel",
        "echo Start Skript spurlix.sh - Bitte haben Sie etwas Geduld!",
        "echo Befehl: " + std::string(befehl),
        "echo",
        std::string(befehl),
        "echo",
        "echo Ende Skript spurlix.sh - Danke für die Benutzung!",
    };
}

}  // namespace suche
