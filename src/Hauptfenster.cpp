// SPDX-License-Identifier: GPL-2.0-or-later
// The main window: its components, its handlers and their table.
#include "Hauptfenster.h"

#include "Ordner.h"
#include "Ressourcen.h"
#include "Shellwort.h"
#include "Sprache.h"
#include "Suche.h"

#include <string_view>
#include <utility>

TFormspurlix* Formspurlix = nullptr;

namespace {

// Makes the script anew with `zeilen`. A script that cannot be created or
// truncated leaves nothing sensible to do: the user is told and the program
// ends. A later failure (a write, the close) goes on to the error box.
void SkriptAnlegen(TFormspurlix& form, const std::vector<std::string>& zeilen)
{
    try {
        skript::Schreiben(form.SkriptDatei, zeilen);
    } catch (const skript::ENichtAngelegt&) {
        // TRANSLATORS: a message box after which the program ends; /tmp
        // may hold another user's spurlix.sh.
        MessageBoxInformation("",
                              _("Skript spurlix.sh kann nicht anlegen werden! Bitte Verzeichnisse und Rechte prüfen!"));
        Application.Halt();
    }
}

// The common work of the check boxes: the option's new text, the command
// that holds it, and the box's own message last.
void OptionEinstellen(TFormspurlix& form, TObject* Sender, std::string& option, const char* text, const char* meldung)
{
    option = text;
    form.Befehl(Sender);
    form.StatusBar.SetText(_(meldung));
}

// The common work of the path buttons: path first, so that the command
// holds it, and the button's own message last. A path from the program
// (the home directory, a folder picked in the dialog) may hold anything a
// file name can; it goes into the field, which holds shell text, as a word
// that the shell reads back as exactly this path.
void PfadEinstellen(TFormspurlix& form, TObject* Sender, const std::string& pfad, const std::string& meldung)
{
    form.EditSuchpfad.SetText(shell::Wort(pfad));
    form.Befehl(Sender);
    form.StatusBar.SetText(meldung);
}

}  // namespace

TFormspurlix::TFormspurlix()
    : TForm(ressourcen::Layout, "Formspurlix", "FormCreate"),
      BitBtnStart(*this, "BitBtnStart"),
      ButtonDialogPfadsuche(*this, "ButtonDialogPfadsuche"),
      ButtonAbbruch(*this, "ButtonAbbruch"),
      ButtonDialogGesamtesSystem(*this, "ButtonDialogGesamtesSystem"),
      ButtonHomeDokumente(*this, "ButtonHomeDokumente"),
      ButtonHome(*this, "ButtonHome"),
      CheckBoxMitRechten(*this, "CheckBoxMitRechten"),
      CheckBoxAdministrator(*this, "CheckBoxAdministrator"),
      CheckBoxSchreibung(*this, "CheckBoxSchreibung"),
      EditSuchDatei(*this, "EditSuchDatei"),
      EditSuchpfad(*this, "EditSuchpfad"),
      EditBefehl(*this, "EditBefehl"),
      LabelSuchDatei(*this, "LabelSuchDatei"),
      LabelSuchpfad(*this, "LabelSuchpfad"),
      LabelBefehlFIND(*this, "LabelBefehlFIND"),
      MemoAnleitung(*this, "MemoAnleitung"),
      PanelComputer(*this, "PanelComputer"),
      StatusBar(*this, "StatusBar")
{
    // A folder or file dropped onto the path field goes in as the dialog's
    // choice does, as a word that the shell reads back as exactly its
    // path; the field's change reports it.
    EditSuchpfad.AcceptFiles([this](TObject*, const std::string& pfad) { EditSuchpfad.SetText(shell::Wort(pfad)); });
}

namespace {

// Every handler of the window by its name: the layout's <signal>s name the
// controls' handlers, the form's creation is handled by FormCreate. The
// form checks this table against the layout in both directions.
using Handler = void (TFormspurlix::*)(TObject*);
const std::pair<std::string_view, Handler> Handlers[] = {
    {"BitBtnStartClick", &TFormspurlix::BitBtnStartClick},
    {"ButtonAbbruchClick", &TFormspurlix::ButtonAbbruchClick},
    {"ButtonDialogGesamtesSystemClick", &TFormspurlix::ButtonDialogGesamtesSystemClick},
    {"ButtonHomeClick", &TFormspurlix::ButtonHomeClick},
    {"ButtonHomeDokumenteClick", &TFormspurlix::ButtonHomeDokumenteClick},
    {"ButtonDialogPfadsucheClick", &TFormspurlix::ButtonDialogPfadsucheClick},
    {"CheckBoxAdministratorChange", &TFormspurlix::CheckBoxAdministratorChange},
    {"CheckBoxMitRechtenChange", &TFormspurlix::CheckBoxMitRechtenChange},
    {"CheckBoxSchreibungChange", &TFormspurlix::CheckBoxSchreibungChange},
    {"EditBefehlChange", &TFormspurlix::EditBefehlChange},
    {"EditSuchpfadChange", &TFormspurlix::EditSuchpfadChange},
    {"EditSuchDateiChange", &TFormspurlix::EditSuchDateiChange},
    {"FormCreate", &TFormspurlix::FormCreate},
};

}  // namespace

TNotifyEvent TFormspurlix::Method(const std::string& name)
{
    for (const auto& [handlerName, handler] : Handlers)
        if (handlerName == name)
            return [this, handler = handler](TObject* Sender) { (this->*handler)(Sender); };
    return {};
}

std::vector<std::string> TFormspurlix::MethodNames() const
{
    std::vector<std::string> namen;
    for (const auto& eintrag : Handlers)
        namen.emplace_back(eintrag.first);
    return namen;
}

// ---------------------------------------------------------------- start-up

void TFormspurlix::FormCreate(TObject*)
{
    OptSchreibung = "-iname ";
    OptRechte = "-ls ";
    OptAdmin = "";

    EditSuchDatei.SetText("...");
    const std::string dokumente = ordner::Dokumente();
    // Under a language other than German the button names the desktop's
    // documents folder, which it sets.
    if (sprache::Sprachart() == sprache::Art::Andere)
        ButtonHomeDokumente.SetCaption(ordner::DokumenteName(dokumente, ordner::HomeDir()));
    // Differs from the layout's text, so EditSuchpfadChange composes the
    // command and reports; the start message below replaces its message.
    // The field holds shell text: the path goes in as a word that the
    // shell reads back as exactly this path. Under a language other than
    // German it is the documents folder that the desktop names.
    EditSuchpfad.SetText(shell::Wort(dokumente));
    // The same line without "sudo", which the check box starts without.
    EditBefehl.SetText(
        suche::Zusammensetzen({"", EditSuchpfad.Text(), OptSchreibung, EditSuchDatei.Text(), OptRechte}));

    ButtonAbbruch.SetEnabled(false);

    SkriptDatei.Assign(skript::SkriptPfad);
    // Made executable on the open file itself, so that no other file can
    // be slipped in between and the first search finds it ready.
    SkriptAnlegen(*this, {std::string(skript::ErsteZeile)});

    // TRANSLATORS: the status line: at most 700 pixels wide in the desktop's font.
    StatusBar.SetText(_("Programm spurlix gestartet. Die Voreinstellungen sind optimal!"));
}

// ------------------------------------------------------ command composition

void TFormspurlix::Befehl(TObject*)
{
    const std::string datei = EditSuchDatei.Text();
    const std::string pfad = EditSuchpfad.Text();
    EditBefehl.SetText(suche::Zusammensetzen({OptAdmin, pfad, OptSchreibung, datei, OptRechte}));
}

void TFormspurlix::CheckBoxSchreibungChange(TObject* Sender)
{
    OptionEinstellen(*this, Sender, OptSchreibung, CheckBoxSchreibung.Checked() ? "-iname " : "-name ",
                     // TRANSLATORS: the status line: at most 700 pixels wide in the desktop's font.
                     N_("Einstellung für Unterschied Groß- und Kleinschreibung geändert."));
}

void TFormspurlix::CheckBoxMitRechtenChange(TObject* Sender)
{
    OptionEinstellen(*this, Sender, OptRechte, CheckBoxMitRechten.Checked() ? "-ls" : "",
                     // TRANSLATORS: the status line: at most 700 pixels wide in the desktop's font.
                     N_("Einstellung für Ausgabe Rechte geändert."));
}

void TFormspurlix::CheckBoxAdministratorChange(TObject* Sender)
{
    OptionEinstellen(*this, Sender, OptAdmin, CheckBoxAdministrator.Checked() ? "sudo " : "",
                     // TRANSLATORS: the status line: at most 700 pixels wide in the desktop's font.
                     N_("Einstellung für Suche mit administrativen Rechten geändert."));
}

void TFormspurlix::EditSuchDateiChange(TObject* Sender)
{
    Befehl(Sender);
    // TRANSLATORS: the status line: at most 700 pixels wide in the desktop's font.
    StatusBar.SetText(_("Suchdatei geändert."));
}

void TFormspurlix::EditSuchpfadChange(TObject* Sender)
{
    Befehl(Sender);
    StatusBar.SetText(
        // TRANSLATORS: the status line: at most 700 pixels wide in the desktop's font.
        _("Suchpfad geändert. Präziser Suchpfad verkürzt Suchzeit! Achte auf Groß- und Kleinschreibung!"));
}

void TFormspurlix::EditBefehlChange(TObject*)
{
    // A hand edit of the command stays until the next composition.
}

// ----------------------------------------------------------- search path

void TFormspurlix::ButtonHomeDokumenteClick(TObject* Sender)
{
    const std::string dokumente = ordner::Dokumente();
    PfadEinstellen(*this, Sender, dokumente,
                   // TRANSLATORS: the status line: at most 700 pixels wide in the desktop's font.
                   // %s is the documents folder as its button names it, e.g.
                   // /home/user/Documents, with /home/user for the home directory.
                   sprache::Einsetzen(_("Suchpfad %s eingestellt. Präziser Suchpfad verkürzt Suchzeit!"),
                                      ordner::DokumenteName(dokumente, ordner::HomeDir())));
}

void TFormspurlix::ButtonHomeClick(TObject* Sender)
{
    PfadEinstellen(*this, Sender, ordner::HomeDir(),
                   // TRANSLATORS: the status line: at most 700 pixels wide in the desktop's font.
                   // /home/user stands for the home directory, as on its button.
                   _("Suchpfad /home/user eingestellt. Beachte längere Laufzeit!"));
}

void TFormspurlix::ButtonDialogGesamtesSystemClick(TObject* Sender)
{
    PfadEinstellen(*this, Sender, "/",
                   // TRANSLATORS: the status line: at most 700 pixels wide in the desktop's font.
                   // Set by the button "gesamtes System": the whole file system.
                   _("Suchpfad Gesamtes System eingestellt. Beachte längere Laufzeit! Beachte administrative Rechte!"));
}

void TFormspurlix::ButtonDialogPfadsucheClick(TObject* Sender)
{
    if (!SelectDirectoryDialog.Execute())
        return;
    PfadEinstellen(*this, Sender, SelectDirectoryDialog.FileName,
                   // TRANSLATORS: the status line: at most 700 pixels wide in the desktop's font.
                   // Set by the folder dialog.
                   _("Suchpfad mit Dialog eingestellt. Beachte längere Laufzeit! Beachte administrative Rechte!"));
}

// ------------------------------------------------------------ search run

void TFormspurlix::BitBtnStartClick(TObject*)
{
    if (EditSuchpfad.Text().empty() || EditSuchDatei.Text().empty() || EditBefehl.Text().empty()) {
        // TRANSLATORS: the title and the text of the message box for an
        // empty field.
        MessageBoxInformation(_("Information"), _("Fehler: Eingaben unvollständig!"));
        return;
    }
    // One terminal at a time; its shell may still be reading the script.
    if (Process.Running()) {
        // TRANSLATORS: the status line: at most 700 pixels wide in the desktop's font.
        // "Ende / Abbruch" is the button that ends the search.
        StatusBar.SetText(_("Suche läuft noch! Neue Suche erst nach Ende / Abbruch möglich."));
        return;
    }

    SkriptAnlegen(*this, skript::Zeilen(EditBefehl.Text()));

    ButtonAbbruch.SetEnabled(true);
    Process.SetCommandLine(skript::TerminalBefehl);
    Process.SetActive(true);
    StatusBar.SetText(
        // TRANSLATORS: the status line: at most 700 pixels wide in the desktop's font.
        // Keep "Quappel" at the end, and the three blanks before it, as they are.
        _("Suche gestartet. Gedrückte Maustaste im Terminal-Fenster hält Suche an! Click auf x im "
          "Terminal-Fenster beendet Suche!   Quappel"));
}

void TFormspurlix::ButtonAbbruchClick(TObject*)
{
    Process.SetActive(false);
    ButtonAbbruch.SetEnabled(false);
    // TRANSLATORS: the status line: at most 700 pixels wide in the desktop's font.
    // "Ende / Abbruch" is the button that ends the search.
    StatusBar.SetText(_("Ende / Abbruch angefordert."));
}
