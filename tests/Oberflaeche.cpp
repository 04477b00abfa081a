#include "Oberflaeche.h"

#include <gtkmm/button.h>
#include <gtkmm/entry.h>
#include <gtkmm/filechooserdialog.h>
#include <gtkmm/main.h>
#include <gtkmm/stock.h>
#include <gtkmm/window.h>
#include <gtk/gtk.h>
#include <gdk/gdkx.h>
#include <gdk/gdkkeysyms.h>

#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/Xutil.h>

#include <chrono>
#include <thread>

namespace oberflaeche {

void Ereignisse()
{
    gdk_flush();
    while (Gtk::Main::events_pending())
        Gtk::Main::iteration(false);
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

void Zeigen(Gtk::Window& fenster)
{
    fenster.show();
    WartenBis([&] { return fenster.get_mapped() && gdk_window_is_viewable(fenster.get_window()->gobj()); });
    // There is no window manager on the test display: the focus is given
    // directly, as a window manager would on a click into the window.
    gdk_window_focus(fenster.get_window()->gobj(), GDK_CURRENT_TIME);
    WartenBis([&] { return fenster.property_is_active().get_value(); });
    gdk_window_process_all_updates();
    Ereignisse();
}

namespace {

Display* XAnzeige()
{
    return gdk_x11_get_default_xdisplay();
}

// Lets the server carry out what was sent, then handles what came back.
void Abgleichen()
{
    XSync(XAnzeige(), False);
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

}  // namespace

namespace {

void ZeigerAmBildschirm(int x, int y)
{
    // From outside first: a pointer that already rests there (from an
    // earlier window at the same place) would enter nothing.
    XTestFakeMotionEvent(XAnzeige(), -1, 0, 0, CurrentTime);
    Abgleichen();
    XTestFakeMotionEvent(XAnzeige(), -1, x, y, CurrentTime);
    Abgleichen();
}

void KlickenAmBildschirm(int x, int y)
{
    ZeigerAmBildschirm(x, y);
    XTestFakeButtonEvent(XAnzeige(), 1, True, CurrentTime);
    XTestFakeButtonEvent(XAnzeige(), 1, False, CurrentTime);
    Abgleichen();
}

// Where `x`, `y` from the top left corner of `widget` lie on the screen.
void AmBildschirm(Gtk::Widget& widget, int& x, int& y)
{
    int fensterX = 0;
    int fensterY = 0;
    widget.get_window()->get_origin(fensterX, fensterY);
    if (!widget.get_has_window()) {
        fensterX += widget.get_allocation().get_x();
        fensterY += widget.get_allocation().get_y();
    }
    x += fensterX;
    y += fensterY;
}

}  // namespace

void Klicken(Gtk::Widget& widget)
{
    // The pointer moves to the middle of the widget on the screen and the
    // button goes down and up there: the server delivers the click to
    // whatever window lies under it, as for a user.
    const Gtk::Allocation bereich = widget.get_allocation();
    KlickenBei(widget, bereich.get_width() / 2, bereich.get_height() / 2);
}

void KlickenBei(Gtk::Widget& widget, int x, int y)
{
    AmBildschirm(widget, x, y);
    KlickenAmBildschirm(x, y);
}

void ZeigerBei(Gtk::Widget& widget, int x, int y)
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
        TasteSenden(GDK_Control_L, true);
    if (modifikatoren & GDK_SHIFT_MASK)
        TasteSenden(GDK_Shift_L, true);
    if (modifikatoren & GDK_MOD1_MASK)
        TasteSenden(GDK_Alt_L, true);
    TasteSenden(keyval, true);
    TasteSenden(keyval, false);
    if (modifikatoren & GDK_MOD1_MASK)
        TasteSenden(GDK_Alt_L, false);
    if (modifikatoren & GDK_SHIFT_MASK)
        TasteSenden(GDK_Shift_L, false);
    if (modifikatoren & GDK_CONTROL_MASK)
        TasteSenden(GDK_Control_L, false);
    Abgleichen();
}

void Fokussieren(Gtk::Widget& widget)
{
    if (!widget.has_focus()) {
        widget.grab_focus();
        Ereignisse();
    }
}

void Tippen(Gtk::Widget& widget, std::string_view text)
{
    Fokussieren(widget);
    Taste(GDK_End);  // focusing selects the text; typing goes after it
    Eintippen(text);
}

void Eintippen(std::string_view text)
{
    for (const char zeichen : text) {
        const unsigned keyval = gdk_unicode_to_keyval(static_cast<unsigned char>(zeichen));
        Taste(keyval, BrauchtUmschalt(keyval) ? GDK_SHIFT_MASK : 0);
    }
}

void Leeren(Gtk::Widget& feld)
{
    Fokussieren(feld);
    Taste(GDK_a, GDK_CONTROL_MASK);
    Taste(GDK_Delete);
}

std::string KnopfText(Gtk::Button& knopf)
{
    std::string text = knopf.get_label();
    if (knopf.get_use_stock()) {
        Gtk::StockItem eintrag;
        if (Gtk::StockItem::lookup(Gtk::StockID(text), eintrag))
            text = eintrag.get_label();
    }
    std::string ohneMarke;
    for (const char c : text)
        if (c != '_')
            ohneMarke += c;
    return ohneMarke;
}

void Beantworten(const std::string& knopf, Dialog* bericht, std::function<void(const Dialog&)> gesehen)
{
    Glib::signal_timeout().connect(
        [knopf, bericht, gesehen] {
            Gtk::MessageDialog* dialog = nullptr;
            bool andereSichtbar = false;
            for (Gtk::Window* fenster : Gtk::Window::list_toplevels()) {
                auto* kandidat = dynamic_cast<Gtk::MessageDialog*>(fenster);
                if (kandidat && kandidat->get_mapped())
                    dialog = kandidat;
                else if (!kandidat && fenster->get_mapped())
                    andereSichtbar = true;
            }
            if (!dialog)
                return true;  // look again at the next tick

            Dialog gezeigt;
            gezeigt.titel = dialog->get_title();
            gezeigt.text = dialog->property_text().get_value();
            gezeigt.typ = dialog->property_message_type().get_value();
            gezeigt.modal = dialog->get_modal();
            gezeigt.hauptfensterSichtbar = andereSichtbar;
            Gtk::Button* ziel = nullptr;
            for (Gtk::Widget* kind : dialog->get_action_area()->get_children())
                if (auto* button = dynamic_cast<Gtk::Button*>(kind)) {
                    gezeigt.knoepfe.push_back(KnopfText(*button));
                    if (gezeigt.knoepfe.back() == knopf)
                        ziel = button;
                }
            if (bericht)
                *bericht = gezeigt;
            if (gesehen)
                gesehen(gezeigt);
            if (ziel)
                Klicken(*ziel);
            else
                dialog->response(Gtk::RESPONSE_DELETE_EVENT);  // no such button: close it
            return false;
        },
        20);
}

void Dateiwahl(std::function<void(Gtk::FileChooserDialog&)> bedienen)
{
    Glib::signal_timeout().connect(
        [bedienen] {
            Gtk::FileChooserDialog* dialog = nullptr;
            for (Gtk::Window* fenster : Gtk::Window::list_toplevels())
                if (auto* kandidat = dynamic_cast<Gtk::FileChooserDialog*>(fenster); kandidat && kandidat->get_mapped())
                    dialog = kandidat;
            if (!dialog)
                return true;  // look again at the next tick
            // A window manager would give the new dialog the focus.
            Zeigen(*dialog);
            bedienen(*dialog);
            return false;
        },
        20);
}

Gtk::Button* Knopf(Gtk::Dialog& dialog, const std::string& text)
{
    for (Gtk::Widget* kind : dialog.get_action_area()->get_children())
        if (auto* button = dynamic_cast<Gtk::Button*>(kind); button && KnopfText(*button) == text)
            return button;
    return nullptr;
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

std::vector<std::string> MarkierteTexte(Gtk::Widget& widget, const char* modelltyp)
{
    std::vector<std::string> texte;
    const GType typ = g_type_from_name(modelltyp);
    if (typ != 0)
        MarkierteTexteSammeln(widget.gobj(), typ, texte);
    return texte;
}

void OrtEingeben(Gtk::FileChooserDialog& dialog, std::string_view pfad)
{
    Taste(GDK_l, GDK_CONTROL_MASK);
    WartenBis([&] { return dynamic_cast<Gtk::Entry*>(dialog.get_focus()) != nullptr; });
    Taste(GDK_a, GDK_CONTROL_MASK);
    Eintippen(pfad);
}

void OrtWaehlen(Gtk::FileChooserDialog& dialog, std::string_view pfad)
{
    OrtEingeben(dialog, pfad);
    if (Gtk::Button* oeffnen = Knopf(dialog, "Open"))
        Klicken(*oeffnen);
}

void FensterSchliessen(XFenster fenster)
{
    Display* anzeige = gdk_x11_get_default_xdisplay();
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
    Display* anzeige = gdk_x11_get_default_xdisplay();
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
            passt(anzeige, kinder[i]))
            gefunden.push_back(kinder[i]);
    }
    if (kinder)
        XFree(kinder);
    return gefunden;
}

}  // namespace

std::vector<XFenster> FensterMitNamen(const std::string& name)
{
    return FensterMit([&](Display* anzeige, ::Window fenster) {
        char* titel = nullptr;
        const bool passt = XFetchName(anzeige, fenster, &titel) && titel && name == titel;
        if (titel)
            XFree(titel);
        return passt;
    });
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

}  // namespace oberflaeche
