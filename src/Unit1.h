// SPDX-License-Identifier: GPL-2.0-or-later
// The main window of spurlix and all its handlers.
#pragma once

#include "Komponenten.h"
#include "Prozess.h"

// The main window, whose widgets are public members; its handlers reach the toolkit's events by
// name through Method, which the test window overrides to log each handler it runs.
class TFormspurlix : public TForm {
public:
    TFormspurlix();

    TBitBtn BitBtnStart;
    TButton ButtonDialogPfadsuche;
    TButton ButtonAbbruch;
    TButton ButtonDialogGesamtesSystem;
    TButton ButtonHomeDokumente;
    TButton ButtonHome;
    TCheckBox CheckBoxMitRechten;
    TCheckBox CheckBoxAdministrator;
    TCheckBox CheckBoxSchreibung;
    TEdit EditSuchDatei;
    TEdit EditSuchpfad;
    TEdit EditBefehl;
    TLabel LabelSuchDatei;
    TLabel LabelSuchpfad;
    TLabel LabelBefehlFIND;
    TMemo MemoAnleitung;
    TPanel PanelComputer;
    // Runs the terminal for the search script; the window tests switch it off before they release
    // the form.
    TProcess Process;
    TSelectDirectoryDialog SelectDirectoryDialog;
    TStatusBar StatusBar;

    void BitBtnStartClick(TObject* Sender);
    void ButtonAbbruchClick(TObject* Sender);
    void ButtonDialogGesamtesSystemClick(TObject* Sender);
    void ButtonHomeClick(TObject* Sender);
    void ButtonHomeDokumenteClick(TObject* Sender);
    void ButtonDialogPfadsucheClick(TObject* Sender);
    void CheckBoxAdministratorChange(TObject* Sender);
    void CheckBoxMitRechtenChange(TObject* Sender);
    void CheckBoxSchreibungChange(TObject* Sender);
    void EditBefehlChange(TObject* Sender);
    void EditSuchpfadChange(TObject* Sender);
    void EditSuchDateiChange(TObject* Sender);
    void FormCreate(TObject* Sender);
    // Composes the command line into EditBefehl; called by the handlers.
    void Befehl(TObject* Sender);

protected:
    // Maps a handler name to its handler; ProtokollFormular passes an empty result on unchanged
    // and wraps any other.
    TNotifyEvent Method(const std::string& name) override;
    std::vector<std::string> MethodNames() const override;
};

// Filled in by Application.CreateForm in main, before Application.Run.
extern TFormspurlix* Formspurlix;
