// SPDX-License-Identifier: GPL-2.0-or-later
// The start of the program: process-wide settings, the toolkit, style and icon.
#include "Start.h"

#include "Komponenten.h"
#include "Ressourcen.h"
#include "Sprache.h"

#include <csignal>
#include <cstdio>
#include <exception>
#include <malloc.h>

bool ProgrammStarten()
{
    // Whoever started us may have left SIGCHLD ignored, which the exec
    // keeps: the kernel would then reap the terminal as soon as it ends,
    // behind the back of the process component that waits for it.
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    sigaction(SIGCHLD, &standard, nullptr);

    // A keystroke copies the fields' texts a few times. Were blocks of a
    // megabyte handed back to the kernel at every free, as glibc does by
    // default, each keystroke would pay for fresh zeroed pages: a third of
    // its time with 1 MB fields. They stay in the heap for reuse instead.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);

    Application.SetTitle("spurlix");
    if (!Application.Initialize()) {
        // TRANSLATORS: on the terminal that started the program; DISPLAY is
        // the environment variable, as it stands.
        std::fputs(_("spurlix: Keine grafische Anzeige gefunden (DISPLAY ist nicht gesetzt oder nicht erreichbar).\n"),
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
    // TRANSLATORS: on the terminal that started the program; %s is the
    // toolkit's reason, in English.
    std::fprintf(stderr, _("spurlix: Das Fenster kann nicht aufgebaut werden: %s\n"), grund);
}
