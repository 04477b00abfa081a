// SPDX-License-Identifier: GPL-2.0-or-later
// The child-process component, with real children.
#include "Hilfen.h"
#include "Prozess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>

namespace {

using Woerter = std::vector<std::string>;

// Each case pairs a line with the words SplitCommandLine must return. Blanks, tabs, CR and LF all
// separate words. Quotes group only a whole word: `a"b c"d` and `"a b"c` stay one word with their
// quotes. Empty quoted words vanish, so `"" x ''` gives just `x`. An unclosed quote stays literal.
TEST(SplitCommandLine, TrenntWieDieProzesskomponente)
{
    const std::pair<const char*, Woerter> faelle[] = {
        {"xterm -hold -sb -right -geometry 180x50 -e /tmp/./spurlix.sh",
         {"xterm", "-hold", "-sb", "-right", "-geometry", "180x50", "-e", "/tmp/./spurlix.sh"}},
        {"  a\t\tb\r\nc  ", {"a", "b", "c"}},
        {R"("a b" c)", {"a b", "c"}},
        {R"('a "b' c)", {R"(a "b)", "c"}},
        {R"(a"b c"d)", {R"(a"b c"d)"}},
        {R"("a b"c)", {R"("a b"c)"}},
        {R"(sh -c 'echo "x y"')", {"sh", "-c", R"(echo "x y")"}},
        {R"("" x '')", {"x"}},
        {R"("offen bis zum Ende)", {R"("offen bis zum Ende)"}},
        {R"(")", {R"(")"}},
        {"", {}},
        {" \t\r\n", {}},
    };
    // Streaming `zeile` names the failing input, since the loop would otherwise report every case
    // alike.
    for (const auto& [zeile, woerter] : faelle)
        EXPECT_EQ(SplitCommandLine(zeile), woerter) << zeile;
}

TEST(TProcess, CommandLineErgibtProgrammUndParameter)
{
    TProcess prozess;
    // The first word becomes Executable and the remaining seven become Parameters, split as in the
    // test above.
    prozess.SetCommandLine("xterm -hold -sb -right -geometry 180x50 -e /tmp/./spurlix.sh");
    EXPECT_EQ(prozess.Executable(), "xterm");
    EXPECT_EQ(prozess.Parameters(),
              (Woerter{"-hold", "-sb", "-right", "-geometry", "180x50", "-e", "/tmp/./spurlix.sh"}));
    // An empty line resets both, so nothing from the previous command line survives.
    prozess.SetCommandLine("");
    EXPECT_EQ(prozess.Executable(), "");
    EXPECT_TRUE(prozess.Parameters().empty());
}

TEST(FindExecutable, SuchtImPathDerReiheNach)
{
    hilfen::TempVerzeichnis dir;
    for (const char* sub : {"a", "b", "c"})
        ::mkdir((dir / sub).c_str(), 0755);
    hilfen::Schreiben(dir / "b/prog", "");
    hilfen::Schreiben(dir / "c/prog", "");
    ::mkdir((dir / "a/prog").c_str(), 0755);  // a directory is no program
    // The `::` puts an empty entry between a and b. Both a/prog (a directory) and that empty entry
    // are passed over, and b wins over the later c.
    const std::string suchpfad = dir / "a" + "::" + dir / "b" + ":" + dir / "c";

    EXPECT_EQ(FindExecutable("prog", suchpfad), dir / "b/prog");
    EXPECT_EQ(FindExecutable("fehlt", suchpfad), "");
    // A name containing a slash skips the search, so even an empty search path finds it.
    EXPECT_EQ(FindExecutable(dir / "c/prog", ""), dir / "c/prog") << "a name with a slash is used as it is";
    EXPECT_EQ(FindExecutable(dir / "c/fehlt", suchpfad), "");
    // An empty name finds nothing, rather than matching a directory on the path.
    EXPECT_EQ(FindExecutable("", suchpfad), "");
}

// Waits until the child has ended, without collecting it.
bool WartenAufEnde(pid_t pid)
{
    // This polls for at most 1000 × 10 ms, about ten seconds. State 'Z' means ended but not yet
    // reaped, so TProcess can still collect the status itself.
    for (int i = 0; i < 1000; ++i) {
        if (hilfen::ProzessZustand(pid) == 'Z')
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

TEST(TProcess, StartetOhneZuWartenUndStopptDasKind)
{
    TProcess prozess;
    prozess.SetCommandLine("sleep 30");
    prozess.SetActive(true);
    const pid_t pid = prozess.ProcessID();
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(prozess.Running()) << "returns while the child runs";

    // A second activation while the child runs must keep the same pid.
    prozess.SetActive(true);
    EXPECT_EQ(prozess.ProcessID(), pid) << "a running child is not started twice";

    prozess.SetActive(false);
    EXPECT_FALSE(prozess.Running());
    // ProzessZustand gives 0 for a pid that no longer exists, which shows the child was reaped.
    EXPECT_EQ(hilfen::ProzessZustand(pid), 0) << "stopped and collected, no zombie";
    EXPECT_TRUE(WIFSIGNALED(prozess.ExitStatus()));
}

// Stopping sends SIGTERM; a child still there right after it gets SIGKILL.
// A child that takes SIGTERM's default ends by it (the kernel decides its
// end when the signal is sent); one that ignores it ends by SIGKILL. Each
// child is stopped once it says, by a marker file, that it is ready.
TEST(TProcess, AbbruchMitSigtermDannSigkill)
{
    struct Fall {
        const char* name;
        const char* vorher;  // shell commands before the child is ready
        int signal;          // the one that ends it
    };
    // The trap sets TERM to ignored, so only the second case needs the SIGKILL that follows.
    const Fall faelle[] = {
        {"EndetAufSigterm", "", SIGTERM},
        {"UebergehtSigterm", "trap \"\" TERM; ", SIGKILL},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        hilfen::TempVerzeichnis dir;
        const std::string bereit = dir / "bereit";
        TProcess prozess;
        // exec keeps an ignored signal ignored.
        prozess.SetCommandLine("sh -c '" + std::string(fall.vorher) + ": >" + bereit + "; exec sleep 30'");
        prozess.SetActive(true);
        for (int i = 0; i < 1000 && !hilfen::Existiert(bereit); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_TRUE(hilfen::Existiert(bereit)) << "the child did not get ready";
        const pid_t pid = prozess.ProcessID();

        prozess.SetActive(false);
        EXPECT_FALSE(prozess.Running());
        EXPECT_EQ(hilfen::ProzessZustand(pid), 0) << "collected, no zombie";
        ASSERT_TRUE(WIFSIGNALED(prozess.ExitStatus()));
        EXPECT_EQ(WTERMSIG(prozess.ExitStatus()), fall.signal);
    }
}

TEST(TProcess, BeendetesKindWirdBeimNaechstenFragenEingesammelt)
{
    TProcess prozess;
    prozess.SetCommandLine("sh -c 'exit 3'");
    prozess.SetActive(true);
    const pid_t pid = prozess.ProcessID();
    // The child must already be a zombie, so SetActive(false) meets an ended child rather than a
    // running one.
    ASSERT_TRUE(WartenAufEnde(pid)) << "an ended child waits to be collected";

    // Stopping an ended child sends no signal: it ended by itself.
    prozess.SetActive(false);
    EXPECT_EQ(hilfen::ProzessZustand(pid), 0);
    ASSERT_TRUE(WIFEXITED(prozess.ExitStatus()));
    // The exit code 3 from `exit 3` must come through unchanged in the collected status.
    EXPECT_EQ(WEXITSTATUS(prozess.ExitStatus()), 3);

    // And the next start starts a new child.
    prozess.SetCommandLine("sleep 30");
    prozess.SetActive(true);
    // A new pid proves a fresh fork, not a reuse of the ended child.
    EXPECT_NE(prozess.ProcessID(), pid);
    EXPECT_TRUE(prozess.Running());
    prozess.SetActive(false);
    EXPECT_TRUE(hilfen::Zombies().empty());
}

TEST(TProcess, FehlendesProgrammStartetNichts)
{
    TProcess prozess;
    prozess.SetCommandLine("gibt-es-nicht-xyz --hilfe");
    try {
        // The program is searched for before anything is forked, so the failure is an exception
        // and no pid is set.
        prozess.SetActive(true);
        FAIL() << "no error";
    } catch (const EProcess& e) {
        EXPECT_STREQ(e.what(), R"(Executable not found: "gibt-es-nicht-xyz")");
    }
    EXPECT_FALSE(prozess.Running());
    EXPECT_EQ(prozess.ProcessID(), 0);
}

TEST(TProcess, NichtAusfuehrbaresProgrammEndetMit127)
{
    hilfen::TempVerzeichnis dir;
    hilfen::Schreiben(dir / "xterm", "#!/bin/sh\necho nie\n");
    ::chmod((dir / "xterm").c_str(), 0644);
    TProcess prozess;
    prozess.SetCommandLine(dir / "xterm" + " -e x");
    ASSERT_NO_THROW(prozess.SetActive(true)) << "the file is there, so starting succeeds";
    ASSERT_TRUE(WartenAufEnde(prozess.ProcessID()));
    EXPECT_FALSE(prozess.Running());
    ASSERT_TRUE(WIFEXITED(prozess.ExitStatus()));
    // 127 is the status the child ends with when its exec fails.
    EXPECT_EQ(WEXITSTATUS(prozess.ExitStatus()), 127);
}

TEST(TProcess, KindErbtUmgebungUndVerzeichnis)
{
    hilfen::TempVerzeichnis dir;
    hilfen::Umgebung umgebung;
    umgebung.Setzen("SPURLIX_PROBE", "geerbt");
    const std::string alt = std::filesystem::current_path();
    // The child takes the working directory current at start, so it is changed only around
    // SetActive.
    std::filesystem::current_path(dir.Pfad());
    TProcess prozess;
    // The `x` delimiter is needed because the text contains `)"`, which would end a plain raw
    // string early.
    prozess.SetCommandLine(R"x(sh -c 'echo "$SPURLIX_PROBE $(pwd)" > probe.txt')x");
    prozess.SetActive(true);
    const pid_t pid = prozess.ProcessID();
    // The directory is restored before any ASSERT can return, so a failure never leaves the
    // process inside a temporary directory that is about to be removed.
    std::filesystem::current_path(alt);
    ASSERT_TRUE(WartenAufEnde(pid));
    EXPECT_EQ(hilfen::Lesen(dir / "probe.txt"), "geerbt " + dir.Pfad() + "\n");
    EXPECT_FALSE(prozess.Running());
}

TEST(TProcess, FreigabeLaesstDasKindWeiterlaufen)
{
    pid_t pid = 0;
    {
        TProcess prozess;
        prozess.SetCommandLine("sleep 30");
        prozess.SetActive(true);
        pid = prozess.ProcessID();
    }
    const char zustand = hilfen::ProzessZustand(pid);
    // 'S' (sleeping) and 'R' (running) both mean the child is still alive.
    EXPECT_TRUE(zustand == 'S' || zustand == 'R') << zustand;
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}

}  // namespace
