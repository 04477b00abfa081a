// SPDX-License-Identifier: GPL-2.0-or-later
// The home directory and the documents folder, as the program names them.
#include "Ordner.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// HOME wins when it is set and not empty; otherwise TEMP, TMP and TMPDIR are tried in that order,
// and /tmp/ is the last resort. A trailing slash is added only when the value ends in neither
// slash nor backslash, and a tilde is left as it is.
TEST(Ordner, HomeDirFolgtDerUmgebung)
{
    using Umgebung = std::map<std::string, std::string>;
    const std::pair<Umgebung, const char*> faelle[] = {
        {{{"HOME", "/home/nutzer"}}, "/home/nutzer/"},
        {{{"HOME", "/home/nutzer/"}}, "/home/nutzer/"},
        {{{"HOME", "/"}}, "/"},
        {{{"HOME", "~"}}, "~/"},
        {{{"HOME", "nutzer"}}, "nutzer/"},
        {{{"HOME", "C:\\nutzer\\"}}, "C:\\nutzer\\"},
        {{{"HOME", "/home/nutzer"}, {"TMPDIR", "/var/tmp"}}, "/home/nutzer/"},
        {{{"TEMP", "/t1"}, {"TMP", "/t2"}, {"TMPDIR", "/t3"}}, "/t1/"},
        {{{"HOME", ""}, {"TEMP", ""}, {"TMP", "/t2/"}, {"TMPDIR", "/t3"}}, "/t2/"},
        {{{"TMPDIR", "/var/tmp"}}, "/var/tmp/"},
        {{{"HOME", ""}, {"TEMP", ""}, {"TMP", ""}, {"TMPDIR", ""}}, "/tmp/"},
        {{}, "/tmp/"},
    };
    for (const auto& [umgebung, erwartet] : faelle) {
        // The init-capture is needed because C++17 lambdas cannot capture a structured binding; a
        // name missing from the map reads as unset, that is null.
        const auto getenv = [&umgebung = umgebung](const char* name) -> const char* {
            const auto wert = umgebung.find(name);
            return wert == umgebung.end() ? nullptr : wert->second.c_str();
        };
        // Names the case's variables in the failure message, since a loop gives no line per case.
        std::string beschreibung;
        for (const auto& [name, wert] : umgebung)
            beschreibung += name + "=" + wert + " ";
        EXPECT_EQ(ordner::HomeDirAus(getenv), erwartet) << beschreibung;
    }
}

// The button's name of the documents folder: /home/user for the home
// directory, the folder itself when it lies elsewhere.
TEST(Ordner, DokumenteNameWieDieKnoepfe)
{
    EXPECT_EQ(ordner::DokumenteName("/home/anna/Dokumente/", "/home/anna/"), "/home/user/Dokumente");
    EXPECT_EQ(ordner::DokumenteName("/home/anna/Documents/", "/home/anna/"), "/home/user/Documents");
    // A home of "/" still maps its subfolder under /home/user, with the trailing slash dropped.
    EXPECT_EQ(ordner::DokumenteName("/Dokumente/", "/"), "/home/user/Dokumente");
    EXPECT_EQ(ordner::DokumenteName("/data/docs/", "/home/anna/"), "/data/docs");
}

}  // namespace
