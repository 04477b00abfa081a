// SPDX-License-Identifier: GPL-2.0-or-later
// The themes that the major desktops give GTK programs, as Debian's
// packages bring them (setup/einrichten test): one table for the window
// tests, which a test of each language can cross with its own, and the
// switch that puts the toolkit into one of them for the length of a test.
#pragma once

#include "Toolkit.h"

#include <string>
#include <vector>

namespace themen {

struct Thema {
    const char* name;  // the row's name
    const char* gtk2;  // the theme's name on GTK 2, "" for none set; null where GTK 2 has none
    const char* gtk3;  // the same on GTK 3
    bool dunkel;       // light text on dark backgrounds
};

// The window as it was designed: no theme set, GTK 2's own look and GTK 3's
// Adwaita.
inline constexpr Thema OhneThema = {"OhneThema", "", "", false};
// GNOME's dark theme, on both toolkits.
inline constexpr Thema AdwaitaDunkel = {"AdwaitaDunkel", "Adwaita-dark", "Adwaita-dark", true};

// Every theme of the table that the toolkit of this build has.
inline std::vector<Thema> Themen()
{
    static const Thema alle[] = {
        OhneThema,
        // GNOME: GTK 3's Adwaita is the look without a theme.
        {"Adwaita", "Adwaita", nullptr, false},
        AdwaitaDunkel,
        {"HighContrast", nullptr, "HighContrast", false},
        {"HighContrastInverse", nullptr, "HighContrastInverse", true},
        // KDE Plasma, light and dark.
        {"Breeze", "Breeze", "Breeze", false},
        {"BreezeDunkel", "Breeze-Dark", "Breeze-Dark", true},
        // Ubuntu.
        {"Yaru", "Yaru", "Yaru", false},
        {"YaruDunkel", "Yaru-dark", "Yaru-dark", true},
        // Xfce, and themes that many desktops offer.
        {"Greybird", "Greybird", "Greybird", false},
        {"Arc", "Arc", "Arc", false},
        {"ArcDunkel", "Arc-Dark", "Arc-Dark", true},
        {"Numix", "Numix", "Numix", false},
    };
    std::vector<Thema> themen;
    for (const Thema& thema : alle)
        if (oberflaeche::JeToolkit(thema.gtk2, thema.gtk3))
            themen.push_back(thema);
    return themen;
}

// The toolkit in `thema` until the end of the object, for every window
// built and every one on the screen, as when the desktop changes its theme;
// then back in the theme it had.
class Themenumgebung {
public:
    explicit Themenumgebung(const Thema& thema) : name_(oberflaeche::JeToolkit(thema.gtk2, thema.gtk3))
    {
        if (name_.empty())
            return;
        vorhanden_ = toolkit::ThemaVorhanden(name_);
        if (vorhanden_)
            vorher_ = toolkit::ThemaSetzen(name_);
    }
    ~Themenumgebung()
    {
        if (!vorher_.empty())
            toolkit::ThemaSetzen(vorher_);
    }
    Themenumgebung(const Themenumgebung&) = delete;
    Themenumgebung& operator=(const Themenumgebung&) = delete;

    // False when the system lacks the theme (setup/einrichten test installs it).
    bool Vorhanden() const { return vorhanden_; }
    const std::string& Name() const { return name_; }

private:
    std::string name_;
    std::string vorher_;
    bool vorhanden_ = true;
};

}  // namespace themen
