// The search path buttons of the main window, driven by real clicks.
#include "Fenster.h"

#include <gtkmm/window.h>

#include <cstdio>
#include <cstdlib>

namespace {

using oberflaeche::Klicken;
using Woerter = std::vector<std::string>;

const std::string MeldungDokumente =
    "Suchpfad /home/user/Dokumente eingestellt. Präziser Suchpfad verkürzt Suchzeit!";
const std::string MeldungHome = "Suchpfad /home/user eingestellt. Beachte längere Laufzeit!";
const std::string MeldungSystem =
    "Suchpfad Gesamtes System eingestellt. Beachte längere Laufzeit! Beachte administrative Rechte!";

// The command line the window composes for `pfad` with its start options.
std::string BefehlFuer(const std::string& pfad)
{
    const bool anfuehren = pfad.find(' ') != std::string::npos;
    const std::string q = anfuehren ? "\"" : "";
    return "find " + q + pfad + q + " -iname ... -ls ";
}

// `text` as a POSIX regular expression that matches it literally.
std::string Woertlich(const std::string& text)
{
    std::string muster;
    for (const char c : text) {
        if (std::string_view("\\^$.|?*+()[]{}").find(c) != std::string_view::npos)
            muster += '\\';
        muster += c;
    }
    return muster;
}

// ------------------------------------------------------------ the buttons

// The environment of one run: a value for each variable, null for unset.
struct HomeFall {
    const char* name;
    std::vector<std::pair<const char*, const char*>> umgebung;
    const char* homeDir;
};

void PrintTo(const HomeFall& fall, std::ostream* aus)
{
    *aus << fall.name;
}

const HomeFall HomeFaelle[] = {
    {"OhneSchraegstrich", {{"HOME", "/home/nutzer"}}, "/home/nutzer/"},
    {"MitSchraegstrich", {{"HOME", "/home/nutzer/"}}, "/home/nutzer/"},
    {"Wurzel", {{"HOME", "/"}}, "/"},
    {"Tilde", {{"HOME", "~"}}, "~/"},
    {"Relativ", {{"HOME", "nutzer"}}, "nutzer/"},
    {"MitLeerzeichen", {{"HOME", "/home/Max Muster"}}, "/home/Max Muster/"},
    {"OhneHomeMitTmpdir", {{"HOME", nullptr}, {"TEMP", nullptr}, {"TMP", nullptr}, {"TMPDIR", "/var/tmp"}},
     "/var/tmp/"},
    {"LeeresHomeMitTmpdir", {{"HOME", ""}, {"TEMP", nullptr}, {"TMP", nullptr}, {"TMPDIR", "/var/tmp"}},
     "/var/tmp/"},
    {"AllesUngesetzt", {{"HOME", nullptr}, {"TEMP", nullptr}, {"TMP", nullptr}, {"TMPDIR", nullptr}}, "/tmp/"},
};

class HomeTest : public testing::TestWithParam<HomeFall> {};

TEST_P(HomeTest, KnoepfeSetzenPfadBefehlUndMeldung)
{
    BRAUCHT_PRIVATES_TMP();
    const HomeFall& fall = GetParam();
    const std::string home = fall.homeDir;
    std::string erwartet;
    for (const auto& [pfad, meldung] : {std::pair{home + "Dokumente/", MeldungDokumente},
                                        std::pair{home, MeldungHome}, std::pair{std::string("/"), MeldungSystem}})
        erwartet += "[" + pfad + "|" + BefehlFuer(pfad) + "|" + meldung + "]\n";

    // The home directory is kept from the first use on, so every
    // environment needs a run of its own: a copy of the test program.
    EXPECT_EXIT(
        {
            for (const auto& [name, wert] : fall.umgebung)
                wert ? ::setenv(name, wert, 1) : ::unsetenv(name);
            TFormspurlix* fenster = nullptr;
            Application.CreateForm(fenster);
            oberflaeche::Zeigen(fenster->Window());
            for (TButton* knopf : {&fenster->ButtonHomeDokumente, &fenster->ButtonHome,
                                   &fenster->ButtonDialogGesamtesSystem}) {
                Klicken(knopf->Widget());
                std::fprintf(stderr, "[%s|%s|%s]\n", fenster->EditSuchpfad.Text().c_str(),
                             fenster->EditBefehl.Text().c_str(), fenster->StatusBar.Text().c_str());
            }
            std::exit(0);
        },
        testing::ExitedWithCode(0), "^" + Woertlich(erwartet) + "$");
}

INSTANTIATE_TEST_SUITE_P(Umgebungen, HomeTest, testing::ValuesIn(HomeFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FensterTest, HomeDirBleibtWieBeimStart)
{
    ::setenv("HOME", "/home/anders", 1);
    oberflaeche::Zeigen(form->Window());
    Klicken(form->ButtonHome.Widget());
    EXPECT_EQ(form->EditSuchpfad.Text(), "/home/nutzer/");

    // Nor does a window made anew see the change: the value is the run's.
    Application.ReleaseMainForm();
    Application.CreateForm(form);
    EXPECT_EQ(form->EditSuchpfad.Text(), "/home/nutzer/Dokumente/");
    ::setenv("HOME", "/home/nutzer", 1);
}

struct Knopf {
    const char* name;
    TButton TFormspurlix::*knopf;
    const char* handler;
    const char* pfad;
    const std::string* meldung;
};

void PrintTo(const Knopf& fall, std::ostream* aus)
{
    *aus << fall.name;
}

const Knopf Knoepfe[] = {
    {"HomeDokumente", &TFormspurlix::ButtonHomeDokumente, "ButtonHomeDokumenteClick", "/home/nutzer/Dokumente/",
     &MeldungDokumente},
    {"Home", &TFormspurlix::ButtonHome, "ButtonHomeClick", "/home/nutzer/", &MeldungHome},
    {"GesamtesSystem", &TFormspurlix::ButtonDialogGesamtesSystem, "ButtonDialogGesamtesSystemClick", "/",
     &MeldungSystem},
};

class KnopfTest : public FensterTest, public testing::WithParamInterface<Knopf> {};

TEST_P(KnopfTest, ZweiterDruckRuftKeinenPfadHandlerUndSetztDenBefehlNeu)
{
    const Knopf& fall = GetParam();
    TButton& knopf = form->*fall.knopf;
    oberflaeche::Zeigen(form->Window());
    const bool pfadAendertSich = form->EditSuchpfad.Text() != fall.pfad;

    form->Protokoll.clear();
    Klicken(knopf.Widget());
    const Woerter erster = pfadAendertSich
                               ? Woerter{fall.handler, ">EditSuchpfadChange", ">>EditBefehlChange"}
                               : Woerter{fall.handler};
    EXPECT_EQ(form->Protokoll, erster);
    EXPECT_EQ(form->EditSuchpfad.Text(), fall.pfad);
    EXPECT_EQ(form->EditBefehl.Text(), BefehlFuer(fall.pfad));
    EXPECT_EQ(form->StatusBar.Text(), *fall.meldung) << "the button's message stays, not the path field's";

    // The same path again: no change of the field, yet the button composes
    // the command anew, over a hand edit, and reports once more.
    form->EditBefehl.SetText("ls -la");
    form->StatusBar.SetText("-");
    form->Protokoll.clear();
    Klicken(knopf.Widget());
    EXPECT_EQ(form->Protokoll, (Woerter{fall.handler, ">EditBefehlChange"}));
    EXPECT_EQ(form->EditSuchpfad.Text(), fall.pfad);
    EXPECT_EQ(form->EditBefehl.Text(), BefehlFuer(fall.pfad));
    EXPECT_EQ(form->StatusBar.Text(), *fall.meldung);
}

INSTANTIATE_TEST_SUITE_P(Pfadknoepfe, KnopfTest, testing::ValuesIn(Knoepfe),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
