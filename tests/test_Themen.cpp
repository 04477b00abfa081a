// SPDX-License-Identifier: GPL-2.0-or-later
// The window in the themes of the major desktops, in German and in
// English, read as a person sees it: how far every text stands out from
// what lies behind it, from a picture of the screen; whether every caption
// has its room and every control its place, from the widgets. Without a
// theme the window is the one of the pictures in doc/, pixel for pixel;
// it follows a change of theme while it runs, and keeps its font where
// fontconfig has no aliases for Arial.
#include "Fenster.h"
#include "Layoutpruefung.h"
#include "Themen.h"

#include <fontconfig/fontconfig.h>
#include <gmock/gmock.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace layout;
using oberflaeche::JeToolkit;

struct Sprache {
    std::string name;
    std::string locale;
    bool uebersetzt;
};

// German, the program's own language, and every language of po/LINGUAS.
std::vector<Sprache> Sprachen()
{
    std::vector<Sprache> sprachen = {{"de", "de_DE.UTF-8", false}};
    for (const Uebersetzung& uebersetzung : Uebersetzungen())
        sprachen.push_back({uebersetzung.name, uebersetzung.locale, true});
    return sprachen;
}

struct Fall {
    std::string name;
    Sprache sprache;
    themen::Thema thema;
};

// Every theme of the table in each language.
std::vector<Fall> Faelle()
{
    std::vector<Fall> faelle;
    for (const Sprache& sprache : Sprachen())
        for (const themen::Thema& thema : themen::Themen())
            faelle.push_back({sprache.name + "_" + thema.name, sprache, thema});
    return faelle;
}

// Where `widget` lies in the window, which the picture shows.
Rechteck ImFenster(TForm& form, GtkWidget* widget)
{
    return Lage(widget, Fenster(form));
}

// The area of the first line of the help text that its text covers.
Rechteck ErsteZeile(TForm& form)
{
    GtkTextView* memo = GTK_TEXT_VIEW(Steuerelement(form, "MemoAnleitung"));
    GtkTextIter anfang;
    gtk_text_buffer_get_start_iter(gtk_text_view_get_buffer(memo), &anfang);
    GtkTextIter ende = anfang;
    gtk_text_iter_forward_to_line_end(&ende);
    GdkRectangle links;
    GdkRectangle rechts;
    gtk_text_view_get_iter_location(memo, &anfang, &links);
    gtk_text_view_get_iter_location(memo, &ende, &rechts);
    int x = 0;
    int y = 0;
    gtk_text_view_buffer_to_window_coords(memo, GTK_TEXT_WINDOW_WIDGET, links.x, links.y, &x, &y);
    const Rechteck lage = ImFenster(form, GTK_WIDGET(memo));
    return {lage.x + x, lage.y + y, rechts.x - links.x, links.height};
}

// An edit field's text without the field's frame.
Rechteck Innen(Rechteck r)
{
    constexpr int rand = 4;
    return {r.x + rand, r.y + rand, r.breite - 2 * rand, r.hoehe - 2 * rand};
}

void PruefeLesbar(const Lesung& lesung, const std::string& was)
{
    EXPECT_GE(lesung.kontrast, farben::Lesbar) << was << ": " << testing::PrintToString(lesung);
}

const char* const Knoepfe[] = {"BitBtnStart", "ButtonHomeDokumente", "ButtonHome", "ButtonDialogGesamtesSystem",
                               "ButtonDialogPfadsuche"};

// The texts on the two colours that the layout fixes: the labels and the
// check boxes' captions on the panel's money green, the help text on its
// cream. Both colours stay, and every text stands out enough from them.
void PruefeTexteAufDenFestenFarben(TForm& form, GdkPixbuf* bild)
{
    auto pruefen = [&](const Rechteck& bereich, unsigned grund, const std::string& was) {
        const Lesung lesung = Lesen(bild, bereich);
        EXPECT_EQ(lesung.grund, grund) << was << ": " << testing::PrintToString(lesung);
        PruefeLesbar(lesung, was);
    };
    for (const char* name : Beschriftungen)
        pruefen(ImFenster(form, Steuerelement(form, name)), Gruen, name);
    for (const char* name : Kaestchen)
        pruefen(ImFenster(form, Beschriftung(Steuerelement(form, name))), Gruen, name);
    pruefen(ErsteZeile(form), Creme, "the help text");
}

class ThemenTest : public FensterTest, public testing::WithParamInterface<Fall> {
protected:
    ThemenTest() : FensterTest(GetParam().sprache.locale.c_str(), GetParam().thema) {}
};

TEST_P(ThemenTest, JederTextLesbarGanzUndAmPlatz)
{
    const Fall& fall = GetParam();
    oberflaeche::Zeigen(form->Window());
    GRef<GdkPixbuf> foto = Bildschirmfoto(Fenster(*form));
    PruefeTexteAufDenFestenFarben(*form, foto.get());

    // The buttons and the edit fields keep the theme's colours, dark ones
    // in a dark theme, and their texts as readable as the theme has them.
    std::vector<std::pair<std::string, Rechteck>> eigeneFarben;
    for (const char* name : Knoepfe)
        eigeneFarben.push_back({name, ImFenster(*form, Beschriftung(Steuerelement(*form, name)))});
    for (const char* name : {"EditSuchpfad", "EditBefehl"})
        eigeneFarben.push_back({name, Innen(ImFenster(*form, Steuerelement(*form, name)))});
    for (const auto& [name, bereich] : eigeneFarben) {
        const Lesung lesung = Lesen(foto.get(), bereich);
        PruefeLesbar(lesung, name);
        if (fall.thema.dunkel) {
            EXPECT_LT(farben::Leuchtdichte(lesung.grund), 0.2) << name << ": " << testing::PrintToString(lesung);
        }
    }

    // A check box's caption under the pointer.
    GtkWidget* box = Steuerelement(*form, "CheckBoxAdministrator");
    oberflaeche::ZeigerBei(box, Bereich(box).width - 2, Bereich(box).height / 2);
    ASSERT_TRUE(oberflaeche::WartenBis([&] { return toolkit::UnterDemZeiger(box); }));
    foto = Bildschirmfoto(Fenster(*form));
    PruefeLesbar(Lesen(foto.get(), ImFenster(*form, Beschriftung(box))), "CheckBoxAdministrator under the pointer");

    // The selected help text, with the focus and after it has gone on.
    oberflaeche::KlickenBei(Steuerelement(*form, "MemoAnleitung"), 100, 100);
    oberflaeche::Taste(GDK_KEY_a, GDK_CONTROL_MASK);
    foto = Bildschirmfoto(Fenster(*form));
    const Lesung markiert = Lesen(foto.get(), ErsteZeile(*form));
    EXPECT_NE(markiert.grund, Creme) << "the selection shows";
    PruefeLesbar(markiert, "the selected help text");
    oberflaeche::Fokussieren(form->BitBtnStart.Widget());
    foto = Bildschirmfoto(Fenster(*form));
    PruefeLesbar(Lesen(foto.get(), ErsteZeile(*form)), "the selected help text without the focus");

    // Every caption and text has its room, every control its place.
    PruefePlaetze(*form, {0, 0, 810, 479}, fall.sprache.uebersetzt);
    PruefeUeberdeckung(*form);
    PruefeTexteGanz(*form, fall.sprache.uebersetzt);
}

INSTANTIATE_TEST_SUITE_P(Themen, ThemenTest, testing::ValuesIn(Faelle()), hilfen::NachName);

// --------------------------------------------------- a change of theme

// Draws what the new look owes the window: the restyling, the colours
// that it brings, and the end of the theme's transitions (GTK 3's Adwaita
// fades its check boxes into a new look over 200 ms).
void Neuzeichnen(TForm& form)
{
    oberflaeche::WartenBis([] { return false; }, 500);
    oberflaeche::Zeichnen(Fenster(form));
}

bool GleichesBild(GdkPixbuf* a, GdkPixbuf* b, std::string& unterschied)
{
    const int breite = gdk_pixbuf_get_width(a);
    const int hoehe = gdk_pixbuf_get_height(a);
    if (breite != gdk_pixbuf_get_width(b) || hoehe != gdk_pixbuf_get_height(b)) {
        unterschied = "the pictures differ in size";
        return false;
    }
    int anders = 0;
    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x)
            if (Farbe(a, x, y) != Farbe(b, x, y) && anders++ == 0)
                unterschied = "first at " + std::to_string(x) + ", " + std::to_string(y);
    unterschied = std::to_string(anders) + " pixels differ, " + unterschied;
    return anders == 0;
}

TEST_F(FensterTest, FolgtDemThemaDesDesktopsWaehrendEsLaeuft)
{
    oberflaeche::Zeigen(form->Window());
    const GRef<GdkPixbuf> vorher = Bildschirmfoto(Fenster(*form));
    {
        themen::Themenumgebung dunkel(themen::AdwaitaDunkel);
        ASSERT_TRUE(dunkel.Vorhanden()) << "setup/einrichten test installs " << dunkel.Name();
        Neuzeichnen(*form);
        const GRef<GdkPixbuf> foto = Bildschirmfoto(Fenster(*form));
        PruefeTexteAufDenFestenFarben(*form, foto.get());
        const Lesung feld = Lesen(foto.get(), Innen(ImFenster(*form, form->EditBefehl.Widget())));
        EXPECT_LT(farben::Leuchtdichte(feld.grund), 0.2) << "the dark theme is in use";
    }
    // Back in the look it had, to the pixel: the theme's own colours again.
    Neuzeichnen(*form);
    const GRef<GdkPixbuf> nachher = Bildschirmfoto(Fenster(*form));
    std::string unterschied;
    EXPECT_TRUE(GleichesBild(vorher.get(), nachher.get(), unterschied)) << unterschied;
}

// ------------------------------------------------- the pictures in doc/

// A picture of doc/ as `make screenshot` takes it (display/fotografieren):
// the window as it first appears, in the locale, with HOME=/home/user
// and the documents folder that xdg-user-dirs gives in that language.
struct Bild {
    const char* name;
    const char* locale;
    const char* datei;
    const char* ordner;
};

// The pictures of this toolkit's window: GTK 3's in German alone.
std::vector<Bild> Bilder()
{
    std::vector<Bild> bilder = {
        {"Deutsch", "de_DE.UTF-8", JeToolkit("doc/spurlix.png", "doc/spurlix-gtk3.png"), "Dokumente"}};
    if (oberflaeche::Toolkit == 2)
        bilder.push_back({"Englisch", "en_US.UTF-8", "doc/spurlix-en.png", "Documents"});
    return bilder;
}

class BildTest : public FensterTest, public testing::WithParamInterface<Bild> {
protected:
    BildTest() : FensterTest(GetParam().locale) {}
};

TEST_P(BildTest, OhneThemaWieAufDemBild)
{
    const Bild& bild = GetParam();
    GError* fehler = nullptr;
    const GRef<GdkPixbuf> soll = GRef<GdkPixbuf>::Uebernehmen(
        gdk_pixbuf_new_from_file((std::string(SPURLIX_QUELLEN "/") + bild.datei).c_str(), &fehler));
    ASSERT_TRUE(soll) << fehler->message;

    // The texts that /home/user gives, as the picture was taken with it.
    const std::string ordner = std::string("/home/user/") + bild.ordner;
    form->ButtonHomeDokumente.SetCaption(ordner);
    form->EditSuchpfad.SetText(ordner + "/");
    form->StatusBar.SetText(Katalog(meldung::Start));
    oberflaeche::Zeigen(form->Window());
    // The pointer where the X server puts it at its start, in the middle of
    // the screen, as in the picture.
    int x = 0;
    int y = 0;
    gdk_window_get_origin(gtk_widget_get_window(Fenster(*form)), &x, &y);
    Display* anzeige = gdk_x11_get_default_xdisplay();
    oberflaeche::ZeigerBei(Fenster(*form), DisplayWidth(anzeige, DefaultScreen(anzeige)) / 2 - x,
                           DisplayHeight(anzeige, DefaultScreen(anzeige)) / 2 - y);
    Neuzeichnen(*form);
    const GRef<GdkPixbuf> ist = Bildschirmfoto(Fenster(*form));
    std::string unterschied;
    EXPECT_TRUE(GleichesBild(soll.get(), ist.get(), unterschied))
        << bild.datei << ": " << unterschied << " (make screenshot takes the pictures anew)";
}

INSTANTIATE_TEST_SUITE_P(Bilder, BildTest, testing::ValuesIn(Bilder()), hilfen::NachName);

// ------------------------------------- fontconfig without Arial's aliases

// Fontconfig's configuration of this system without its metric aliases,
// which map Arial to Liberation Sans and Arimo, for Pango's font map until
// the end of the object; then Pango's own again.
class OhneMetrischeAliase {
public:
    OhneMetrischeAliase()
    {
        const std::string teile = ordner_ / "conf.d";
        std::filesystem::create_directory(teile);
        for (const auto& eintrag : std::filesystem::directory_iterator("/etc/fonts/conf.d"))
            if (eintrag.path().filename() != "30-metric-aliases.conf")
                std::filesystem::create_symlink(eintrag.path(), teile + "/" + eintrag.path().filename().string());
        std::string haupt = hilfen::Lesen("/etc/fonts/fonts.conf");
        const std::string alt = ">conf.d<";
        if (const std::size_t stelle = haupt.find(alt); stelle != std::string::npos) {
            haupt.replace(stelle, alt.size(), ">" + teile + "<");
            hilfen::Schreiben(ordner_ / "fonts.conf", haupt);
            konfiguration_ = FcConfigCreate();
            if (!FcConfigParseAndLoad(konfiguration_,
                                      reinterpret_cast<const FcChar8*>((ordner_ / "fonts.conf").c_str()), FcTrue) ||
                !FcConfigBuildFonts(konfiguration_)) {
                FcConfigDestroy(konfiguration_);
                konfiguration_ = nullptr;
            }
        }
        if (konfiguration_)
            pango_fc_font_map_set_config(Schriften(), konfiguration_);
    }
    ~OhneMetrischeAliase()
    {
        if (!konfiguration_)
            return;
        pango_fc_font_map_set_config(Schriften(), nullptr);
        FcConfigDestroy(konfiguration_);
    }
    OhneMetrischeAliase(const OhneMetrischeAliase&) = delete;
    OhneMetrischeAliase& operator=(const OhneMetrischeAliase&) = delete;

    bool Bereit() const { return konfiguration_ != nullptr; }

    // The family that fontconfig gives for a font called `name`.
    std::string Familie(const char* name) const
    {
        FcPattern* muster = FcNameParse(reinterpret_cast<const FcChar8*>(name));
        FcConfigSubstitute(konfiguration_, muster, FcMatchPattern);
        FcDefaultSubstitute(muster);
        FcResult ergebnis = FcResultNoMatch;
        FcPattern* gefunden = FcFontMatch(konfiguration_, muster, &ergebnis);
        FcChar8* familie = nullptr;
        std::string text;
        if (gefunden && FcPatternGetString(gefunden, FC_FAMILY, 0, &familie) == FcResultMatch)
            text = reinterpret_cast<const char*>(familie);
        if (gefunden)
            FcPatternDestroy(gefunden);
        FcPatternDestroy(muster);
        return text;
    }

private:
    static PangoFcFontMap* Schriften() { return PANGO_FC_FONT_MAP(pango_cairo_font_map_get_default()); }

    hilfen::TempVerzeichnis ordner_;
    FcConfig* konfiguration_ = nullptr;
};

// The family of the font that `label` is drawn in.
std::string GezeichnetIn(GtkWidget* label)
{
    PangoLayoutLine* zeile = pango_layout_get_line_readonly(gtk_label_get_layout(GTK_LABEL(label)), 0);
    if (!zeile || !zeile->runs)
        return "";
    PangoFont* schrift = static_cast<PangoGlyphItem*>(zeile->runs->data)->item->analysis.font;
    PangoFontDescription* beschreibung = pango_font_describe(schrift);
    const std::string familie = pango_font_description_get_family(beschreibung);
    pango_font_description_free(beschreibung);
    return familie;
}

class SchriftTest : public FensterTest, public testing::WithParamInterface<Sprache> {
protected:
    SchriftTest() : FensterTest(GetParam().locale.c_str()) {}
};

TEST_P(SchriftTest, ArialsMassOhneDieAliaseVonFontconfig)
{
    OhneMetrischeAliase ohne;
    ASSERT_TRUE(ohne.Bereit()) << "no configuration of fontconfig without its metric aliases";
    ASSERT_NE(ohne.Familie("Arial"), "Liberation Sans") << "Arial still leads to Liberation Sans";
    // A window built anew, with the font map as it is now.
    Application.ReleaseMainForm();
    form = nullptr;
    Application.CreateForm(form);
    oberflaeche::Zeigen(form->Window());

    for (const char* name : Beschriftungen)
        EXPECT_THAT(GezeichnetIn(Steuerelement(*form, name)), testing::AnyOf("Liberation Sans", "Arimo")) << name;
    PruefePlaetze(*form, {0, 0, 810, 479}, GetParam().uebersetzt);
    PruefeTexteGanz(*form, GetParam().uebersetzt);
}

INSTANTIATE_TEST_SUITE_P(Sprachen, SchriftTest, testing::ValuesIn(Sprachen()), hilfen::NachName);

}  // namespace
