// SPDX-License-Identifier: GPL-2.0-or-later
// Driving the real widgets as a user does: X input events, waiting, reading windows back.
#include "Oberflaeche.h"
#include "GObjekt.h"
#include "Toolkit.h"
#include "XEigenschaft.h"

#include <gdk/gdkkeysyms.h>
#include <gdk/gdkx.h>

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <thread>

namespace oberflaeche {

void Ereignisse()
{
    gdk_display_flush(gdk_display_get_default());
    while (gtk_events_pending())
        gtk_main_iteration_do(FALSE);
}

bool WartenBis(const std::function<bool()>& bedingung, int millisekunden)
{
    const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(millisekunden);
    while (!bedingung()) {
        if (std::chrono::steady_clock::now() > ende)
            return false;
        Ereignisse();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

void Zeichnen(GtkWidget* fenster)
{
    Ereignisse();
    toolkit::Malen(fenster);
    Ereignisse();
}

void Zeigen(GtkWindow* fenster)
{
    GtkWidget* widget = GTK_WIDGET(fenster);
    gtk_widget_show(widget);
    WartenBis([&] { return gtk_widget_get_mapped(widget) && gdk_window_is_viewable(gtk_widget_get_window(widget)); });
    // There is no window manager on the test display: the focus is given
    // directly, as a window manager would on a click into the window.
    gdk_window_focus(gtk_widget_get_window(widget), GDK_CURRENT_TIME);
    WartenBis([&] { return gtk_window_is_active(fenster); });
    Zeichnen(widget);
}

namespace {

Display* XAnzeige()
{
    return gdk_x11_get_default_xdisplay();
}

// Lets the server carry out what was sent, then handles what came back:
// all of it, as a marker sent after it shows. A check for waiting events
// would not do: GTK 3 holds events back between the frames it draws.
void Abgleichen()
{
    static const ::Window marke = [] {
        const ::Window fenster = XCreateSimpleWindow(XAnzeige(), DefaultRootWindow(XAnzeige()), 0, 0, 1, 1, 0, 0, 0);
        XSelectInput(XAnzeige(), fenster, PropertyChangeMask);
        return fenster;
    }();
    static const Atom zaehler = XInternAtom(XAnzeige(), "SPURLIX_TEST_ABGLEICH", False);
    struct Auftrag {
        bool angekommen = false;
    } auftrag;
    const GdkFilterFunc filter = [](GdkXEvent* roh, GdkEvent*, gpointer daten) {
        const XEvent* ereignis = static_cast<XEvent*>(roh);
        if (ereignis->type == PropertyNotify && ereignis->xproperty.window == marke)
            static_cast<Auftrag*>(daten)->angekommen = true;
        return GDK_FILTER_CONTINUE;
    };
    gdk_window_add_filter(nullptr, filter, &auftrag);
    const long wert = 1;
    XChangeProperty(XAnzeige(), marke, zaehler, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&wert), 1);
    XFlush(XAnzeige());
    const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (Ereignisse(); !auftrag.angekommen && std::chrono::steady_clock::now() < ende; Ereignisse())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    gdk_window_remove_filter(nullptr, filter, &auftrag);
    Ereignisse();
}

void TasteSenden(unsigned keysym, bool gedrueckt)
{
    XTestFakeKeyEvent(XAnzeige(), XKeysymToKeycode(XAnzeige(), keysym), gedrueckt, CurrentTime);
}

// Whether the key that produces `keyval` needs Shift for it.
bool BrauchtUmschalt(unsigned keyval)
{
    const KeyCode taste = XKeysymToKeycode(XAnzeige(), keyval);
    return taste != 0 && XkbKeycodeToKeysym(XAnzeige(), taste, 0, 0) != keyval;
}

// The server handles the requests in turn: the events of a click come in
// their order, and the toolkit needs to see them only at the end.
void ZeigerSenden(int x, int y)
{
    // From outside first: a pointer that already rests there (from an
    // earlier window at the same place) would enter nothing.
    XTestFakeMotionEvent(XAnzeige(), -1, 0, 0, CurrentTime);
    XTestFakeMotionEvent(XAnzeige(), -1, x, y, CurrentTime);
}

void ZeigerAmBildschirm(int x, int y)
{
    ZeigerSenden(x, y);
    Abgleichen();
}

void KlickenAmBildschirm(int x, int y)
{
    ZeigerSenden(x, y);
    XTestFakeButtonEvent(XAnzeige(), 1, True, CurrentTime);
    XTestFakeButtonEvent(XAnzeige(), 1, False, CurrentTime);
    Abgleichen();
}

// Where `x`, `y` from the top left corner of `widget` lie on the screen.
void AmBildschirm(GtkWidget* widget, int& x, int& y)
{
    int fensterX = 0;
    int fensterY = 0;
    gdk_window_get_origin(gtk_widget_get_window(widget), &fensterX, &fensterY);
    if (!gtk_widget_get_has_window(widget)) {
        GtkAllocation bereich;
        gtk_widget_get_allocation(widget, &bereich);
        fensterX += bereich.x;
        fensterY += bereich.y;
    }
    x += fensterX;
    y += fensterY;
}

}  // namespace

void Klicken(GtkWidget* widget)
{
    // The pointer moves to the middle of the widget on the screen and the
    // button goes down and up there: the server delivers the click to
    // whatever window lies under it, as for a user.
    GtkAllocation bereich;
    gtk_widget_get_allocation(widget, &bereich);
    KlickenBei(widget, bereich.width / 2, bereich.height / 2);
}

void KlickenBei(GtkWidget* widget, int x, int y)
{
    AmBildschirm(widget, x, y);
    KlickenAmBildschirm(x, y);
}

void ZeigerBei(GtkWidget* widget, int x, int y)
{
    AmBildschirm(widget, x, y);
    ZeigerAmBildschirm(x, y);
}

void KlickenIn(XFenster fenster, int x, int y)
{
    int bildschirmX = 0;
    int bildschirmY = 0;
    ::Window kind = 0;
    XTranslateCoordinates(XAnzeige(), fenster, DefaultRootWindow(XAnzeige()), x, y, &bildschirmX, &bildschirmY, &kind);
    KlickenAmBildschirm(bildschirmX, bildschirmY);
}

void Taste(unsigned keyval, unsigned modifikatoren)
{
    if (modifikatoren & GDK_CONTROL_MASK)
        TasteSenden(GDK_KEY_Control_L, true);
    if (modifikatoren & GDK_SHIFT_MASK)
        TasteSenden(GDK_KEY_Shift_L, true);
    if (modifikatoren & GDK_MOD1_MASK)
        TasteSenden(GDK_KEY_Alt_L, true);
    TasteSenden(keyval, true);
    TasteSenden(keyval, false);
    if (modifikatoren & GDK_MOD1_MASK)
        TasteSenden(GDK_KEY_Alt_L, false);
    if (modifikatoren & GDK_SHIFT_MASK)
        TasteSenden(GDK_KEY_Shift_L, false);
    if (modifikatoren & GDK_CONTROL_MASK)
        TasteSenden(GDK_KEY_Control_L, false);
    Abgleichen();
}

void Fokussieren(GtkWidget* widget)
{
    if (!gtk_widget_has_focus(widget)) {
        gtk_widget_grab_focus(widget);
        Ereignisse();
    }
}

void Tippen(GtkWidget* widget, std::string_view text)
{
    Fokussieren(widget);
    Taste(GDK_KEY_End);  // focusing selects the text; typing goes after it
    Eintippen(text);
}

void Eintippen(std::string_view text)
{
    for (const char zeichen : text) {
        const unsigned keyval = gdk_unicode_to_keyval(static_cast<unsigned char>(zeichen));
        Taste(keyval, BrauchtUmschalt(keyval) ? GDK_SHIFT_MASK : 0);
    }
}

void Leeren(GtkWidget* feld)
{
    Fokussieren(feld);
    Taste(GDK_KEY_a, GDK_CONTROL_MASK);
    Taste(GDK_KEY_Delete);
}

std::string KnopfText(GtkButton* knopf)
{
    const std::string text = toolkit::Beschriftung(knopf);
    std::string ohneMarke;
    for (const char c : text)
        if (c != '_')
            ohneMarke += c;
    return ohneMarke;
}

std::vector<GtkButton*> Knoepfe(GtkDialog* dialog)
{
    // GTK 3.12 deprecates the dialog's action area for header bars, which
    // these dialogs do not use.
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    GtkWidget* bereich = gtk_dialog_get_action_area(dialog);
    G_GNUC_END_IGNORE_DEPRECATIONS
    std::vector<GtkButton*> knoepfe;
    GList* kinder = gtk_container_get_children(GTK_CONTAINER(bereich));
    for (GList* kind = kinder; kind; kind = kind->next)
        if (GTK_IS_BUTTON(kind->data))
            knoepfe.push_back(GTK_BUTTON(kind->data));
    g_list_free(kinder);
    return knoepfe;
}

GtkWidget* Knopf(GtkDialog* dialog, const std::string& text)
{
    for (GtkButton* knopf : Knoepfe(dialog))
        if (KnopfText(knopf) == text)
            return GTK_WIDGET(knopf);
    return nullptr;
}

namespace {

// Runs `bereit` at every tick of 20 ms until it says it is done.
void Beobachten(std::function<bool()> bereit)
{
    auto* auftrag = new std::function<bool()>(std::move(bereit));
    g_timeout_add_full(
        G_PRIORITY_DEFAULT, 20,
        [](gpointer daten) -> gboolean { return !(*static_cast<std::function<bool()>*>(daten))(); }, auftrag,
        [](gpointer daten) { delete static_cast<std::function<bool()>*>(daten); });
}

// The mapped top-level window that `passt`, if any; whether any other
// window is mapped goes to `andere`.
GtkWindow* OffenesFenster(const std::function<bool(GtkWindow*)>& passt, bool* andere = nullptr)
{
    GtkWindow* gefunden = nullptr;
    GList* fenster = gtk_window_list_toplevels();
    for (GList* f = fenster; f; f = f->next) {
        GtkWindow* kandidat = GTK_WINDOW(f->data);
        if (!gtk_widget_get_mapped(GTK_WIDGET(kandidat)))
            continue;
        if (passt(kandidat))
            gefunden = kandidat;
        else if (andere)
            *andere = true;
    }
    g_list_free(fenster);
    return gefunden;
}

}  // namespace

void Beantworten(const std::string& knopf, Dialog* bericht, std::function<void(const Dialog&)> gesehen)
{
    Beobachten([knopf, bericht, gesehen] {
        bool andereSichtbar = false;
        GtkWindow* fenster = OffenesFenster([](GtkWindow* f) { return GTK_IS_MESSAGE_DIALOG(f); }, &andereSichtbar);
        if (!fenster)
            return false;  // look again at the next tick
        GtkDialog* dialog = GTK_DIALOG(fenster);

        Dialog gezeigt;
        const gchar* titel = gtk_window_get_title(fenster);
        gezeigt.titel = titel ? titel : "";
        gchar* text = nullptr;
        GtkMessageType typ = GTK_MESSAGE_OTHER;
        g_object_get(dialog, "text", &text, "message-type", &typ, nullptr);
        gezeigt.text = text ? text : "";
        g_free(text);
        gezeigt.typ = typ;
        gezeigt.modal = gtk_window_get_modal(fenster);
        gezeigt.hauptfensterSichtbar = andereSichtbar;
        GtkWidget* ziel = nullptr;
        for (GtkButton* button : Knoepfe(dialog)) {
            gezeigt.knoepfe.push_back(KnopfText(button));
            if (gezeigt.knoepfe.back() == knopf)
                ziel = GTK_WIDGET(button);
        }
        if (bericht)
            *bericht = gezeigt;
        if (gesehen)
            gesehen(gezeigt);
        if (ziel)
            Klicken(ziel);
        else
            gtk_dialog_response(dialog, GTK_RESPONSE_DELETE_EVENT);  // no such button: close it
        return true;
    });
}

void Dateiwahl(std::function<void(GtkDialog*)> bedienen)
{
    Beobachten([bedienen] {
        GtkWindow* dialog = OffenesFenster([](GtkWindow* f) { return GTK_IS_FILE_CHOOSER_DIALOG(f); });
        if (!dialog)
            return false;  // look again at the next tick
        // A window manager would give the new dialog the focus.
        Zeigen(dialog);
        bedienen(GTK_DIALOG(dialog));
        return true;
    });
}

namespace {

void MarkierteTexteSammeln(GtkWidget* widget, GType modelltyp, std::vector<std::string>& texte)
{
    if (GTK_IS_TREE_VIEW(widget)) {
        GtkTreeModel* modell = gtk_tree_view_get_model(GTK_TREE_VIEW(widget));
        if (modell && G_TYPE_CHECK_INSTANCE_TYPE(modell, modelltyp)) {
            GtkTreeSelection* auswahl = gtk_tree_view_get_selection(GTK_TREE_VIEW(widget));
            GList* zeilen = gtk_tree_selection_get_selected_rows(auswahl, nullptr);
            for (GList* zeile = zeilen; zeile; zeile = zeile->next) {
                GtkTreeIter iter;
                if (!gtk_tree_model_get_iter(modell, &iter, static_cast<GtkTreePath*>(zeile->data)))
                    continue;
                for (int spalte = 0; spalte < gtk_tree_model_get_n_columns(modell); ++spalte) {
                    if (gtk_tree_model_get_column_type(modell, spalte) != G_TYPE_STRING)
                        continue;
                    gchar* text = nullptr;
                    gtk_tree_model_get(modell, &iter, spalte, &text, -1);
                    if (text)
                        texte.emplace_back(text);
                    g_free(text);
                }
            }
            g_list_free_full(zeilen, reinterpret_cast<GDestroyNotify>(gtk_tree_path_free));
        }
    }
    // Internal children too: a dialog's widgets are its own.
    if (GTK_IS_CONTAINER(widget)) {
        struct Auftrag {
            GType modelltyp;
            std::vector<std::string>* texte;
        } auftrag{modelltyp, &texte};
        gtk_container_forall(
            GTK_CONTAINER(widget),
            [](GtkWidget* kind, gpointer daten) {
                auto* a = static_cast<Auftrag*>(daten);
                MarkierteTexteSammeln(kind, a->modelltyp, *a->texte);
            },
            &auftrag);
    }
}

}  // namespace

std::vector<std::string> MarkierteTexte(GtkWidget* widget, const char* modelltyp)
{
    std::vector<std::string> texte;
    const GType typ = g_type_from_name(modelltyp);
    if (typ != 0)
        MarkierteTexteSammeln(widget, typ, texte);
    return texte;
}

void OrtEingeben(GtkDialog* dialog, std::string_view pfad)
{
    Taste(GDK_KEY_l, GDK_CONTROL_MASK);
    WartenBis([&] { return GTK_IS_ENTRY(gtk_window_get_focus(GTK_WINDOW(dialog))); });
    Taste(GDK_KEY_a, GDK_CONTROL_MASK);
    Eintippen(pfad);
}

void OrtWaehlen(GtkDialog* dialog, std::string_view pfad)
{
    bool beantwortet = false;
    const gulong kennung =
        g_signal_connect_swapped(dialog, "response", G_CALLBACK(+[](bool* b) { *b = true; }), &beantwortet);
    OrtEingeben(dialog, pfad);
    if (GtkWidget* oeffnen = Knopf(dialog, "Open")) {
        Klicken(oeffnen);
        // GTK 3 goes into a folder typed with a trailing slash at the first
        // Open, or takes it at once: that depends on how far the chooser
        // has read the folder, which a busy machine delays. A user clicks
        // Open again while the dialog stays; so does the test, a few times.
        for (int mal = 0; Toolkit == 3 && mal < 3 && !WartenBis([&] { return beantwortet; }, 1000); ++mal)
            Klicken(oeffnen);
    }
    g_signal_handler_disconnect(dialog, kennung);
}

std::string Ordner(GtkDialog* dialog)
{
    gchar* ordner = gtk_file_chooser_get_current_folder(GTK_FILE_CHOOSER(dialog));
    const std::string text = ordner ? ordner : "";
    g_free(ordner);
    return text;
}

XFenster XFensterVon(GtkWidget* widget)
{
    return GDK_WINDOW_XID(gtk_widget_get_window(widget));
}

void FensterSchliessen(XFenster fenster)
{
    Display* anzeige = XAnzeige();
    XEvent ereignis{};
    ereignis.xclient.type = ClientMessage;
    ereignis.xclient.window = fenster;
    ereignis.xclient.message_type = XInternAtom(anzeige, "WM_PROTOCOLS", False);
    ereignis.xclient.format = 32;
    ereignis.xclient.data.l[0] = static_cast<long>(XInternAtom(anzeige, "WM_DELETE_WINDOW", False));
    ereignis.xclient.data.l[1] = CurrentTime;
    XSendEvent(anzeige, fenster, False, NoEventMask, &ereignis);
    XFlush(anzeige);
}

namespace {

std::vector<XFenster> FensterMit(const std::function<bool(Display*, ::Window)>& passt)
{
    Display* anzeige = XAnzeige();
    ::Window wurzel = 0;
    ::Window eltern = 0;
    ::Window* kinder = nullptr;
    unsigned anzahl = 0;
    std::vector<XFenster> gefunden;
    if (!XQueryTree(anzeige, DefaultRootWindow(anzeige), &wurzel, &eltern, &kinder, &anzahl))
        return gefunden;
    for (unsigned i = 0; i < anzahl; ++i) {
        XWindowAttributes attribute{};
        if (XGetWindowAttributes(anzeige, kinder[i], &attribute) && attribute.map_state == IsViewable &&
            !attribute.override_redirect && passt(anzeige, kinder[i]))
            gefunden.push_back(kinder[i]);
    }
    if (kinder)
        XFree(kinder);
    return gefunden;
}

}  // namespace

void OpenGlVergessen()
{
    Display* anzeige = gdk_x11_get_default_xdisplay();
    XDeleteProperty(anzeige, DefaultRootWindow(anzeige), XInternAtom(anzeige, "GDK_VISUALS", False));
    XSync(anzeige, False);
}

std::vector<XFenster> FensterVonProzess(pid_t pid)
{
    return FensterMit([&](Display* anzeige, ::Window fenster) { return xeigenschaft::Pid(anzeige, fenster) == pid; });
}

std::vector<XFenster> FensterMitKlasse(const std::string& klasse)
{
    return FensterMit([&](Display* anzeige, ::Window fenster) {
        XClassHint hinweis{};
        if (!XGetClassHint(anzeige, fenster, &hinweis))
            return false;
        const bool passt = hinweis.res_class && klasse == hinweis.res_class;
        XFree(hinweis.res_name);
        XFree(hinweis.res_class);
        return passt;
    });
}

namespace {

std::string Fenstertext(XFenster fenster, Status (*lesen)(Display*, ::Window, char**))
{
    char* text = nullptr;
    std::string gelesen;
    if (lesen(XAnzeige(), fenster, &text) && text)
        gelesen = text;
    if (text)
        XFree(text);
    return gelesen;
}

}  // namespace

std::string Titel(XFenster fenster)
{
    return Fenstertext(fenster, XFetchName);
}

std::string Symbolname(XFenster fenster)
{
    return Fenstertext(fenster, XGetIconName);
}

struct Ziehquelle::Zustand {
    std::string uris;
    std::string text;
    bool beendet = false;
};

namespace {

enum Ziel : guint { UriListe, Text };

void ZiehdatenGeben(GtkWidget*, GdkDragContext*, GtkSelectionData* daten, guint ziel, guint, gpointer zustand)
{
    const auto& z = *static_cast<Ziehquelle::Zustand*>(zustand);
    if (ziel == UriListe)
        gtk_selection_data_set(daten, gtk_selection_data_get_target(daten), 8,
                               reinterpret_cast<const guchar*>(z.uris.data()), static_cast<gint>(z.uris.size()));
    else
        gtk_selection_data_set_text(daten, z.text.data(), static_cast<gint>(z.text.size()));
}

}  // namespace

Ziehquelle::Ziehquelle(std::string uris, std::string text)
    : fenster_(gtk_window_new(GTK_WINDOW_TOPLEVEL)), zustand_(new Zustand{std::move(uris), std::move(text)})
{
    GtkWidget* griff = gtk_event_box_new();
    gtk_widget_set_size_request(griff, 60, 40);
    gtk_container_add(GTK_CONTAINER(fenster_), griff);
    gtk_window_move(GTK_WINDOW(fenster_), 0, 0);
    gtk_drag_source_set(griff, GDK_BUTTON1_MASK, nullptr, 0, GDK_ACTION_COPY);
    GtkTargetList* ziele = gtk_target_list_new(nullptr, 0);
    if (!zustand_->uris.empty())
        gtk_target_list_add(ziele, gdk_atom_intern_static_string("text/uri-list"), 0, UriListe);
    if (!zustand_->text.empty())
        gtk_target_list_add_text_targets(ziele, Text);
    gtk_drag_source_set_target_list(griff, ziele);
    gtk_target_list_unref(ziele);
    g_signal_connect(griff, "drag-data-get", G_CALLBACK(ZiehdatenGeben), zustand_);
    g_signal_connect(griff, "drag-end", G_CALLBACK(+[](GtkWidget*, GdkDragContext*, gpointer zustand) {
                         static_cast<Zustand*>(zustand)->beendet = true;
                     }),
                     zustand_);
    // No animation of the way back: the test goes on at once.
    g_signal_connect(griff, "drag-failed", G_CALLBACK(+[] { return TRUE; }), nullptr);
    gtk_widget_show_all(fenster_);
    Zeigen(GTK_WINDOW(fenster_));
}

Ziehquelle::~Ziehquelle()
{
    gtk_widget_destroy(fenster_);
    delete zustand_;
}

void Ziehquelle::Ablegen(GtkWidget* ziel)
{
    GtkWidget* griff = gtk_bin_get_child(GTK_BIN(fenster_));
    int vonX = 30;
    int vonY = 20;
    AmBildschirm(griff, vonX, vonY);
    GtkAllocation bereich;
    gtk_widget_get_allocation(ziel, &bereich);
    int nachX = bereich.width / 2;
    int nachY = bereich.height / 2;
    AmBildschirm(ziel, nachX, nachY);

    bool ueberDemZiel = false;
    const Verbindung bewegung(ziel, "drag-motion",
                              G_CALLBACK(+[](GtkWidget*, GdkDragContext*, gint, gint, guint, gpointer gesehen) {
                                  *static_cast<bool*>(gesehen) = true;
                                  return FALSE;
                              }),
                              &ueberDemZiel);
    zustand_->beendet = false;
    ZeigerAmBildschirm(vonX, vonY);
    XTestFakeButtonEvent(XAnzeige(), 1, True, CurrentTime);
    Abgleichen();
    // In steps, as a hand moves: past the toolkit's threshold, which starts
    // the drag, and over the target, which follows the pointer.
    constexpr int Schritte = 20;
    for (int i = 1; i <= Schritte; ++i) {
        XTestFakeMotionEvent(XAnzeige(), -1, vonX + (nachX - vonX) * i / Schritte, vonY + (nachY - vonY) * i / Schritte,
                             CurrentTime);
        Abgleichen();
    }
    // Dropped only once the target has seen the drag and answered, as a
    // hand waits for the pointer to show that it may drop: GTK 3 drops
    // nothing before that answer.
    WartenBis([&] { return ueberDemZiel; });
    XTestFakeMotionEvent(XAnzeige(), -1, nachX + 1, nachY, CurrentTime);
    Abgleichen();
    XTestFakeButtonEvent(XAnzeige(), 1, False, CurrentTime);
    Abgleichen();
    WartenBis([&] { return zustand_->beendet; });
    Abgleichen();
}

}  // namespace oberflaeche
