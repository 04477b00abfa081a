// spurlix: a small window that composes a find command and runs it in a
// terminal.
#include "Aufruf.h"
#include "Ressourcen.h"
#include "Unit1.h"

#include <glibmm/exception.h>

#include <csignal>
#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    if (const auto antwort = aufruf::Beantworten(argc, argv))
        return *antwort;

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
        return 1;
    }
    try {
        Application.SetIcon(ressourcen::Symbol);
        Application.CreateForm(Formspurlix);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "spurlix: Das Fenster kann nicht aufgebaut werden: %s\n", e.what());
        return 1;
    } catch (const Glib::Exception& e) {
        std::fprintf(stderr, "spurlix: Das Fenster kann nicht aufgebaut werden: %s\n", e.what().c_str());
        return 1;
    }
    Application.Run();
    return 0;
}
