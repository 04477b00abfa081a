// SPDX-License-Identifier: GPL-2.0-or-later
// The component layer's care for readable text on the colours that the
// layout fixes (the panel's green, the help text's cream).
#pragma once

#include "GObjekt.h"

#include <string>

typedef struct _GtkWidget GtkWidget;

// Keeps the text that a widget draws readable on the colour behind it,
// whatever the theme: in the theme's own colour where that stands out
// enough from it (farben::Lesbar), else in black or white; for a text view
// also its selected text. It follows every change of the theme and of the
// widget's state while the program runs.
class Lesbarkeit {
public:
    Lesbarkeit() = default;
    Lesbarkeit(const Lesbarkeit&) = delete;
    Lesbarkeit& operator=(const Lesbarkeit&) = delete;

    // `text` draws the text; a change of the look of `auch` (the check box
    // around its caption) is followed, too.
    void Halten(GtkWidget* text, GtkWidget* auch = nullptr);

private:
    friend struct LesbarkeitSignale;
    void Anpassen();

    GtkWidget* text_ = nullptr;
    GtkWidget* auch_ = nullptr;
    bool passtAn_ = false;  // inside Anpassen: the changes of look are its own
    Verbindung stil_;
    Verbindung stilAuch_;
    Verbindung fokusHin_;  // GTK 3: a text view's focus
    Verbindung fokusWeg_;
    GReferenz eigenerStil_;      // GTK 3: the widget's own style provider
    std::string css_;            // and the style it holds
    std::string anlass_;         // GTK 3: what the colours were last looked up for
    bool eigeneFarben_ = false;  // GTK 2: the widget's own style holds colours of ours
};
