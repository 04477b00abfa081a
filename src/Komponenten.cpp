#include "Komponenten.h"

#include "Eingabepuffer.h"

#include <gdkmm/pixbufloader.h>
#include <gtkmm/box.h>
#include <gtkmm/builder.h>
#include <gtkmm/checkbutton.h>
#include <gtkmm/entry.h>
#include <gtkmm/filechooserdialog.h>
#include <gtkmm/label.h>
#include <gtkmm/main.h>
#include <gtkmm/messagedialog.h>
#include <gtkmm/statusbar.h>
#include <gtkmm/stock.h>
#include <gtkmm/window.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <malloc.h>
#include <utility>
#include <vector>

TApplication Application;

namespace {

// The main window, when it is on the screen, so that boxes open over it.
Gtk::Window* SichtbaresHauptfenster()
{
    TForm* form = Application.MainForm();
    return (form && form->Window().get_visible()) ? &form->Window() : nullptr;
}

void Zentrieren(Gtk::Window& box)
{
    if (Gtk::Window* fenster = SichtbaresHauptfenster())
        box.set_transient_for(*fenster);
    box.set_position(Gtk::WIN_POS_CENTER);
}

// A picture from the bytes of an image file (an icon file, say).
Glib::RefPtr<Gdk::Pixbuf> BildAusDaten(std::string_view daten)
{
    Glib::RefPtr<Gdk::PixbufLoader> leser = Gdk::PixbufLoader::create();
    leser->write(reinterpret_cast<const guint8*>(daten.data()), daten.size());
    leser->close();
    return leser->get_pixbuf();
}

// Keeps a flag set for the lifetime of the guard.
class Markierung {
public:
    explicit Markierung(bool& flag) : flag_(flag) { flag_ = true; }
    ~Markierung() { flag_ = false; }
    Markierung(const Markierung&) = delete;
    Markierung& operator=(const Markierung&) = delete;

private:
    bool& flag_;
};

}  // namespace

// ---------------------------------------------------------------- controls

TControl::TControl(TForm& form, const char* name) : TComponent(name)
{
    form.builder_->get_widget(name, widget_);
    if (!widget_)
        throw Exception(std::string("The window layout has no control ") + name);
    form.Register(*this);
}

bool TControl::Enabled() const
{
    return widget_->get_sensitive();
}

void TControl::SetEnabled(bool enabled)
{
    // A control that is disabled while it has the keyboard focus hands the
    // focus on as Tab would. Left to itself, the toolkit drops it, and the
    // next Tab starts again at the first control of the window.
    GtkWidget* widget = widget_->gobj();
    if (!enabled && gtk_widget_is_focus(widget)) {
        GtkWidget* fenster = gtk_widget_get_toplevel(widget);
        if (gtk_widget_is_toplevel(fenster))
            g_signal_emit_by_name(fenster, "move-focus", GTK_DIR_TAB_FORWARD);
    }
    widget_->set_sensitive(enabled);
}

void TControl::Bind(const std::string& signal, TNotifyEvent)
{
    throw Exception(Name() + " has no event for the signal " + signal);
}

TEdit::TEdit(TForm& form, const char* name) : TControl(form, name)
{
    if (!dynamic_cast<Gtk::Entry*>(widget_))
        throw Exception(Name() + " is not an edit field");
    // The toolkit's own buffer would cut a long text short; the layout's
    // text moves over before any change is reported.
    GtkEntryBuffer* puffer = UnbegrenzterPufferNeu(Text());
    gtk_entry_set_buffer(Entry().gobj(), puffer);
    g_object_unref(puffer);
    // The toolkit reports every change; the ones SetText makes are run by
    // SetText itself, nested and only for a real change.
    Entry().signal_changed().connect([this] {
        if (!setzt_ && OnChange)
            Application.Dispatch([this] { OnChange(this); });
    });
}

Gtk::Entry& TEdit::Entry() const
{
    return static_cast<Gtk::Entry&>(*widget_);
}

// The text as the entry holds it, valid until its next change. Read
// straight from the buffer: a field may hold megabytes, and each copy shows.
static std::string_view Inhalt(const Gtk::Entry& entry)
{
    GtkEntryBuffer* puffer = gtk_entry_get_buffer(const_cast<GtkEntry*>(entry.gobj()));
    return {gtk_entry_buffer_get_text(puffer), gtk_entry_buffer_get_bytes(puffer)};
}

std::string TEdit::Text() const
{
    return std::string(Inhalt(Entry()));
}

void TEdit::SetText(const std::string& text)
{
    if (text == Inhalt(Entry()))
        return;
    {
        Markierung setzt(setzt_);
        // Not through gtkmm's set_text, which copies the text once more.
        gtk_entry_set_text(Entry().gobj(), text.c_str());
    }
    if (OnChange)
        OnChange(this);
}

void TEdit::Bind(const std::string& signal, TNotifyEvent handler)
{
    if (signal != "changed")
        TControl::Bind(signal, handler);
    OnChange = std::move(handler);
}

TCheckBox::TCheckBox(TForm& form, const char* name) : TControl(form, name)
{
    auto* box = dynamic_cast<Gtk::CheckButton*>(widget_);
    if (!box)
        throw Exception(Name() + " is not a check box");
    box->signal_toggled().connect([this] {
        if (OnChange)
            Application.Dispatch([this] { OnChange(this); });
    });
}

bool TCheckBox::Checked() const
{
    return static_cast<Gtk::CheckButton&>(*widget_).get_active();
}

void TCheckBox::Bind(const std::string& signal, TNotifyEvent handler)
{
    if (signal != "toggled")
        TControl::Bind(signal, handler);
    OnChange = std::move(handler);
}

TButton::TButton(TForm& form, const char* name) : TControl(form, name)
{
    auto* button = dynamic_cast<Gtk::Button*>(widget_);
    if (!button)
        throw Exception(Name() + " is not a button");
    button->signal_clicked().connect([this] {
        if (OnClick)
            Application.Dispatch([this] { OnClick(this); });
    });
}

void TButton::Bind(const std::string& signal, TNotifyEvent handler)
{
    if (signal != "clicked")
        TControl::Bind(signal, handler);
    OnClick = std::move(handler);
}

TStatusBar::TStatusBar(TForm& form, const char* name) : TControl(form, name)
{
    if (!dynamic_cast<Gtk::Statusbar*>(widget_))
        throw Exception(Name() + " is not a status bar");
    kontext_ = Bar().get_context_id("Statuszeile");

    // The layout reaches only the message area inside the bar's bevelled
    // panel, and gives the panel's width there. The toolkit would add the
    // bevel to it and stretch the panel over the whole bar; the width goes
    // to the panel itself, which keeps it.
    Gtk::Widget* bereich = Bar().get_message_area();
    Gtk::Widget* panel = bereich->get_parent();
    int breite = -1;
    int hoehe = -1;
    bereich->get_size_request(breite, hoehe);
    if (breite > 0 && panel) {
        bereich->set_size_request(-1, hoehe);
        panel->set_size_request(breite, -1);
        gtk_box_set_child_packing(GTK_BOX(Bar().gobj()), panel->gobj(), false, true, 0, GTK_PACK_START);
    }
}

Gtk::Statusbar& TStatusBar::Bar() const
{
    return static_cast<Gtk::Statusbar&>(*widget_);
}

std::string TStatusBar::Text() const
{
    // What the bar shows, read back from its label.
    if (auto* bereich = dynamic_cast<Gtk::Container*>(Bar().get_message_area()))
        for (Gtk::Widget* kind : bereich->get_children())
            if (auto* label = dynamic_cast<Gtk::Label*>(kind))
                return label->get_text().raw();
    return {};
}

void TStatusBar::SetText(const std::string& text)
{
    if (text == Text())
        return;
    Bar().remove_all_messages(kontext_);
    Bar().push(text, kontext_);
}

// ------------------------------------------------------------ folder dialog

TSelectDirectoryDialog::TSelectDirectoryDialog(TForm& form, std::string name)
    : TComponent(std::move(name)), form_(form)
{
}

bool TSelectDirectoryDialog::Execute()
{
    bool bestaetigt = false;
    {
        Gtk::FileChooserDialog dialog(Title, Gtk::FILE_CHOOSER_ACTION_SELECT_FOLDER);
        dialog.add_button(Gtk::Stock::CANCEL, Gtk::RESPONSE_CANCEL);
        dialog.add_button(Gtk::Stock::OPEN, Gtk::RESPONSE_ACCEPT);
        dialog.set_modal(true);
        if (form_.Window().get_visible())
            dialog.set_transient_for(form_.Window());
        dialog.set_position(Gtk::WIN_POS_CENTER);
        if (!InitialDir.empty())
            dialog.set_current_folder(InitialDir);
        if (!FileName.empty())
            dialog.select_filename(FileName);

        bestaetigt = dialog.run() == Gtk::RESPONSE_ACCEPT;
        if (bestaetigt) {
            const std::string gewaehlt = dialog.get_filename();
            if (!gewaehlt.empty())
                FileName = gewaehlt;
        }
    }

    if (char* ziel = ::realpath(FileName.c_str(), nullptr)) {
        FileName = ziel;
        std::free(ziel);
    }
    const std::size_t letzter = FileName.rfind('/');
    InitialDir = letzter == std::string::npos ? std::string() : FileName.substr(0, letzter + 1);
    return bestaetigt;
}

// -------------------------------------------------------------------- form

TForm::TForm(std::string_view layout, std::string_view stil, std::string_view symbol, const char* name)
{
    // Style data must be known before the widgets it applies to are built;
    // it stays with the toolkit, so each text is parsed once.
    static std::string stilGeladen;
    if (stilGeladen != stil) {
        stilGeladen = stil;
        gtk_rc_parse_string(stilGeladen.c_str());
    }
    builder_ = Gtk::Builder::create_from_string(std::string(layout));
    builder_->get_widget(name, window_);
    if (!window_)
        throw Exception(std::string("The window layout has no window ") + name);
    window_->set_icon(BildAusDaten(symbol));
    ApplyTabOrder();
}

TForm::~TForm()
{
    // The builder lets go of the widgets first, so that they end with the
    // window that holds them.
    builder_.reset();
    delete window_;
}

void TForm::Show()
{
    window_->show();
}

void TForm::Register(TControl& control)
{
    controls_[control.Name()] = &control;
}

void TForm::ApplyTabOrder()
{
    GObject* liste = gtk_builder_get_object(builder_->gobj(), "TabOrder");
    if (!liste)
        return;
    if (!GTK_IS_TREE_MODEL(liste))
        throw Exception("The window layout's TabOrder is no list");
    GtkTreeModel* modell = GTK_TREE_MODEL(liste);

    // Each container's focus chain: its children in the order of the list.
    std::vector<std::pair<GtkContainer*, GList*>> ketten;
    GtkTreeIter zeile;
    for (bool weiter = gtk_tree_model_get_iter_first(modell, &zeile); weiter;
         weiter = gtk_tree_model_iter_next(modell, &zeile)) {
        gchar* name = nullptr;
        gtk_tree_model_get(modell, &zeile, 0, &name, -1);
        const std::string control = name ? name : "";
        g_free(name);
        GObject* objekt = gtk_builder_get_object(builder_->gobj(), control.c_str());
        GtkWidget* eltern = objekt && GTK_IS_WIDGET(objekt) ? gtk_widget_get_parent(GTK_WIDGET(objekt)) : nullptr;
        if (!eltern)
            throw Exception("The window layout's TabOrder names no control " + control);
        auto kette =
            std::find_if(ketten.begin(), ketten.end(), [&](const auto& k) { return k.first == GTK_CONTAINER(eltern); });
        if (kette == ketten.end())
            kette = ketten.insert(ketten.end(), {GTK_CONTAINER(eltern), nullptr});
        kette->second = g_list_append(kette->second, objekt);
    }
    for (auto& [behaelter, kette] : ketten) {
        gtk_container_set_focus_chain(behaelter, kette);
        g_list_free(kette);
    }
}

void TForm::BindEvents()
{
    struct Auftrag {
        TForm* form;
        std::vector<std::string> fehler;
    } auftrag{this, {}};

    // The toolkit calls back once for every event the layout names; errors
    // are collected, as they must not pass through its C frames.
    auto verbinde = [](GtkBuilder*, GObject* objekt, const gchar* signal, const gchar* handler, GObject*,
                       GConnectFlags, gpointer daten) {
        auto& a = *static_cast<Auftrag*>(daten);
        const char* name = gtk_buildable_get_name(GTK_BUILDABLE(objekt));
        const auto control = a.form->controls_.find(name ? name : "");
        TNotifyEvent methode = a.form->Method(handler);
        if (control == a.form->controls_.end())
            a.fehler.push_back(std::string("no component for the object ") + (name ? name : "?"));
        else if (!methode)
            a.fehler.push_back(std::string("no method ") + handler);
        else
            try {
                control->second->Bind(signal, std::move(methode));
            } catch (const std::exception& e) {
                a.fehler.push_back(e.what());
            }
    };
    gtk_builder_connect_signals_full(builder_->gobj(), verbinde, &auftrag);
    if (!auftrag.fehler.empty())
        throw Exception("The window layout cannot be wired: " + auftrag.fehler.front());
}

// ------------------------------------------------------------- application

bool TApplication::Initialize()
{
    static int argc = 1;
    static char programm[] = "spurlix";
    static char* argumente[] = {programm, nullptr};
    static char** argv = argumente;
    // A keystroke copies the fields' texts a few times. Were blocks of a
    // megabyte handed back to the kernel at every free, as glibc does by
    // default, each keystroke would pay for fresh zeroed pages: a third of
    // its time with 1 MB fields. They stay in the heap for reuse instead.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    // No arguments reach the toolkit: the program reads none.
    if (!gtk_init_check(&argc, &argv))
        return false;
    // Lives until the process ends: Halt may end it from inside a handler.
    new Gtk::Main(argc, argv);
    return true;
}

void TApplication::SetIcon(std::string_view symbol)
{
    Gtk::Window::set_default_icon(BildAusDaten(symbol));
}

void TApplication::Adopt(TForm& form)
{
    if (!mainForm_)
        mainForm_ = &form;
    form.BindEvents();
    Dispatch([&form] { form.DoCreate(); });
}

void TApplication::Run()
{
    if (mainForm_)
        Gtk::Main::run(mainForm_->Window());
}

void TApplication::ReleaseMainForm()
{
    delete mainForm_;
    mainForm_ = nullptr;
}

void TApplication::Dispatch(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& e) {
        ShowException(e.what());
    } catch (const Glib::Exception& e) {
        ShowException(e.what());
    }
}

void TApplication::ShowException(const std::string& message)
{
    std::string text = message;
    if (text.empty() || text.back() != '.')
        text += '.';
    text += "\n\nPress OK to ignore and risk data corruption.\nPress Abort to kill the program.";

    constexpr int Abort = 1;
    Gtk::MessageDialog box(text, false, Gtk::MESSAGE_ERROR, Gtk::BUTTONS_NONE, true);
    box.set_title(title_);
    box.add_button("OK", Gtk::RESPONSE_OK);
    box.add_button("Abort", Abort);
    box.set_default_response(Gtk::RESPONSE_OK);
    Zentrieren(box);
    if (box.run() == Abort)
        Halt();
}

void TApplication::Halt()
{
    std::exit(0);
}

void MessageBoxInformation(const std::string& title, const std::string& text)
{
    Gtk::MessageDialog box(text, false, Gtk::MESSAGE_INFO, Gtk::BUTTONS_OK, true);
    box.set_title(title);
    Zentrieren(box);
    box.run();
}
