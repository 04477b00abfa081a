// SPDX-License-Identifier: GPL-2.0-or-later
// spurlix: a small window that composes a find command and runs it in a
// terminal.
#include "Aufruf.h"
#include "Hauptfenster.h"
#include "Sprache.h"
#include "Start.h"

#include <exception>

int main(int argc, char** argv)
{
    // The user's language first: --help speaks it too.
    sprache::Einrichten(sprache::KatalogordnerDesProgramms());
    if (const auto antwort = aufruf::Beantworten(argc, argv))
        return *antwort;

    if (!ProgrammStarten())
        return 1;
    try {
        Application.CreateForm(Formspurlix);
    } catch (const std::exception& e) {
        FensterFehler(e.what());
        return 1;
    }
    Application.Run();
    return 0;
}
