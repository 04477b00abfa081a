// SPDX-License-Identifier: GPL-2.0-or-later
// Fuzzes the word splitting of command lines against a model written
// another way: a word is a run of anything but separators, in which a
// quote jumps to the same quote further on (or to the end of the line).
#include "Prozess.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

bool Trenner(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::vector<std::string> Modell(const std::string& zeile)
{
    std::vector<std::string> woerter;
    std::size_t i = 0;
    const std::size_t n = zeile.size();
    while (i < n) {
        while (i < n && Trenner(zeile[i]))
            ++i;
        if (i == n)
            break;
        const std::size_t anfang = i;
        while (i < n && !Trenner(zeile[i])) {
            if (zeile[i] == '"' || zeile[i] == '\'') {
                const std::size_t zu = zeile.find(zeile[i], i + 1);
                i = zu == std::string::npos ? n : zu + 1;
            } else {
                ++i;
            }
        }
        std::string wort = zeile.substr(anfang, i - anfang);
        const bool umschlossen = wort.size() >= 2 && (wort[0] == '"' || wort[0] == '\'') && wort.back() == wort[0];
        if (umschlossen)
            wort = wort.substr(1, wort.size() - 2);
        if (!wort.empty())
            woerter.push_back(wort);
    }
    return woerter;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::string zeile(reinterpret_cast<const char*>(daten), groesse);
    const std::vector<std::string> ist = SplitCommandLine(zeile);
    if (ist != Modell(zeile)) {
        std::fprintf(stderr, "word splitting differs from the model\n");
        std::abort();
    }
    for (const std::string& wort : ist)
        if (wort.empty()) {
            std::fprintf(stderr, "empty word\n");
            std::abort();
        }
    return 0;
}
