// SPDX-License-Identifier: GPL-2.0-or-later
// Contrast as WCAG 2 measures it, and the text colour chosen by it.
#include "Farben.h"

#include <gtest/gtest.h>

namespace {

using farben::Farbe;

TEST(Farben, KontrastWieWcagIhnRechnet)
{
    // Figures that WCAG's own examples and checkers give.
    const struct {
        Farbe a, b;
        double kontrast;
    } faelle[] =
        {
            {0x000000, 0xFFFFFF, 21.0}, {0xFFFFFF, 0xFFFFFF, 1.0},
            {0x767676, 0xFFFFFF, 4.54},  // the lightest grey that passes on white
            {0x777777, 0xFFFFFF, 4.48}, {0xFFFFFF, 0x3584E4, 3.77},
            {0x2E3436, 0xC0DCC0, 8.57}, {0xEEEEEC, 0xFFFBF0, 1.12},
        };
    for (const auto& f : faelle) {
        EXPECT_NEAR(farben::Kontrast(f.a, f.b), f.kontrast, 0.01) << std::hex << f.a << " on " << f.b;
        EXPECT_DOUBLE_EQ(farben::Kontrast(f.a, f.b), farben::Kontrast(f.b, f.a));
    }
}

TEST(Farben, LesbareSchriftBehaeltWasReichtUndWaehltSonstDasDeutlichere)
{
    const struct {
        Farbe schrift, hintergrund, ergebnis;
    } faelle[] = {
        {0x2E3436, 0xC0DCC0, 0x2E3436},  // dark grey on money green stays
        {0x767676, 0xFFFFFF, 0x767676},  // just enough
        {0x777777, 0xFFFFFF, 0x000000},  // just too little
        {0xEEEEEC, 0xFFFBF0, 0x000000},  // a dark theme's text on cream
        {0xFFFFFF, 0x3584E4, 0x000000},  // on a middle blue black stands out more
        {0x101010, 0x202020, 0xFFFFFF},  // dark on dark
    };
    for (const auto& f : faelle)
        EXPECT_EQ(farben::LesbareSchrift(f.schrift, f.hintergrund), f.ergebnis)
            << std::hex << f.schrift << " on " << f.hintergrund;
}

TEST(Farben, MischenNachDeckkraft)
{
    EXPECT_EQ(farben::Mischen(0xFFFFFF, 1, 0x000000), 0xFFFFFFu);
    EXPECT_EQ(farben::Mischen(0xFFFFFF, 0, 0x123456), 0x123456u);
    EXPECT_EQ(farben::Mischen(0xFF0000, 0.5, 0x0000FF), 0x800080u);
}

}  // namespace
