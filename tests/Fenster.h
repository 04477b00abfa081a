// SPDX-License-Identifier: GPL-2.0-or-later
// The real main window under test: built from its layout, with a record of
// the handlers that the toolkit's events ran.
#pragma once

#include "Hauptfenster.h"
#include "Hilfen.h"
#include "Meldungen.h"
#include "Oberflaeche.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The main window whose event handlers, FormCreate among them, note their
// names, indented with one ">" per handler they run nested in.
class ProtokollFormular : public TFormspurlix {
public:
    std::vector<std::string> Protokoll;

protected:
    TNotifyEvent Method(const std::string& name) override
    {
        TNotifyEvent methode = TFormspurlix::Method(name);
        if (!methode)
            return methode;
        return [this, name, methode](TObject* Sender) {
            Protokoll.push_back(std::string(tiefe_, '>') + name);
            ++tiefe_;
            struct Zurueck {
                int& tiefe;
                ~Zurueck() { --tiefe; }
            } zurueck{tiefe_};
            methode(Sender);
        };
    }

private:
    int tiefe_ = 0;
};

// Each test gets a fresh main window, a private /tmp and a stand-in
// terminal first on PATH.
class FensterTest : public testing::Test {
protected:
    void SetUp() override
    {
        BRAUCHT_PRIVATES_TMP();
        terminal.Vorschalten();
        Application.CreateForm(form);
    }

    void TearDown() override
    {
        if (form) {
            form->Process.SetActive(false);
            Application.ReleaseMainForm();
        }
        form = nullptr;
    }

    hilfen::ErsatzTerminal terminal;
    ProtokollFormular* form = nullptr;
};

namespace {

// The three edit fields, for the tests that go through each.
struct Editfeld {
    const char* name;
    TEdit TFormspurlix::*feld;
};

const Editfeld Editfelder[] = {
    {"SuchDatei", &TFormspurlix::EditSuchDatei},
    {"Suchpfad", &TFormspurlix::EditSuchpfad},
    {"Befehl", &TFormspurlix::EditBefehl},
};

}  // namespace
