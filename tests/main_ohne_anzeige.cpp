// SPDX-License-Identifier: GPL-2.0-or-later
// Entry of the tests that need no display.
#include "Hilfen.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    hilfen::PrivatesTmp();
    return RUN_ALL_TESTS();
}
