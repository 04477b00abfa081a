// Fuzzes the composition of the find command. The input holds the five
// parts separated by NUL bytes. The model quotes another way: it takes the
// text without the quotes at its ends and puts one pair around that.
#include "Suche.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::string Modell(const std::string& text, const char* ausloeser)
{
    if (text.find_first_of(ausloeser) == std::string::npos)
        return text;
    std::string kern = text;
    if (kern.front() == '"')
        kern.erase(0, 1);
    if (!kern.empty() && kern.back() == '"')
        kern.pop_back();
    return '"' + kern + '"';
}

[[noreturn]] void Abweichung(const char* was)
{
    std::fprintf(stderr, "command composition: %s\n", was);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    std::vector<std::string> teile(5);
    std::size_t nr = 0;
    for (std::size_t i = 0; i < groesse; ++i) {
        if (daten[i] == 0 && nr < 4)
            ++nr;
        else
            teile[nr] += static_cast<char>(daten[i]);
    }
    const std::string& admin = teile[0];
    const std::string& pfad = teile[1];
    const std::string& schreibung = teile[2];
    const std::string& datei = teile[3];
    const std::string& rechte = teile[4];
    const std::string ist = suche::Zusammensetzen({admin, pfad, schreibung, datei, rechte});

    const std::string erwartet =
        admin + "find " + Modell(pfad, " \t") + " " + schreibung + Modell(datei, "?* \t") + " " + rechte;
    if (ist != erwartet)
        Abweichung("differs from the model");
    // Quoting only ever adds the two quote characters.
    const std::size_t roh = admin.size() + pfad.size() + schreibung.size() + datei.size() + rechte.size() + 7;
    if (ist.size() < roh || ist.size() > roh + 4)
        Abweichung("length out of bounds");
    return 0;
}
