// The program as a user starts it: the real binary on the test display.
#include "Hilfen.h"
#include "Oberflaeche.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

const std::string Titel = "spurlix   (V. 0.5)";

// Starts the program with the environment of this test plus `zusatz`.
pid_t Starten(const std::vector<std::string>& zusatz, const std::vector<std::string>& ohne = {})
{
    std::vector<std::string> umgebung;
    for (char** eintrag = environ; *eintrag; ++eintrag) {
        const std::string e = *eintrag;
        bool weg = false;
        for (const std::string& name : ohne)
            weg = weg || e.rfind(name + "=", 0) == 0;
        if (!weg)
            umgebung.push_back(e);
    }
    umgebung.insert(umgebung.end(), zusatz.begin(), zusatz.end());
    std::vector<char*> envp;
    for (std::string& e : umgebung)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    char programm[] = SPURLIX_PROGRAMM;
    char* argv[] = {programm, nullptr};
    pid_t pid = 0;
    if (::posix_spawn(&pid, programm, nullptr, nullptr, argv, envp.data()) != 0)
        return 0;
    return pid;
}

int Ende(pid_t pid)
{
    int status = 0;
    for (int i = 0; i < 2000; ++i) {
        if (::waitpid(pid, &status, WNOHANG) == pid)
            return status;
        oberflaeche::WartenBis([] { return false; }, 10);
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    return status;
}

// Waits for the program's window and clicks "Start Suche" in it, which
// lies at 88, 400 on the panel, which lies at 18, 8. The window, or none.
std::vector<oberflaeche::XFenster> SucheStarten()
{
    std::vector<oberflaeche::XFenster> fenster;
    if (oberflaeche::WartenBis([&] { return !(fenster = oberflaeche::FensterMitNamen(Titel)).empty(); }))
        oberflaeche::KlickenIn(fenster.front(), 18 + 88 + 40, 8 + 400 + 12);
    return fenster;
}

TEST(Programm, SchliessenEndetMitNullUndLaesstDasTerminalOffen)
{
    BRAUCHT_PRIVATES_TMP();
    hilfen::ErsatzTerminal terminal;
    terminal.Vorschalten();
    const pid_t programm = Starten({"HOME=/home/nutzer"});
    ASSERT_GT(programm, 0);

    const std::vector<oberflaeche::XFenster> fenster = SucheStarten();
    ASSERT_FALSE(fenster.empty()) << "the window did not appear";
    ASSERT_TRUE(terminal.WartenAufAusgabe());
    EXPECT_NE(hilfen::Lesen("/tmp/spurlix.sh").find("\nfind /home/nutzer/Dokumente/ -iname ... -ls \n"),
              std::string::npos);

    oberflaeche::FensterSchliessen(fenster.front());
    const int status = Ende(programm);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const char zustand = hilfen::ProzessZustand(terminal.Pid());
    EXPECT_TRUE(zustand != 0 && zustand != 'Z') << "the terminal lives on by itself";
}

// Started with SIGCHLD ignored, which the exec keeps: the kernel would reap
// the terminal the moment it ends, behind the program's back.
TEST(Programm, GeerbtesIgnorierenVonSigchldGiltNicht)
{
    BRAUCHT_PRIVATES_TMP();
    hilfen::ErsatzTerminal terminal;
    terminal.Vorschalten();
    terminal.NichtHalten();
    struct sigaction ignorieren {};
    ignorieren.sa_handler = SIG_IGN;
    struct sigaction vorher {};
    ::sigaction(SIGCHLD, &ignorieren, &vorher);
    const pid_t programm = Starten({"HOME=/home/nutzer"});
    ::sigaction(SIGCHLD, &vorher, nullptr);
    ASSERT_GT(programm, 0);

    const std::vector<oberflaeche::XFenster> fenster = SucheStarten();
    ASSERT_FALSE(fenster.empty()) << "the window did not appear";
    ASSERT_TRUE(terminal.WartenAufAusgabe());
    EXPECT_TRUE(oberflaeche::WartenBis([&] { return hilfen::ProzessZustand(terminal.Pid()) == 'Z'; }))
        << "the ended terminal waits for the program to collect it";

    oberflaeche::FensterSchliessen(fenster.front());
    const int status = Ende(programm);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(Programm, OhneAnzeigeSagtEsWasFehlt)
{
    BRAUCHT_PRIVATES_TMP();
    ::unlink("/tmp/spurlix.sh");
    const pid_t programm = Starten({}, {"DISPLAY"});
    ASSERT_GT(programm, 0);
    const int status = Ende(programm);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_FALSE(hilfen::Existiert("/tmp/spurlix.sh")) << "nothing is written without a window";
}

}  // namespace
