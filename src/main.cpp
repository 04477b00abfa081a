// spurlix: a small window that composes a find command and runs it in a
// terminal.
#include "Aufruf.h"
#include "Ressourcen.h"
#include "Unit1.h"

#include <glibmm/exception.h>

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    if (const auto antwort = aufruf::Beantworten(argc, argv))
        return *antwort;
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
