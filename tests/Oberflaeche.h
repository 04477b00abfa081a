// SPDX-License-Identifier: GPL-2.0-or-later
// Driving real GTK widgets under the test X server the way a user does:
// clicks and key presses as X events, and answers to modal dialogs. The
// same for GTK 2 and GTK 3; where the tests must know which toolkit they
// run on, they ask JeToolkit.
#pragma once

#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>
#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace oberflaeche {

// The toolkit the tests were built for.
inline constexpr int Toolkit = GTK_MAJOR_VERSION;

// The value for the toolkit the tests run on, where GTK 2 and GTK 3
// legitimately differ.
template <class T>
T JeToolkit(T gtk2, T gtk3)
{
    return Toolkit == 2 ? gtk2 : gtk3;
}

// Handles every event that is waiting.
void Ereignisse();
// Handles events until `bedingung` holds, at most `millisekunden` long.
bool WartenBis(const std::function<bool()>& bedingung, int millisekunden = 10000);
// Handles events until the toolkit has drawn everything it owes `fenster`.
void Zeichnen(GtkWidget* fenster);

// Shows the window, waits until it is on the screen and gives it the
// keyboard focus.
void Zeigen(GtkWindow* fenster);

// A press and release of the left mouse button in the middle of `widget`,
// as real input through the X server.
void Klicken(GtkWidget* widget);
// The same at `x`, `y` from the top left corner of `widget`.
void KlickenBei(GtkWidget* widget, int x, int y);
// Moves the pointer to `x`, `y` from the top left corner of `widget`.
void ZeigerBei(GtkWidget* widget, int x, int y);
// A key press and release, with Control, Shift and Alt held as
// `modifikatoren` says, to whatever has the keyboard focus.
void Taste(unsigned keyval, unsigned modifikatoren = 0);
// Gives `widget` the keyboard focus, as the program would.
void Fokussieren(GtkWidget* widget);
// Types ASCII text key by key (with Shift where the keyboard needs it) at
// the end of the text of `widget`.
void Tippen(GtkWidget* widget, std::string_view text);
// The same at whatever has the keyboard focus, where its cursor stands.
void Eintippen(std::string_view text);
// Selects all of an edit field's text and deletes it, by keys.
void Leeren(GtkWidget* feld);

// The text on a button, stock or not, without its mnemonic mark.
std::string KnopfText(GtkButton* knopf);
// The buttons in a dialog's row of buttons.
std::vector<GtkButton*> Knoepfe(GtkDialog* dialog);
// The button in a dialog's row of buttons that shows `text`, or null.
GtkWidget* Knopf(GtkDialog* dialog, const std::string& text);

// What a dialog showed.
struct Dialog {
    std::string titel;
    std::string text;
    GtkMessageType typ = GTK_MESSAGE_OTHER;
    std::vector<std::string> knoepfe;
    bool modal = false;
    bool hauptfensterSichtbar = false;  // was any other window on the screen
};

// Answers the next message dialog that opens by clicking its button
// `knopf`; what the dialog showed goes to `bericht` (if given) and to
// `gesehen` (if given) before the click.
void Beantworten(const std::string& knopf, Dialog* bericht = nullptr,
                 std::function<void(const Dialog&)> gesehen = nullptr);

// Works the next file chooser dialog that opens: once it is on the screen
// and has the keyboard focus, `bedienen` runs inside the dialog's own event
// loop, where it may click, type and wait for the chooser with WartenBis.
void Dateiwahl(std::function<void(GtkDialog*)> bedienen);
// The text columns of the rows that are selected in the tree views inside
// `widget` (its internal parts included) whose model has the type
// `modelltyp`: what the user sees marked in one kind of list.
std::vector<std::string> MarkierteTexte(GtkWidget* widget, const char* modelltyp);
// Opens the location entry of a file chooser dialog with Ctrl+L and types
// `pfad` there in place of what the chooser suggested.
void OrtEingeben(GtkDialog* dialog, std::string_view pfad);
// Chooses `pfad` as a user does who knows where to go: types it into the
// location entry and presses Open.
void OrtWaehlen(GtkDialog* dialog, std::string_view pfad);
// The folder a file chooser shows.
std::string Ordner(GtkDialog* dialog);

// A drag source in a small window of its own at the top left of the
// screen, as a file manager or another program offers what it drags: a
// URI list (text/uri-list, as given, lines ended by CR LF), text (in the
// toolkit's text formats), or both.
class Ziehquelle {
public:
    Ziehquelle(std::string uris, std::string text);
    ~Ziehquelle();
    Ziehquelle(const Ziehquelle&) = delete;
    Ziehquelle& operator=(const Ziehquelle&) = delete;

    // Drags from the source to the middle of `ziel` and drops it there,
    // with the mouse through the X server; returns when the drag has ended
    // and the target has handled the drop. (Whether it took the drop, the
    // toolkit does not always tell the source.)
    void Ablegen(GtkWidget* ziel);

    struct Zustand;

private:
    GtkWidget* fenster_;
    Zustand* zustand_;
};

// X windows of any program on the test display, by their X id.
using XFenster = unsigned long;
XFenster XFensterVon(GtkWidget* widget);
// Sends a window the close request that a title bar's close button sends.
void FensterSchliessen(XFenster fenster);
// A left click at `x`, `y` inside another program's window.
void KlickenIn(XFenster fenster, int x, int y);
// The top-level windows of the process `pid` (as it names itself in
// _NET_WM_PID).
std::vector<XFenster> FensterVonProzess(pid_t pid);
// The top-level windows whose WM_CLASS class is `klasse`.
std::vector<XFenster> FensterMitKlasse(const std::string& klasse);
// A window's title (WM_NAME) and icon name (WM_ICON_NAME) as its program
// set them, Latin-1 or ASCII; empty when it set none.
std::string Titel(XFenster fenster);
std::string Symbolname(XFenster fenster);
// Makes the next GTK 3 program the first on the display: GDK 3 keeps what
// it found out about the display's OpenGL on the root window (GDK_VISUALS)
// and looks for OpenGL only where that is missing.
void OpenGlVergessen();

}  // namespace oberflaeche
