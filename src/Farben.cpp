// SPDX-License-Identifier: GPL-2.0-or-later
// Contrast as WCAG 2 computes it, and the readable text colour.
#include "Farben.h"

#include <algorithm>
#include <cmath>

namespace farben {

namespace {

// Takes the 8-bit channel at `verschiebung` (16 red, 8 green, 0 blue), scales it to 0..1 and makes
// it linear; 0xFF gives 1.0, 0x00 gives 0.
double Kanal(Farbe farbe, int verschiebung)
{
    const double wert = double(farbe >> verschiebung & 0xFF) / 255;
    // sRGB's transfer curve, with the threshold as WCAG 2 states it.
    return wert <= 0.03928 ? wert / 12.92 : std::pow((wert + 0.055) / 1.055, 2.4);
}

}  // namespace

double Leuchtdichte(Farbe farbe)
{
    // The weights add up to 1, so white gives 1 and black 0.
    return 0.2126 * Kanal(farbe, 16) + 0.7152 * Kanal(farbe, 8) + 0.0722 * Kanal(farbe, 0);
}

double Kontrast(Farbe a, Farbe b)
{
    const double la = Leuchtdichte(a);
    const double lb = Leuchtdichte(b);
    // The 0.05 keeps black's denominator above zero; black against white gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Farbe Mischen(Farbe vorne, double deckkraft, Farbe hinten)
{
    // Each channel is rounded separately; 0xFFFFFF at 0.5 over 0x000000 gives 127.5, rounded to
    // 128, so 0x808080.
    deckkraft = std::clamp(deckkraft, 0.0, 1.0);
    Farbe ergebnis = 0;
    for (const int verschiebung : {16, 8, 0}) {
        const double v = vorne >> verschiebung & 0xFF;
        const double h = hinten >> verschiebung & 0xFF;
        ergebnis |= Farbe(std::lround(deckkraft * v + (1 - deckkraft) * h)) << verschiebung;
    }
    return ergebnis;
}

Farbe LesbareSchrift(Farbe schrift, Farbe hintergrund)
{
    if (Kontrast(schrift, hintergrund) >= Lesbar)
        return schrift;
    // On a tie, black wins.
    return Kontrast(Schwarz, hintergrund) >= Kontrast(Weiss, hintergrund) ? Schwarz : Weiss;
}

}  // namespace farben
