// SPDX-License-Identifier: GPL-2.0-or-later
// Entry of the window tests: each test program runs on a virtual X server
// of its own, in a private /tmp.
#include "Hilfen.h"
#include "Sprache.h"
#include "Start.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Each death test runs in a fresh copy of this program, with its own
    // toolkit and its own /tmp.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    // A death test's fresh copy stays on the server of the copy that
    // started it, which the marker names.
    if (!std::getenv("SPURLIX_TESTANZEIGE")) {
        if (const std::string grund = hilfen::EigeneAnzeige(); !grund.empty()) {
            std::fprintf(stderr, "The window tests need Xvfb: %s\n", grund.c_str());
            return 1;
        }
        ::setenv("SPURLIX_TESTANZEIGE", std::getenv("DISPLAY"), 1);
    }

    // The toolkit writes below the home directory (the font cache, the
    // file chooser's settings): the tests' home lives in their namespace.
    if (hilfen::PrivatesTmp().empty())
        hilfen::PrivatesVerzeichnis("/home/nutzer");
    ::setenv("HOME", "/home/nutzer", 1);
    // The file chooser keeps its settings and the recently used folders
    // under the home directory, which the tests that open it provide.
    ::unsetenv("XDG_CONFIG_HOME");
    ::unsetenv("XDG_DATA_HOME");
    // GTK 3's chooser keeps them with GSettings, which would reach the
    // user's settings through the session bus: they stay in memory.
    ::setenv("GSETTINGS_BACKEND", "memory", 1);
    // The window as it was designed, whatever theme the caller's desktop
    // names: the tests that want a theme set it themselves (Themen.h).
    ::unsetenv("GTK_THEME");
    ::unsetenv("GTK2_RC_FILES");
    // The catalogues of this build, in the locale the tests were started
    // in (tests/runner/testen: C.UTF-8, the program's own texts).
    sprache::Einrichten(SPURLIX_KATALOGE);
    // The program's own start: toolkit, title, style and icon.
    if (!ProgrammStarten())
        return 1;
    return RUN_ALL_TESTS();
}
