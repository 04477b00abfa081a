// The window's components on top of gtkmm: the application object with its
// default error box, the form built from its layout, the controls with the
// event rules the program relies on, the folder dialog and message boxes.
#pragma once

#include "Basis.h"

#include <glibmm/refptr.h>

#include <exception>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Gtk {
class Builder;
class Button;
class CheckButton;
class Entry;
class Statusbar;
class Widget;
class Window;
}  // namespace Gtk

using TNotifyEvent = std::function<void(TObject* Sender)>;

class TForm;

// A control of the window, taken from the layout by its name.
class TControl : public TComponent {
public:
    TControl(TForm& form, const char* name);

    Gtk::Widget& Widget() const { return *widget_; }
    bool Enabled() const;
    // Disabling the control that has the keyboard focus moves the focus
    // on, as Tab would.
    void SetEnabled(bool enabled);

    // Wires `handler` to the control's event that the layout names by the
    // toolkit signal `signal`. Throws for an event the control has not.
    virtual void Bind(const std::string& signal, TNotifyEvent handler);

protected:
    Gtk::Widget* widget_ = nullptr;
};

// A one-line edit field. OnChange runs after every change the user makes,
// and, nested inside SetText, once for every SetText that changes the text;
// never for a text equal to the current one and never while the window is
// built or first shown.
class TEdit : public TControl {
public:
    TEdit(TForm& form, const char* name);

    std::string Text() const;
    void SetText(const std::string& text);
    void Bind(const std::string& signal, TNotifyEvent handler) override;

    TNotifyEvent OnChange;

private:
    Gtk::Entry& Entry() const;
    bool setzt_ = false;  // inside SetText: the toolkit's own signal is ours
};

// OnChange runs once for every change of the tick made by the user.
class TCheckBox : public TControl {
public:
    TCheckBox(TForm& form, const char* name);

    bool Checked() const;
    void Bind(const std::string& signal, TNotifyEvent handler) override;

    TNotifyEvent OnChange;
};

class TButton : public TControl {
public:
    TButton(TForm& form, const char* name);

    void Bind(const std::string& signal, TNotifyEvent handler) override;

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
    using TControl::TControl;
};

class TMemo : public TControl {
public:
    using TControl::TControl;
};

class TPanel : public TControl {
public:
    using TControl::TControl;
};

// A status bar with one panel; its text is the status line.
class TStatusBar : public TControl {
public:
    TStatusBar(TForm& form, const char* name);

    std::string Text() const;
    // Replaces the whole text; the same text again changes nothing.
    void SetText(const std::string& text);

private:
    Gtk::Statusbar& Bar() const;
    unsigned kontext_ = 0;
};

// Picks one directory in a modal folder chooser made anew for every use.
class TSelectDirectoryDialog : public TComponent {
public:
    explicit TSelectDirectoryDialog(TForm& form, std::string name = "SelectDirectoryDialog");

    // Shows the chooser; true when the user confirmed a directory, which
    // is then in FileName. Afterwards, confirmed or not, symbolic links in
    // FileName are resolved and InitialDir becomes the folder holding it.
    bool Execute();

    std::string FileName = "/";
    std::string InitialDir = "/";
    std::string Title = "Select Directory";

private:
    TForm& form_;
};

// The window, built from a GtkBuilder layout and gtkrc style data, with
// an icon given as the bytes of an icon file. The layout names the handler
// of each event; BindEvents looks the names up with Method. A list store
// "TabOrder" in the layout, if there is one, names the controls in the
// order in which Tab visits them.
class TForm : public TObject {
public:
    TForm(std::string_view layout, std::string_view stil, std::string_view symbol, const char* name);
    ~TForm() override;

    Gtk::Window& Window() const { return *window_; }
    const Glib::RefPtr<Gtk::Builder>& Builder() const { return builder_; }

    void Show();

protected:
    // The method of this window that the layout names `name`; empty if none.
    virtual TNotifyEvent Method(const std::string& name) = 0;
    // Runs the window's creation handler; called once, after BindEvents.
    virtual void DoCreate() = 0;

private:
    friend class TControl;
    friend class TApplication;

    void BindEvents();
    void Register(TControl& control);
    void ApplyTabOrder();

    Glib::RefPtr<Gtk::Builder> builder_;
    Gtk::Window* window_ = nullptr;
    std::map<std::string, TControl*> controls_;
};

// The program's one application object.
class TApplication : public TObject {
public:
    // Starts the toolkit; false when there is no display to show on.
    bool Initialize();

    const std::string& Title() const { return title_; }
    void SetTitle(std::string title) { title_ = std::move(title); }

    // The application's icon, from the bytes of an icon file: every
    // window that has none of its own shows it.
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
