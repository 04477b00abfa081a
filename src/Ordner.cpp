// SPDX-License-Identifier: GPL-2.0-or-later
// The home directory and the documents folder.
#include "Ordner.h"

#include "Sprache.h"

#include <glib.h>

#include <cstdlib>

namespace ordner {

namespace {

// Appends "/" unless the directory text already ends in a separator.
std::string MitSchraegstrich(std::string dir)
{
    if (dir.empty() || (dir.back() != '/' && dir.back() != '\\'))
        dir += '/';
    return dir;
}

// The name that xdg-user-dirs gives the documents folder in the user's
// language: its own default, through its own catalogue, as its
// xdg-user-dirs-update writes it (in UTF-8).
std::string XdgName()
{
    constexpr const char* Domain = "xdg-user-dirs";
    bind_textdomain_codeset(Domain, "UTF-8");
    return dgettext(Domain, "Documents");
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

std::string Dokumente()
{
    const std::string deutsch = HomeDir() + "Dokumente/";
    if (sprache::Sprachart() != sprache::Art::Andere)
        return deutsch;
    // Read anew: the user may have renamed the folder since the last time.
    g_reload_user_special_dirs_cache();
    const char* ordner = g_get_user_special_dir(G_USER_DIRECTORY_DOCUMENTS);
    if (!ordner || !*ordner) {
        // Where the desktop names none, the folder that xdg-user-dirs
        // would make on the first login in this language; German stays
        // where the window speaks German, for want of a catalogue.
        if (!sprache::KatalogGefunden())
            return deutsch;
        const std::string name = XdgName();
        return name.empty() || name.find('/') != std::string::npos ? deutsch : HomeDir() + name + "/";
    }
    std::string pfad = ordner;
    if (pfad.back() != '/')
        pfad += '/';
    // GLib reads the home directory once at its start; the program's own
    // home directory is the one its other buttons use.
    std::string glibHome = g_get_home_dir();
    if (glibHome.empty() || glibHome.back() != '/')
        glibHome += '/';
    if (pfad.starts_with(glibHome))
        pfad = HomeDir() + pfad.substr(glibHome.size());
    // xdg-user-dirs marks a folder that the user does not want as the
    // home directory itself.
    if (pfad == HomeDir() || pfad == glibHome)
        return deutsch;
    return pfad;
}

std::string DokumenteName(const std::string& dokumente, const std::string& home)
{
    std::string name = dokumente.starts_with(home) ? "/home/user/" + dokumente.substr(home.size()) : dokumente;
    if (name.size() > 1 && name.back() == '/')
        name.pop_back();
    return name;
}

}  // namespace ordner
