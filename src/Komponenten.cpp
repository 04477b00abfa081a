// SPDX-License-Identifier: GPL-2.0-or-later
// The component layer: the controls, the form, the dialogs and the
// application object, on GTK 2 or GTK 3.
#include "Komponenten.h"

#include "Eingabepuffer.h"

#include <glib/gi18n-lib.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <set>
#include <utility>

TApplication Application;

// What GTK 2 and GTK 3 do differently stays in this file, each place marked
// by GTK_CHECK_VERSION.

namespace {

// The main window, when it is on the screen, so that boxes open over it.
GtkWindow* SichtbaresHauptfenster()
{
    TForm* form = Application.MainForm();
    return (form && gtk_widget_get_visible(GTK_WIDGET(form->Window()))) ? form->Window() : nullptr;
}

// Opens a box or dialog in the middle of the main window while that is on
// the screen (in the middle of the screen before), and keeps it above.
void Zentrieren(GtkWindow* box)
{
    if (GtkWindow* fenster = SichtbaresHauptfenster())
        gtk_window_set_transient_for(box, fenster);
    gtk_window_set_position(box, GTK_WIN_POS_CENTER);
}

// Turns a GError into the program's error and frees it.
[[noreturn]] void LadefehlerWerfen(const std::string& was, GError* fehler)
{
    const std::string text = was + ": " + (fehler ? fehler->message : "unknown error");
    if (fehler)
        g_error_free(fehler);
    throw Exception(text);
}

// A modal message box with the given type and buttons, centred over the
// main window when that is on the screen; runs it and returns the answer.
int Meldungsbox(GtkMessageType typ, GtkButtonsType knoepfe, const std::string& titel, const std::string& text,
                const std::vector<std::pair<const char*, int>>& weitere = {}, int vorgabe = 0)
{
    GtkWidget* box = GTK_WIDGET(g_object_new(GTK_TYPE_MESSAGE_DIALOG, "message-type", typ, "buttons", knoepfe, "text",
                                             text.c_str(), "use-markup", FALSE, nullptr));
    gtk_window_set_modal(GTK_WINDOW(box), TRUE);
    gtk_window_set_title(GTK_WINDOW(box), titel.c_str());
    for (const auto& [beschriftung, antwort] : weitere)
        gtk_dialog_add_button(GTK_DIALOG(box), beschriftung, antwort);
    if (vorgabe != 0)
        gtk_dialog_set_default_response(GTK_DIALOG(box), vorgabe);
    Zentrieren(GTK_WINDOW(box));
    const int antwort = gtk_dialog_run(GTK_DIALOG(box));
    gtk_widget_destroy(box);
    return antwort;
}

}  // namespace

// ---------------------------------------------------------------- controls

TControl::TControl(TForm& form, const char* name) : TComponent(name)
{
    GObject* objekt = gtk_builder_get_object(form.Builder(), name);
    if (!objekt || !GTK_IS_WIDGET(objekt))
        throw Exception(std::string("The window layout has no control ") + name);
    widget_ = GRef<GtkWidget>::Teilen(GTK_WIDGET(objekt));
    form.Register(*this);
}

bool TControl::Enabled() const
{
    return gtk_widget_get_sensitive(Widget());
}

void TControl::SetEnabled(bool enabled)
{
    // A control that is disabled while it has the keyboard focus hands the
    // focus on as Tab would. Left to itself, the toolkit drops it, and the
    // next Tab starts again at the first control of the window.
    GtkWidget* widget = Widget();
    if (!enabled && gtk_widget_is_focus(widget)) {
        GtkWidget* fenster = gtk_widget_get_toplevel(widget);
        if (gtk_widget_is_toplevel(fenster))
            g_signal_emit_by_name(fenster, "move-focus", GTK_DIR_TAB_FORWARD);
    }
    gtk_widget_set_sensitive(widget, enabled);
}

void TControl::EreignisVerbinden(const char* signal, Verbindung::Rueckruf rueckruf, TNotifyEvent& ereignis)
{
    signal_ = signal;
    ereignis_ = &ereignis;
    verbindung_ = Verbindung(Widget(), signal, rueckruf, this);
}

void TControl::Bind(const std::string& signal, TNotifyEvent handler)
{
    if (!ereignis_ || signal != signal_)
        throw Exception(Name() + " has no event for the signal " + signal);
    *ereignis_ = std::move(handler);
}

// The toolkit's callbacks: each gets its component as user data.
struct TEditSignale {
    // The toolkit reports every change; the ones SetText makes are run by
    // SetText itself, nested and only for a real change.
    static void Geaendert(GtkEditable*, gpointer daten)
    {
        auto* feld = static_cast<TEdit*>(daten);
        if (!feld->setzt_ && feld->OnChange)
            Application.Dispatch([feld] { feld->OnChange(feld); });
    }

    // A drop onto a field that takes files. It runs before the entry's own
    // handler, which would insert the URIs as text.
    static void Abgelegt(GtkWidget* widget, GdkDragContext* kontext, gint x, gint y, GtkSelectionData* daten,
                         guint ziel, guint zeit, gpointer feld);
};

namespace {

// The target info of a URI list among the drop targets of a field.
constexpr guint UriZiel = 1;

// The URIs that a drop holds: its URI list, or a text of which every line
// is the URI of a place ("scheme://...", or "file:..."), as some programs
// drag a file. None for any other text, which is no URI list.
std::optional<std::vector<std::string>> AbgelegteUris(GtkSelectionData* daten, guint ziel)
{
    gchar** liste = nullptr;
    if (ziel == UriZiel) {
        liste = gtk_selection_data_get_uris(daten);
    } else if (guchar* text = gtk_selection_data_get_text(daten)) {
        liste = g_uri_list_extract_uris(reinterpret_cast<const gchar*>(text));
        g_free(text);
        for (gchar** uri = liste; liste && *uri; ++uri) {
            gchar* schema = g_uri_parse_scheme(*uri);
            const bool ort = schema && (g_ascii_strcasecmp(schema, "file") == 0 ||
                                        std::string_view(*uri + std::strlen(schema)).starts_with("://"));
            g_free(schema);
            if (!ort) {
                g_strfreev(liste);
                return std::nullopt;
            }
        }
        if (!liste || !*liste) {
            g_strfreev(liste);
            return std::nullopt;
        }
    }
    std::vector<std::string> uris;
    for (gchar** uri = liste; liste && *uri; ++uri)
        uris.emplace_back(*uri);
    g_strfreev(liste);
    return uris;
}

// The path of a file: URI of this machine, decoded: without a host, or
// with "localhost" or the machine's own name. None for anything else.
std::optional<std::string> LokalerPfad(const std::string& uri)
{
    gchar* rechner = nullptr;
    gchar* pfad = g_filename_from_uri(uri.c_str(), &rechner, nullptr);
    std::optional<std::string> lokal;
    if (pfad &&
        (!rechner || g_ascii_strcasecmp(rechner, "localhost") == 0 || g_strcmp0(rechner, g_get_host_name()) == 0))
        lokal = pfad;
    g_free(pfad);
    g_free(rechner);
    return lokal;
}

}  // namespace

void TEditSignale::Abgelegt(GtkWidget* widget, GdkDragContext* kontext, gint, gint, GtkSelectionData* daten, guint ziel,
                            guint zeit, gpointer daten_)
{
    auto* feld = static_cast<TEdit*>(daten_);
    const std::optional<std::vector<std::string>> uris = AbgelegteUris(daten, ziel);
    if (!uris)
        return;  // text, which the entry's own handler inserts
    g_signal_stop_emission_by_name(widget, "drag-data-received");
    const std::optional<std::string> pfad = uris->size() == 1 ? LokalerPfad(uris->front()) : std::nullopt;
    // The source learns at once whether the drop was taken.
    gtk_drag_finish(kontext, pfad.has_value(), FALSE, zeit);
    if (pfad && feld->onDropFile_)
        Application.Dispatch([&] { feld->onDropFile_(feld, *pfad); });
}

namespace {

void Umgeschaltet(GtkToggleButton*, gpointer daten)
{
    auto* box = static_cast<TCheckBox*>(daten);
    if (box->OnChange)
        Application.Dispatch([box] { box->OnChange(box); });
}

void Geklickt(GtkButton*, gpointer daten)
{
    auto* knopf = static_cast<TButton*>(daten);
    if (knopf->OnClick)
        Application.Dispatch([knopf] { knopf->OnClick(knopf); });
}

// The text as the entry holds it, valid until its next change. Read
// straight from the buffer: a field may hold megabytes, and each copy shows.
std::string_view Inhalt(GtkWidget* entry)
{
    GtkEntryBuffer* puffer = gtk_entry_get_buffer(GTK_ENTRY(entry));
    return {gtk_entry_buffer_get_text(puffer), gtk_entry_buffer_get_bytes(puffer)};
}

}  // namespace

TEdit::TEdit(TForm& form, const char* name) : TControl(form, name)
{
    if (!GTK_IS_ENTRY(Widget()))
        throw Exception(Name() + " is not an edit field");
    // The toolkit's own buffer would cut a long text short; the layout's
    // text moves over before any change is reported.
    GtkEntryBuffer* puffer = UnbegrenzterPufferNeu(Inhalt(Widget()));
    gtk_entry_set_buffer(GTK_ENTRY(Widget()), puffer);
    g_object_unref(puffer);
    EreignisVerbinden("changed", G_CALLBACK(TEditSignale::Geaendert), OnChange);
}

std::string TEdit::Text() const
{
    return std::string(Inhalt(Widget()));
}

void TEdit::SetText(const std::string& text)
{
    if (text == Inhalt(Widget()))
        return;
    {
        Markierung setzt(setzt_);
        gtk_entry_set_text(GTK_ENTRY(Widget()), text.c_str());
    }
    if (OnChange)
        OnChange(this);
}

void TEdit::AcceptFiles(TDropFileEvent handler)
{
    onDropFile_ = std::move(handler);
    // The URI list first: a file manager offers a folder as that and as
    // the text of its URI, and the field asks for the first it knows.
    GtkTargetList* ziele = gtk_target_list_new(nullptr, 0);
    gtk_target_list_add_uri_targets(ziele, UriZiel);
    gtk_target_list_add_text_targets(ziele, 0);
    gtk_drag_dest_set_target_list(Widget(), ziele);
    gtk_target_list_unref(ziele);
    ablage_ = Verbindung(Widget(), "drag-data-received", G_CALLBACK(TEditSignale::Abgelegt), this);
}

TCheckBox::TCheckBox(TForm& form, const char* name) : TControl(form, name)
{
    if (!GTK_IS_CHECK_BUTTON(Widget()))
        throw Exception(Name() + " is not a check box");
    EreignisVerbinden("toggled", G_CALLBACK(Umgeschaltet), OnChange);
    // The caption stands on what lies behind the box, not on a face of its own.
    if (GtkWidget* caption = gtk_bin_get_child(GTK_BIN(Widget())))
        lesbar_.Halten(caption, Widget());
}

bool TCheckBox::Checked() const
{
    return gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(Widget()));
}

TButton::TButton(TForm& form, const char* name) : TControl(form, name)
{
    if (!GTK_IS_BUTTON(Widget()))
        throw Exception(Name() + " is not a button");
    EreignisVerbinden("clicked", G_CALLBACK(Geklickt), OnClick);
}

std::string TButton::Caption() const
{
    const char* caption = gtk_button_get_label(GTK_BUTTON(Widget()));
    return caption ? caption : "";
}

void TButton::SetCaption(const std::string& caption)
{
    gtk_button_set_label(GTK_BUTTON(Widget()), caption.c_str());
}

TLabel::TLabel(TForm& form, const char* name) : TControl(form, name)
{
    lesbar_.Halten(Widget());
}

TMemo::TMemo(TForm& form, const char* name) : TControl(form, name)
{
    lesbar_.Halten(Widget());
}

struct TStatusBarSignale {
#if GTK_CHECK_VERSION(3, 0, 0)
    // Once the bar has laid out its parts, its panel gets its own width
    // back, from the bar's left edge; what lies beyond a narrow bar is cut
    // off as in a narrow window.
    static void Zugeteilt(GtkWidget* bar, GdkRectangle* bereich, gpointer daten)
    {
        auto* leiste = static_cast<TStatusBar*>(daten);
        GtkWidget* panel = gtk_widget_get_parent(gtk_statusbar_get_message_area(GTK_STATUSBAR(bar)));
        GtkAllocation platz = *bereich;
        platz.width = leiste->panelBreite_;
        gtk_widget_size_allocate(panel, &platz);
    }
#endif
};

TStatusBar::TStatusBar(TForm& form, const char* name) : TControl(form, name)
{
    if (!GTK_IS_STATUSBAR(Widget()))
        throw Exception(Name() + " is not a status bar");
    GtkStatusbar* bar = GTK_STATUSBAR(Widget());
    kontext_ = gtk_statusbar_get_context_id(bar, "Statuszeile");
    GtkWidget* bereich = gtk_statusbar_get_message_area(bar);
#if GTK_CHECK_VERSION(3, 0, 0)
    // GTK 3 keeps margins around the bar and its message area; the bar
    // lies along the window's edges, its panel fills it, and the bevel
    // (from the style) is all that lies between panel and text.
    for (GtkWidget* teil : {Widget(), bereich}) {
        gtk_widget_set_margin_start(teil, 0);
        gtk_widget_set_margin_end(teil, 0);
        gtk_widget_set_margin_top(teil, 0);
        gtk_widget_set_margin_bottom(teil, 0);
    }
#endif

    // The layout reaches only the message area inside the bar's bevelled
    // panel, and gives the panel's width there. The toolkit would add the
    // bevel to it and stretch the panel over the whole bar; the width goes
    // to the panel itself, which keeps it.
    GtkWidget* panel = gtk_widget_get_parent(bereich);
    int breite = -1;
    int hoehe = -1;
    gtk_widget_get_size_request(bereich, &breite, &hoehe);
    if (breite <= 0 || !panel)
        return;
    gtk_widget_set_size_request(bereich, -1, hoehe);
#if GTK_CHECK_VERSION(3, 0, 0)
    // A width requested by the panel would be the least width of the
    // window, which GTK 3 never lets the user go below. The panel asks for
    // nothing and is given its width after each layout.
    panelBreite_ = breite;
    zuteilung_ = Verbindung(Widget(), "size-allocate", G_CALLBACK(TStatusBarSignale::Zugeteilt), this, true);
#else
    gtk_widget_set_size_request(panel, breite, -1);
    gtk_box_set_child_packing(GTK_BOX(bar), panel, FALSE, TRUE, 0, GTK_PACK_START);
#endif
}

std::string TStatusBar::Text() const
{
    // What the bar shows, read back from its label.
    GtkWidget* bereich = gtk_statusbar_get_message_area(GTK_STATUSBAR(Widget()));
    std::string text;
    GList* kinder = gtk_container_get_children(GTK_CONTAINER(bereich));
    for (GList* kind = kinder; kind; kind = kind->next)
        if (GTK_IS_LABEL(kind->data)) {
            text = gtk_label_get_text(GTK_LABEL(kind->data));
            break;
        }
    g_list_free(kinder);
    return text;
}

void TStatusBar::SetText(const std::string& text)
{
    if (text == Text())
        return;
    GtkStatusbar* bar = GTK_STATUSBAR(Widget());
    gtk_statusbar_remove_all(bar, kontext_);
    gtk_statusbar_push(bar, kontext_, text.c_str());
}

// ------------------------------------------------------------ folder dialog

namespace {

// Ends a folder chooser. GTK 2's chooser saves its settings as it goes off
// the screen and keeps a file name it built for that; the leak checker
// knows this function by name.
[[gnu::noinline]] void OrdnerwahlSchliessen(GtkWidget* dialog)
{
    gtk_widget_destroy(dialog);
}

// Whether the chooser can be opened with `pfad` selected and hand it back
// as it is. GTK 2's location entry shows the selected folder's name and,
// on Enter, reads that text as the user's typing: a leading "~" becomes a
// home directory ("~root" gives /root, "~" the user's own), a name that is
// not UTF-8 comes back as its display name with "(invalid encoding)", and
// a name that looks like a URI scheme ("sftp:x") as a place elsewhere. The
// chooser has no way to keep its entry from that, so such a folder is not
// selected: the dialog opens in the folder that holds it, and confirming
// that gives the folder shown. GTK 3 hands the selection back as it is.
bool Vorwaehlbar(const std::string& pfad)
{
#if GTK_CHECK_VERSION(3, 0, 0)
    (void)pfad;
    return true;
#else
    const std::string name = pfad.substr(pfad.rfind('/') + 1);
    if (name.empty())
        return true;
    if (name.front() == '~' || !g_utf8_validate(name.c_str(), static_cast<gssize>(name.size()), nullptr))
        return false;
    // A URI scheme: a letter, then letters, digits, "+", "-" or ".", then ":".
    const std::size_t doppelpunkt = name.find(':');
    if (doppelpunkt == std::string::npos || !g_ascii_isalpha(name.front()))
        return true;
    for (std::size_t i = 1; i < doppelpunkt; ++i)
        if (!g_ascii_isalnum(name[i]) && std::string_view("+-.").find(name[i]) == std::string_view::npos)
            return true;
    return false;
#endif
}

#if !GTK_CHECK_VERSION(3, 0, 0)
// GTK 2's location entry completes on its own whatever it holds: the name
// of the folder it shows selected, or nothing at all once a folder has
// been opened. The longest start that the names there share goes in, and
// Enter or Open takes it: a folder whose one subfolder links to / came
// back as /, "abc" beside "abd" as an "ab" that does not exist. In the
// chooser the entry completes only when the user asks with Tab, which
// inserts the common start itself; any other entry as the toolkit does.
gboolean OhneSelbstergaenzung(GtkEntryCompletion* ergaenzung, const gchar* anfang)
{
    GtkWidget* feld = gtk_entry_completion_get_entry(ergaenzung);
    if (feld && gtk_widget_get_ancestor(feld, GTK_TYPE_FILE_CHOOSER_DIALOG))
        return TRUE;
    gboolean erledigt = FALSE;
    g_signal_chain_from_overridden_handler(ergaenzung, anfang, &erledigt);
    return erledigt;
}

void SelbstergaenzungAbschalten()
{
    // Once per run: the class keeps the handler, and with it its reference.
    static const bool abgeschaltet = [] {
        g_type_class_ref(GTK_TYPE_ENTRY_COMPLETION);
        g_signal_override_class_handler("insert-prefix", GTK_TYPE_ENTRY_COMPLETION, G_CALLBACK(OhneSelbstergaenzung));
        return true;
    }();
    (void)abgeschaltet;
}
#endif

}  // namespace

bool TSelectDirectoryDialog::Execute()
{
#if !GTK_CHECK_VERSION(3, 0, 0)
    SelbstergaenzungAbschalten();
#endif
    // TRANSLATORS: the title of the folder dialog. The component library's
    // own English words, which German keeps; they are yours to translate.
    // The dialog's buttons are the toolkit's, in its own translation.
    GtkWidget* dialog = gtk_file_chooser_dialog_new(Title.empty() ? _("Select Directory") : Title.c_str(), nullptr,
                                                    GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER, nullptr, nullptr);
#if GTK_CHECK_VERSION(3, 0, 0)
    // GTK 3 has no stock buttons; the toolkit's own words, as its own
    // dialogs show them, in the user's language.
    gtk_dialog_add_button(GTK_DIALOG(dialog), g_dgettext("gtk30", "_Cancel"), GTK_RESPONSE_CANCEL);
    gtk_dialog_add_button(GTK_DIALOG(dialog), g_dgettext("gtk30", "_Open"), GTK_RESPONSE_ACCEPT);
#else
    gtk_dialog_add_button(GTK_DIALOG(dialog), GTK_STOCK_CANCEL, GTK_RESPONSE_CANCEL);
    gtk_dialog_add_button(GTK_DIALOG(dialog), GTK_STOCK_OPEN, GTK_RESPONSE_ACCEPT);
#endif
    gtk_window_set_modal(GTK_WINDOW(dialog), TRUE);
    Zentrieren(GTK_WINDOW(dialog));
    GtkFileChooser* waehler = GTK_FILE_CHOOSER(dialog);
    if (!InitialDir.empty())
        gtk_file_chooser_set_current_folder(waehler, InitialDir.c_str());
    if (!FileName.empty() && Vorwaehlbar(FileName))
        gtk_file_chooser_select_filename(waehler, FileName.c_str());

    const bool bestaetigt = gtk_dialog_run(GTK_DIALOG(dialog)) == GTK_RESPONSE_ACCEPT;
    if (bestaetigt) {
        if (gchar* gewaehlt = gtk_file_chooser_get_filename(waehler)) {
            if (*gewaehlt)
                FileName = gewaehlt;
            g_free(gewaehlt);
        }
    }
    OrdnerwahlSchliessen(dialog);

    if (char* ziel = ::realpath(FileName.c_str(), nullptr)) {
        FileName = ziel;
        std::free(ziel);
    }
    const std::size_t letzter = FileName.rfind('/');
    InitialDir = letzter == std::string::npos ? std::string() : FileName.substr(0, letzter + 1);
    return bestaetigt;
}

// -------------------------------------------------------------------- form

namespace {

#if !GTK_CHECK_VERSION(3, 0, 0)
// GTK 2 looks for the target of a drop among the children of a container
// in their order and goes no further than the first whose area holds the
// pointer. A frame without contents that the layout draws first, under
// the controls, would take every drop over them, and refuse it: it moves
// to the end of the order. It draws its edge alone, which no control
// touches, so the window looks the same.
void LeereRahmenNachHinten(GtkWidget* widget)
{
    if (!GTK_IS_CONTAINER(widget))
        return;
    GList* kinder = gtk_container_get_children(GTK_CONTAINER(widget));
    for (GList* kind = kinder; kind; kind = kind->next) {
        GtkWidget* teil = GTK_WIDGET(kind->data);
        if (GTK_IS_FIXED(widget) && GTK_IS_FRAME(teil) && !gtk_bin_get_child(GTK_BIN(teil))) {
            gint x = 0;
            gint y = 0;
            gtk_container_child_get(GTK_CONTAINER(widget), teil, "x", &x, "y", &y, nullptr);
            g_object_ref(teil);
            gtk_container_remove(GTK_CONTAINER(widget), teil);
            gtk_fixed_put(GTK_FIXED(widget), teil, x, y);
            g_object_unref(teil);
        } else {
            LeereRahmenNachHinten(teil);
        }
    }
    g_list_free(kinder);
}
#endif

}  // namespace

TForm::TForm(std::string_view layout, const char* name, std::string onCreate) : onCreate_(std::move(onCreate))
{
    builder_ = GRef<GtkBuilder>::Uebernehmen(gtk_builder_new());
    GError* fehler = nullptr;
    if (!gtk_builder_add_from_string(Builder(), layout.data(), layout.size(), &fehler))
        LadefehlerWerfen("The window layout cannot be read", fehler);
    GObject* fenster = gtk_builder_get_object(Builder(), name);
    if (!fenster || !GTK_IS_WINDOW(fenster))
        throw Exception(std::string("The window layout has no window ") + name);
    window_ = GRef<GtkWidget>::Teilen(GTK_WIDGET(fenster));
#if !GTK_CHECK_VERSION(3, 0, 0)
    // GTK 3 lets a window shrink down to what its contents need at least,
    // and the layout's contents need next to nothing.
    g_object_set(fenster, "allow-shrink", TRUE, nullptr);
    LeereRahmenNachHinten(window_.get());
#endif
    ApplyTabOrder();
}

TForm::~TForm()
{
    // The builder lets go of the widgets first, so that they end with the
    // window that holds them.
    builder_ = {};
    gtk_widget_destroy(window_.get());
}

GtkWindow* TForm::Window() const
{
    return GTK_WINDOW(window_.get());
}

void TForm::Register(TControl& control)
{
    controls_[control.Name()] = &control;
}

void TForm::ApplyTabOrder()
{
    GObject* liste = gtk_builder_get_object(Builder(), "TabOrder");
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
        GObject* objekt = gtk_builder_get_object(Builder(), control.c_str());
        GtkWidget* eltern = objekt && GTK_IS_WIDGET(objekt) ? gtk_widget_get_parent(GTK_WIDGET(objekt)) : nullptr;
        if (!eltern) {
            for (auto& kette : ketten)
                g_list_free(kette.second);
            throw Exception("The window layout's TabOrder names no control " + control);
        }
        auto kette =
            std::find_if(ketten.begin(), ketten.end(), [&](const auto& k) { return k.first == GTK_CONTAINER(eltern); });
        if (kette == ketten.end())
            kette = ketten.insert(ketten.end(), {GTK_CONTAINER(eltern), nullptr});
        kette->second = g_list_append(kette->second, objekt);
    }
    for (auto& [behaelter, kette] : ketten) {
        // GTK 3.24 deprecates focus chains without a replacement that keeps
        // an order of one's own; GTK 3 still honours them.
        G_GNUC_BEGIN_IGNORE_DEPRECATIONS
        gtk_container_set_focus_chain(behaelter, kette);
        G_GNUC_END_IGNORE_DEPRECATIONS
        g_list_free(kette);
    }
}

TNotifyEvent TForm::BindEvents()
{
    struct Auftrag {
        TForm* form;
        std::vector<std::string> fehler;
        std::set<std::string> benutzt;
    } auftrag{this, {}, {}};

    // The toolkit calls back once for every event the layout names; errors
    // are collected, as they must not pass through its C frames.
    auto verbinde = [](GtkBuilder*, GObject* objekt, const gchar* signal, const gchar* handler, GObject*, GConnectFlags,
                       gpointer daten) {
        auto& a = *static_cast<Auftrag*>(daten);
        const char* name = gtk_buildable_get_name(GTK_BUILDABLE(objekt));
        const auto control = a.form->controls_.find(name ? name : "");
        TNotifyEvent methode = a.form->Method(handler);
        a.benutzt.insert(handler);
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
    gtk_builder_connect_signals_full(Builder(), verbinde, &auftrag);

    // The other way round: every method has its event.
    TNotifyEvent erzeugt = Method(onCreate_);
    if (!erzeugt)
        auftrag.fehler.push_back("no method " + onCreate_ + " for the window's creation");
    for (const std::string& name : MethodNames())
        if (name != onCreate_ && !auftrag.benutzt.count(name))
            auftrag.fehler.push_back("no event calls the method " + name);
    if (!auftrag.fehler.empty())
        throw Exception("The window layout cannot be wired: " + auftrag.fehler.front());
    return erzeugt;
}

// ------------------------------------------------------------- application

bool TApplication::Initialize()
{
    static int argc = 1;
    static char programm[] = "spurlix";
    static char* argumente[] = {programm, nullptr};
    static char** argv = argumente;
    // No arguments reach the toolkit: the program reads none.
#if GTK_CHECK_VERSION(3, 0, 0)
    // GDK 3 looks for OpenGL as it opens the display, unless an earlier
    // GTK 3 program on the same display left the answer there: the first
    // one loads the GL driver for nothing, as the window draws no GL (with
    // Mesa's software driver some 50 MB and over 100 ms more; `make bench`
    // shows it). GDK takes GDK_GL in while it reads its arguments, before
    // it opens the display or starts a thread: set for that moment only,
    // it reaches neither the terminal nor the search. A GDK_GL of the
    // user's own, even an empty one, stays as it is.
    if (!g_getenv("GDK_GL")) {
        g_setenv("GDK_GL", "disable", FALSE);
        gtk_parse_args(&argc, &argv);
        g_unsetenv("GDK_GL");
    }
#endif
    return gtk_init_check(&argc, &argv);
}

void TApplication::SetStyle(std::string_view stil)
{
#if GTK_CHECK_VERSION(3, 0, 0)
    GRef<GtkCssProvider> stilgeber = GRef<GtkCssProvider>::Uebernehmen(gtk_css_provider_new());
    GError* fehler = nullptr;
    if (!gtk_css_provider_load_from_data(stilgeber.get(), stil.data(), static_cast<gssize>(stil.size()), &fehler))
        LadefehlerWerfen("The window style cannot be read", fehler);
    gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(stilgeber.get()),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
#else
    // Stays with the toolkit and applies to every widget built later.
    gtk_rc_parse_string(std::string(stil).c_str());
#endif
}

void TApplication::SetIcon(std::string_view symbol)
{
    GRef<GdkPixbufLoader> leser = GRef<GdkPixbufLoader>::Uebernehmen(gdk_pixbuf_loader_new());
    GError* fehler = nullptr;
    if (!gdk_pixbuf_loader_write(leser.get(), reinterpret_cast<const guchar*>(symbol.data()), symbol.size(), &fehler) ||
        !gdk_pixbuf_loader_close(leser.get(), &fehler))
        LadefehlerWerfen("The icon cannot be read", fehler);
    gtk_window_set_default_icon(gdk_pixbuf_loader_get_pixbuf(leser.get()));
}

void TApplication::Adopt(TForm& form)
{
    if (!mainForm_)
        mainForm_ = &form;
    const TNotifyEvent erzeugt = form.BindEvents();
    Dispatch([&] { erzeugt(&form); });
}

void TApplication::Run()
{
    if (!mainForm_)
        return;
    GtkWidget* fenster = GTK_WIDGET(mainForm_->Window());
    const Verbindung ende(fenster, "hide", G_CALLBACK(+[](GtkWidget*, gpointer) { gtk_main_quit(); }), nullptr);
    gtk_widget_show(fenster);
    gtk_main();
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
    }
}

void TApplication::ShowException(const std::string& message)
{
    std::string text = message;
    if (text.empty() || text.back() != '.')
        text += '.';
    // The box of the component library speaks English; another language
    // may translate it, German keeps it as it is.
    // TRANSLATORS: the default error box adds this to the text of an
    // error that the program did not expect. These are the component
    // library's own English words, which German keeps; they are yours to
    // translate, naming the two buttons as you name them ("error box
    // button").
    text += _("\n\nPress OK to ignore and risk data corruption.\nPress Abort to kill the program.");

    constexpr int Abort = 1;
    if (Meldungsbox(GTK_MESSAGE_ERROR, GTK_BUTTONS_NONE, title_, text,
                    {{C_("error box button", "OK"), GTK_RESPONSE_OK}, {C_("error box button", "Abort"), Abort}},
                    GTK_RESPONSE_OK) == Abort)
        Halt();
}

void TApplication::Halt()
{
    std::exit(0);
}

void MessageBoxInformation(const std::string& title, const std::string& text)
{
    Meldungsbox(GTK_MESSAGE_INFO, GTK_BUTTONS_OK, title, text);
}
