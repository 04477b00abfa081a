// SPDX-License-Identifier: GPL-2.0-or-later
// The real main window under test: built from its layout, with a record of
// the handlers that the toolkit's events ran.
#pragma once

#include "Hauptfenster.h"
#include "Hilfen.h"
#include "Meldungen.h"
#include "Oberflaeche.h"
#include "Themen.h"

#include <gtest/gtest.h>

#include <glib/gi18n-lib.h>
#include <glib/gstdio.h>

#include <clocale>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

// The main window whose event handlers, FormCreate among them, note their
// names, indented with one ">" per handler they run nested in.
class ProtokollFormular : public TFormspurlix {
public:
    std::vector<std::string> Protokoll;

protected:
    TNotifyEvent Method(const std::string& name) override
    {
        TNotifyEvent methode = TFormspurlix::Method(name);
        if (!methode)
            return methode;
        return [this, name, methode](TObject* Sender) {
            Protokoll.push_back(std::string(tiefe_, '>') + name);
            ++tiefe_;
            struct Zurueck {
                int& tiefe;
                ~Zurueck() { --tiefe; }
            } zurueck{tiefe_};
            methode(Sender);
        };
    }

private:
    int tiefe_ = 0;
};

// The process in the locale `locale`, as a start with LC_ALL=`locale`
// would find it (message catalogues, the toolkit's own texts), until the
// end of the object; then back in the locale it had.
class Sprachumgebung {
public:
    explicit Sprachumgebung(const char* locale)
    {
        umgebung_.emplace();
        umgebung_->Setzen("LC_ALL", locale);
        umgebung_->Loeschen("LANGUAGE");
        gefunden_ = std::setlocale(LC_ALL, "") != nullptr;
    }
    ~Sprachumgebung()
    {
        umgebung_.reset();
        std::setlocale(LC_ALL, "");
    }
    Sprachumgebung(const Sprachumgebung&) = delete;
    Sprachumgebung& operator=(const Sprachumgebung&) = delete;

    // False when the system lacks the locale (setup/einrichten generates it).
    bool Gefunden() const { return gefunden_; }

private:
    std::optional<hilfen::Umgebung> umgebung_;
    bool gefunden_ = false;
};

// `text` as the catalogue of the process's language has it: the text
// itself where that language has no catalogue or no translation of it.
inline std::string Katalog(const std::string& text)
{
    return g_dgettext(GETTEXT_PACKAGE, text.c_str());
}
inline std::string Katalog(const char* kontext, const char* text)
{
    return g_dpgettext2(GETTEXT_PACKAGE, kontext, text);
}

// The documents folder that the desktop names (xdg-user-dirs), below the
// tests' home directory: a name with a blank, which the path field quotes.
inline constexpr const char* Desktopordner = "My Docs";

// The name that xdg-user-dirs-update gives the documents folder in the
// test's language, as a first login writes it into a fresh home; with
// `ablegen`, its user-dirs.dirs is copied there.
inline std::string XdgDokumente(const std::string& ablegen = "")
{
    hilfen::TempVerzeichnis home;
    std::string befehl =
        "HOME='" + home.Pfad() + "' XDG_CONFIG_HOME='" + home.Pfad() + "/.config' xdg-user-dirs-update >/dev/null 2>&1";
    if (!ablegen.empty())
        befehl += " && mkdir -p \"$(dirname '" + ablegen + "')\" && cp '" + home / ".config/user-dirs.dirs" + "' '" +
                  ablegen + "'";
    if (std::system(befehl.c_str()) != 0)
        return "(xdg-user-dirs-update failed: setup/einrichten test installs it)";
    const std::string dirs = hilfen::Lesen(home / ".config/user-dirs.dirs");
    const std::string eintrag = "XDG_DOCUMENTS_DIR=\"$HOME/";
    const std::size_t anfang = dirs.find(eintrag);
    if (anfang == std::string::npos)
        return "(no documents folder in " + dirs + ")";
    const std::size_t name = anfang + eintrag.size();
    return dirs.substr(name, dirs.find('"', name) - name);
}

// Each test gets a fresh main window, a private /tmp and a stand-in
// terminal first on PATH. Given a locale, the window is built in it, with
// the desktop's documents folder Desktopordner; given a theme, in that
// theme. What a test changes in the environment goes through `umgebung`,
// which puts it back at the end.
class FensterTest : public testing::Test {
protected:
    explicit FensterTest(const char* locale = nullptr, const themen::Thema& thema = themen::OhneThema)
        : locale_(locale), thema_(thema)
    {
    }

    void SetUp() override
    {
        BRAUCHT_PRIVATES_TMP();
        if (locale_) {
            const std::string einstellungen = g_get_user_config_dir();
            g_mkdir_with_parents(einstellungen.c_str(), 0700);
            hilfen::Schreiben(einstellungen + "/user-dirs.dirs",
                              std::string("XDG_DOCUMENTS_DIR=\"$HOME/") + Desktopordner + "\"\n");
            sprache_.emplace(locale_);
            ASSERT_TRUE(sprache_->Gefunden()) << locale_ << " is missing: setup/einrichten generates it";
        }
        thema.emplace(thema_);
        ASSERT_TRUE(thema->Vorhanden()) << "the theme " << thema->Name()
                                        << " is missing: setup/einrichten test installs it";
        terminal.Vorschalten();
        Application.CreateForm(form);
    }

    void TearDown() override
    {
        if (form) {
            form->Process.SetActive(false);
            Application.ReleaseMainForm();
        }
        form = nullptr;
        sprache_.reset();
        thema.reset();
    }

    hilfen::ErsatzTerminal terminal;
    // After the terminal, so that it ends first: PATH is back as the
    // terminal found it before the terminal takes its own place out.
    hilfen::Umgebung umgebung;
    ProtokollFormular* form = nullptr;
    // The theme the window is built in; a test may switch it on the way.
    std::optional<themen::Themenumgebung> thema;

private:
    const char* locale_;
    themen::Thema thema_;
    std::optional<Sprachumgebung> sprache_;
};

namespace {

// A language of po/LINGUAS and the locale in which the tests run it
// (setup/locale-zur-sprache): its code names the cases of its tests.
struct Uebersetzung {
    std::string name;
    std::string locale;
};

// Every language of po/LINGUAS, in its order there.
inline const std::vector<Uebersetzung>& Uebersetzungen()
{
    static const std::vector<Uebersetzung> sprachen = [] {
        std::vector<Uebersetzung> liste;
        std::istringstream paare(SPURLIX_SPRACHEN);
        for (Uebersetzung u; paare >> u.name >> u.locale;)
            liste.push_back(u);
        return liste;
    }();
    return sprachen;
}

// The three edit fields, for the tests that go through each.
struct Editfeld {
    const char* name;
    TEdit TFormspurlix::*feld;
};

const Editfeld Editfelder[] = {
    {"SuchDatei", &TFormspurlix::EditSuchDatei},
    {"Suchpfad", &TFormspurlix::EditSuchpfad},
    {"Befehl", &TFormspurlix::EditBefehl},
};

}  // namespace
