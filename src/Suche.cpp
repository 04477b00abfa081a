#include "Suche.h"

#include <cstdlib>
#include <sys/stat.h>

namespace suche {

namespace {

// Appends "/" unless the directory text already ends in a separator.
std::string MitSchraegstrich(std::string dir)
{
    if (dir.empty() || (dir.back() != '/' && dir.back() != '\\'))
        dir += '/';
    return dir;
}

// Whether `text` holds any of `zeichen`. One scan of the text for each of
// the few characters asked for: with a long text that is many times
// quicker than looking every byte up among them (find_first_of).
bool EnthaeltEinesVon(std::string_view text, std::string_view zeichen)
{
    for (const char c : zeichen)
        if (text.find(c) != std::string_view::npos)
            return true;
    return false;
}

// Where a text gets a double quote: at each end that lacks one, when the
// text holds any of `ausloeser`. The two ends are tested independently; a
// quote elsewhere in the text is not looked at. The test is bytewise, which
// is exact for UTF-8: the ASCII characters involved never occur inside a
// multi-byte character.
struct Anfuehrung {
    bool vorn = false;
    bool hinten = false;
};

Anfuehrung AnfuehrungFuer(std::string_view text, std::string_view ausloeser)
{
    if (text.empty() || !EnthaeltEinesVon(text, ausloeser))
        return {};
    return {text.front() != '"', text.back() != '"'};
}

// Appends `text` to `zeile` with the quotes that `a` asks for.
void Anhaengen(std::string& zeile, std::string_view text, Anfuehrung a)
{
    if (a.vorn)
        zeile += '"';
    zeile.append(text);
    if (a.hinten)
        zeile += '"';
}

// `text` in single quotes, with '\'' for a single quote inside it.
std::string EinfachAngefuehrt(std::string_view text)
{
    std::string wort;
    wort.reserve(text.size() + 2);
    wort += '\'';
    for (const char c : text) {
        if (c == '\'')
            wort += "'\\''";
        else
            wort += c;
    }
    wort += '\'';
    return wort;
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
    const Anfuehrung datei = AnfuehrungFuer(teile.datei, "?* \t");
    const Anfuehrung pfad = AnfuehrungFuer(teile.pfad, " \t");

    // Built in place: with long fields every extra copy counts.
    std::string zeile;
    zeile.reserve(teile.admin.size() + teile.pfad.size() + teile.schreibung.size() + teile.datei.size() +
                  teile.rechte.size() + 11);
    zeile.append(teile.admin).append("find ");
    Anhaengen(zeile, teile.pfad, pfad);
    zeile.append(" ").append(teile.schreibung);
    Anhaengen(zeile, teile.datei, datei);
    zeile.append(" ").append(teile.rechte);
    return zeile;
}

std::vector<std::string> SkriptZeilen(std::string_view befehl)
{
    return {
        std::string(SkriptErsteZeile),
        "# 22.05.2020 - Krankheit   Quappel",
        "echo Start Skript spurlix.sh - Bitte haben Sie etwas Geduld!",
        "echo " + EinfachAngefuehrt("Befehl: " + std::string(befehl)),
        "echo",
        std::string(befehl),
        "echo",
        "echo Ende Skript spurlix.sh - Danke für die Benutzung!",
    };
}

namespace {

void Fertigstellen(TTextDatei& datei)
{
    // On the open file: a script that was deleted meanwhile and is made
    // anew would otherwise keep the mode of a new file, without execute.
    datei.SetMode(S_IRWXU);
    datei.Close();
}

}  // namespace

void ErsteZeileSchreiben(TTextDatei& datei)
{
    datei.WriteLn(SkriptErsteZeile);
    Fertigstellen(datei);
}

void SkriptSchreiben(TTextDatei& datei, std::string_view befehl)
{
    for (const std::string& zeile : SkriptZeilen(befehl))
        datei.WriteLn(zeile);
    Fertigstellen(datei);
}

}  // namespace suche
