// Driving real GTK widgets under the test X server the way a user does:
// clicks and key presses as X events, and answers to modal dialogs.
#pragma once

#include <gtkmm/messagedialog.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Gtk {
class Button;
class Dialog;
class FileChooserDialog;
class Widget;
class Window;
}  // namespace Gtk

namespace oberflaeche {

// Handles every event that is waiting.
void Ereignisse();
// Handles events until `bedingung` holds, at most `millisekunden` long.
bool WartenBis(const std::function<bool()>& bedingung, int millisekunden = 10000);

// Shows the window, waits until it is on the screen and gives it the
// keyboard focus.
void Zeigen(Gtk::Window& fenster);

// A press and release of the left mouse button in the middle of `widget`,
// as real input through the X server.
void Klicken(Gtk::Widget& widget);
// The same at `x`, `y` from the top left corner of `widget`.
void KlickenBei(Gtk::Widget& widget, int x, int y);
// Moves the pointer to `x`, `y` from the top left corner of `widget`.
void ZeigerBei(Gtk::Widget& widget, int x, int y);
// A key press and release, with Control, Shift and Alt held as
// `modifikatoren` says, to whatever has the keyboard focus.
void Taste(unsigned keyval, unsigned modifikatoren = 0);
// Gives `widget` the keyboard focus, as the program would.
void Fokussieren(Gtk::Widget& widget);
// Types ASCII text key by key (with Shift where the keyboard needs it) at
// the end of the text of `widget`.
void Tippen(Gtk::Widget& widget, std::string_view text);
// The same at whatever has the keyboard focus, where its cursor stands.
void Eintippen(std::string_view text);
// Selects all of an edit field's text and deletes it, by keys.
void Leeren(Gtk::Widget& feld);

// The text on a button, stock or not, without its mnemonic mark.
std::string KnopfText(Gtk::Button& knopf);

// What a dialog showed.
struct Dialog {
    std::string titel;
    std::string text;
    Gtk::MessageType typ = Gtk::MESSAGE_OTHER;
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
void Dateiwahl(std::function<void(Gtk::FileChooserDialog&)> bedienen);
// The button in a dialog's action area that shows `text`, or null.
Gtk::Button* Knopf(Gtk::Dialog& dialog, const std::string& text);
// The text columns of the rows that are selected in the tree views inside
// `widget` (its internal parts included) whose model has the type
// `modelltyp`: what the user sees marked in one kind of list.
std::vector<std::string> MarkierteTexte(Gtk::Widget& widget, const char* modelltyp);
// Opens the location entry of a file chooser dialog with Ctrl+L and types
// `pfad` there in place of what the chooser suggested.
void OrtEingeben(Gtk::FileChooserDialog& dialog, std::string_view pfad);
// Chooses `pfad` as a user does who knows where to go: types it into the
// location entry and presses Open.
void OrtWaehlen(Gtk::FileChooserDialog& dialog, std::string_view pfad);

// X windows of any program on the test display, by their X id.
using XFenster = unsigned long;
// Sends a window the close request that a title bar's close button sends.
void FensterSchliessen(XFenster fenster);
// A left click at `x`, `y` inside another program's window.
void KlickenIn(XFenster fenster, int x, int y);
// The top-level windows whose title is `name`.
std::vector<XFenster> FensterMitNamen(const std::string& name);
// The top-level windows whose WM_CLASS class is `klasse`.
std::vector<XFenster> FensterMitKlasse(const std::string& klasse);

}  // namespace oberflaeche
