// SPDX-License-Identifier: GPL-2.0-or-later
// The user's language and where the catalogues lie, without a window.
#include "Sprache.h"

#include <gtest/gtest.h>

namespace {

// Where the program looks for its catalogues: its build directory's when
// it runs from there, otherwise its prefix's, as seen from its own folder.
TEST(Sprache, KatalogordnerNachOrtDesProgramms)
{
    EXPECT_EQ(sprache::Katalogordner("/src/build/spurlix", "/src/build", "../share/locale"), "/src/build/locale");
    EXPECT_EQ(sprache::Katalogordner("/opt/spurlix/bin/spurlix", "/src/build", "../share/locale"),
              "/opt/spurlix/bin/../share/locale");
    EXPECT_EQ(sprache::Katalogordner("/src/build/tests/spurlix", "/src/build", "../share/locale"),
              "/src/build/tests/../share/locale");
    EXPECT_EQ(sprache::Katalogordner("/usr/bin/spurlix", "/src/build", "/usr/share/locale"), "/usr/share/locale");
}

// German, C or another language, by the locale of the messages and the
// first entry of LANGUAGE, which gettext reads outside C alone.
TEST(Sprache, EinordnungNachLocaleUndLanguage)
{
    using sprache::Art;
    const struct {
        const char* lcMessages;
        const char* language;
        Art art;
    } faelle[] = {
        {"de_DE.UTF-8", nullptr, Art::Deutsch},
        {"de_AT.UTF-8", "", Art::Deutsch},
        {"de", nullptr, Art::Deutsch},
        {"de_CH@euro", nullptr, Art::Deutsch},
        {"C", nullptr, Art::C},
        {"C.UTF-8", "en", Art::C},
        {"POSIX", "de", Art::C},
        {"en_US.UTF-8", nullptr, Art::Andere},
        {"en_GB.UTF-8", "de:en", Art::Deutsch},
        {"de_DE.UTF-8", "fr:de", Art::Andere},
        {"dsb_DE.UTF-8", nullptr, Art::Andere},
        {"fr_FR.UTF-8", nullptr, Art::Andere},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(sprache::Einordnen(fall.lcMessages, fall.language), fall.art)
            << fall.lcMessages << " LANGUAGE=" << (fall.language ? fall.language : "(unset)");
}

}  // namespace
