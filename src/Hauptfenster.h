// SPDX-License-Identifier: GPL-2.0-or-later
// The main window of spurlix and all its handlers.
#pragma once

#include "Komponenten.h"
#include "Prozess.h"
#include "Skript.h"

#include <string>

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
    TProcess Process;
    TSelectDirectoryDialog SelectDirectoryDialog;
    TStatusBar StatusBar;

    // The fragments of the command line that follow the three check boxes,
    // each with its blanks: "-iname " or "-name ", "-ls " at start then
    // "-ls" or empty, empty or "sudo ".
    std::string OptSchreibung;
    std::string OptRechte;
    std::string OptAdmin;
    // The search script; bound to its path once, at start-up.
    TTextDatei SkriptDatei;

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
    TNotifyEvent Method(const std::string& name) override;
    std::vector<std::string> MethodNames() const override;
};

extern TFormspurlix* Formspurlix;
