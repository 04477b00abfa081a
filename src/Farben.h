// SPDX-License-Identifier: GPL-2.0-or-later
// Colours as a person reads them: how far a text stands out from its
// background, measured as WCAG 2 does, and the colour to write in where the
// theme's own would not stand out enough.
#pragma once

namespace farben {

// A colour as 0xRRGGBB, in sRGB.
using Farbe = unsigned;

inline constexpr Farbe Schwarz = 0x000000;
inline constexpr Farbe Weiss = 0xFFFFFF;

// What normal text needs at least (WCAG 2, level AA).
inline constexpr double Lesbar = 4.5;

// The relative luminance: 0 for black, 1 for white.
double Leuchtdichte(Farbe farbe);

// The contrast ratio of two colours, from 1 (the same) to 21 (black and
// white), the same in either order.
double Kontrast(Farbe a, Farbe b);

// `vorne` drawn with the opacity `deckkraft` (0 to 1) over `hinten`.
Farbe Mischen(Farbe vorne, double deckkraft, Farbe hinten);

// The colour for a text on `hintergrund`: `schrift` where it stands out
// enough, else black or white, whichever stands out more.
Farbe LesbareSchrift(Farbe schrift, Farbe hintergrund);

}  // namespace farben
