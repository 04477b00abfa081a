// SPDX-License-Identifier: GPL-2.0-or-later
// The window's components on GTK's own C API: the application object with
// its default error box, the form built from its layout, the controls with
// the event rules the program relies on, the folder dialog and message
// boxes. The handlers above this layer see none of the toolkit's types; the
// widgets are reachable for the tests.
#pragma once

#include "Basis.h"
#include "GObjekt.h"
#include "Lesbarkeit.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

typedef struct _GtkBuilder GtkBuilder;
typedef struct _GtkWidget GtkWidget;
typedef struct _GtkWindow GtkWindow;

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TDropFileEvent = std::function<void(TObject* Sender, const std::string& FileName)>;

class TForm;

// A control of the window, taken from the layout by its name.
class TControl : public TComponent {
public:
    TControl(TForm& form, const char* name);

    GtkWidget* Widget() const { return widget_.get(); }
    bool Enabled() const;
    // Disabling the control that has the keyboard focus moves the focus
    // on, as Tab would.
    void SetEnabled(bool enabled);

    // Wires `handler` to the control's event that the layout names by the
    // toolkit signal `signal`. Throws for an event the control has not.
    void Bind(const std::string& signal, TNotifyEvent handler);

protected:
    // Gives the control its one event: the toolkit's `signal` runs
    // `rueckruf` with the control as its data, and Bind fills `ereignis`.
    void EreignisVerbinden(const char* signal, Verbindung::Rueckruf rueckruf, TNotifyEvent& ereignis);

    GRef<GtkWidget> widget_;

private:
    const char* signal_ = nullptr;      // the toolkit's signal behind the event
    TNotifyEvent* ereignis_ = nullptr;  // the handler it runs
    Verbindung verbindung_;
};

// A one-line edit field. OnChange runs after every change the user makes,
// and, nested inside SetText, once for every SetText that changes the text;
// never for a text equal to the current one and never while the window is
// built or first shown. The field holds a text of any length.
class TEdit : public TControl {
public:
    TEdit(TForm& form, const char* name);

    std::string Text() const;
    void SetText(const std::string& text);

    // Takes a file or folder dropped onto the field: a local one, dragged
    // as a URI list or as the text of its URI, goes to `handler` with its
    // path, decoded; a remote one, or several at once, the field refuses.
    // Other text lands in the field as it would without a handler, where
    // it is dropped, as a paste would.
    void AcceptFiles(TDropFileEvent handler);

    TNotifyEvent OnChange;

private:
    friend struct TEditSignale;
    bool setzt_ = false;  // inside SetText: the toolkit's own signal is ours
    TDropFileEvent onDropFile_;
    Verbindung ablage_;
};

// OnChange runs once for every change of the tick made by the user.
class TCheckBox : public TControl {
public:
    TCheckBox(TForm& form, const char* name);

    bool Checked() const;

    TNotifyEvent OnChange;

private:
    Lesbarkeit lesbar_;
};

class TButton : public TControl {
public:
    TButton(TForm& form, const char* name);

    std::string Caption() const;
    void SetCaption(const std::string& caption);

    TNotifyEvent OnClick;
};

// A button that could carry a picture; this program's has none.
class TBitBtn : public TButton {
public:
    using TButton::TButton;
};

// Controls without events or run-time state.
class TLabel : public TControl {
public:
    TLabel(TForm& form, const char* name);

private:
    Lesbarkeit lesbar_;
};

class TMemo : public TControl {
public:
    TMemo(TForm& form, const char* name);

private:
    Lesbarkeit lesbar_;
};

class TPanel : public TControl {
public:
    using TControl::TControl;
};

// A status bar with one panel; its text is the status line. The layout
// gives the panel's width to the bar's message area.
class TStatusBar : public TControl {
public:
    TStatusBar(TForm& form, const char* name);

    std::string Text() const;
    // Replaces the whole text; the same text again changes nothing.
    void SetText(const std::string& text);

private:
    friend struct TStatusBarSignale;
    unsigned kontext_ = 0;
    int panelBreite_ = 0;
    Verbindung zuteilung_;  // keeps the panel at its width (GTK 3)
};

// Picks one directory in a modal folder chooser made anew for every use.
class TSelectDirectoryDialog : public TComponent {
public:
    explicit TSelectDirectoryDialog(std::string name = "SelectDirectoryDialog") : TComponent(std::move(name)) {}

    // Shows the chooser; true when the user confirmed a directory, which
    // is then in FileName. Afterwards, confirmed or not, symbolic links in
    // FileName are resolved and InitialDir becomes the folder holding it.
    bool Execute();

    std::string FileName = "/";
    std::string InitialDir = "/";
    std::string Title;  // empty: "Select Directory", in the user's language
};

// The window, built from a GtkBuilder layout. The layout names the handler
// of each control's event in a <signal>; the window's own creation is
// handled by the method `onCreate`. Each name is looked up with Method,
// and every method that MethodNames lists must be used, so that layout and
// code cannot drift apart unnoticed. A list store "TabOrder" in the layout,
// if there is one, names the controls in the order in which Tab visits
// them. The window can be made as small as the user likes: what no longer
// fits is cut off.
class TForm : public TObject {
public:
    TForm(std::string_view layout, const char* name, std::string onCreate);
    ~TForm() override;

    GtkWindow* Window() const;
    GtkBuilder* Builder() const { return builder_.get(); }

protected:
    // The method of this window called `name`, bound to it; empty if none.
    virtual TNotifyEvent Method(const std::string& name) = 0;
    // The names of all the window's handler methods.
    virtual std::vector<std::string> MethodNames() const = 0;

private:
    friend class TControl;
    friend class TApplication;

    // Binds the layout's events and returns the creation handler; throws
    // when layout and methods do not match.
    TNotifyEvent BindEvents();
    void Register(TControl& control);
    void ApplyTabOrder();

    GRef<GtkBuilder> builder_;
    GRef<GtkWidget> window_;
    std::string onCreate_;
    std::map<std::string, TControl*> controls_;
};

// The program's one application object.
class TApplication : public TObject {
public:
    // Starts the toolkit; false when there is no display to show on.
    bool Initialize();

    void SetTitle(std::string title) { title_ = std::move(title); }

    // Colours and fonts for all windows, as style data of the toolkit
    // (a gtkrc text for GTK 2, CSS for GTK 3). Set before the windows are
    // built.
    void SetStyle(std::string_view stil);

    // The application's icon, from the bytes of an icon file: every
    // window shows it.
    void SetIcon(std::string_view symbol);

    // Creates the main window: builds it, wires its events and runs its
    // creation handler; an error from that handler goes to the error box.
    template <class F>
    void CreateForm(F*& ref)
    {
        ref = new F();
        Adopt(*ref);
    }

    // Shows the main window and handles events until it is closed.
    void Run();

    // Runs an event handler; an error that leaves it is shown in the
    // default error box.
    void Dispatch(const std::function<void()>& handler);

    // The default error box: OK goes on, Abort ends the program.
    void ShowException(const std::string& message);

    // Ends the program at once with exit status 0.
    [[noreturn]] void Halt();

    TForm* MainForm() const { return mainForm_; }
    // Releases the main window (the program's end does it by itself).
    void ReleaseMainForm();

private:
    void Adopt(TForm& form);

    std::string title_;
    TForm* mainForm_ = nullptr;
};

extern TApplication Application;

// A modal information box with one OK button.
void MessageBoxInformation(const std::string& title, const std::string& text);
