// SPDX-License-Identifier: GPL-2.0-or-later
#include "Start.h"

#include "Komponenten.h"
#include "Ressourcen.h"

#include <csignal>
#include <cstdio>
#include <exception>

bool ProgrammStarten()
{
    // Whoever started us may have left SIGCHLD ignored, which the exec
    // keeps: the kernel would then reap the terminal as soon as it ends,
    // behind the back of the process component that waits for it.
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    sigaction(SIGCHLD, &standard, nullptr);

    Application.SetTitle("spurlix");
    if (!Application.Initialize()) {
        std::fputs("spurlix: Keine grafische Anzeige gefunden (DISPLAY ist nicht gesetzt oder nicht erreichbar).\n",
                   stderr);
        return false;
    }
    // Style and icon are the whole program's: loaded once, before any
    // window is built.
    try {
        Application.SetStyle(ressourcen::Stil);
        Application.SetIcon(ressourcen::Symbol);
    } catch (const std::exception& e) {
        FensterFehler(e.what());
        return false;
    }
    return true;
}

void FensterFehler(const char* grund)
{
    std::fprintf(stderr, "spurlix: Das Fenster kann nicht aufgebaut werden: %s\n", grund);
}
