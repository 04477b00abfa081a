// SPDX-License-Identifier: GPL-2.0-or-later
// The program as a user starts it: the real binary on the test display.
#include "Hilfen.h"
#include "Oberflaeche.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// Starts the program with the environment of this test plus `zusatz`,
// with the `argumente` after its name. Standard output and error go to the
// files `aus` and `fehler` when they are given.
pid_t Starten(const std::vector<std::string>& zusatz, const std::vector<std::string>& ohne = {},
              std::vector<std::string> argumente = {}, const std::string& aus = "", const std::string& fehler = "")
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
    std::vector<char*> argv = {programm};
    for (std::string& a : argumente)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t umleitung;
    ::posix_spawn_file_actions_init(&umleitung);
    if (!aus.empty())
        ::posix_spawn_file_actions_addopen(&umleitung, 1, aus.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (!fehler.empty())
        ::posix_spawn_file_actions_addopen(&umleitung, 2, fehler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    const int ergebnis = ::posix_spawn(&pid, programm, &umleitung, nullptr, argv.data(), envp.data());
    ::posix_spawn_file_actions_destroy(&umleitung);
    return ergebnis == 0 ? pid : 0;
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

// Waits for the window of the program `programm` and clicks "Start Suche"
// in it, which lies at 88, 400 on the panel, which lies at 18, 8. The
// window, or none.
std::vector<oberflaeche::XFenster> SucheStarten(pid_t programm)
{
    std::vector<oberflaeche::XFenster> fenster;
    if (oberflaeche::WartenBis([&] { return !(fenster = oberflaeche::FensterVonProzess(programm)).empty(); }))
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

    const std::vector<oberflaeche::XFenster> fenster = SucheStarten(programm);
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

    const std::vector<oberflaeche::XFenster> fenster = SucheStarten(programm);
    ASSERT_FALSE(fenster.empty()) << "the window did not appear";
    ASSERT_TRUE(terminal.WartenAufAusgabe());
    EXPECT_TRUE(oberflaeche::WartenBis([&] { return hilfen::ProzessZustand(terminal.Pid()) == 'Z'; }))
        << "the ended terminal waits for the program to collect it";

    oberflaeche::FensterSchliessen(fenster.front());
    const int status = Ende(programm);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// GDK 3 looks for OpenGL as it opens the display, when no GTK 3 program
// has done so on that display before, and loads the GL driver for it. The
// program starts without that probe unless the user set GDK_GL; the
// terminal, and with it the search, gets the environment as the user gave
// it. GTK 2 has no such probe.
TEST(Programm, OhneOpenGlUndOhneSpurImTerminal)
{
    BRAUCHT_PRIVATES_TMP();
    struct Fall {
        const char* name;
        const char* gdkGl;  // as the user set it; null: not set
        bool glGeladen;     // whether the program loads the GL library
    };
    const Fall faelle[] = {
        {"GdkGlUngesetzt", nullptr, false},
        // The user's own setting stays, even when it is the program's.
        {"GdkGlDisable", "disable", false},
        {"GdkGlLeer", "", oberflaeche::JeToolkit(false, true)},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        oberflaeche::OpenGlVergessen();
        hilfen::ErsatzTerminal terminal;
        terminal.Vorschalten();
        terminal.NichtAusfuehren();
        std::vector<std::string> zusatz = {"HOME=/home/nutzer"};
        if (fall.gdkGl)
            zusatz.push_back(std::string("GDK_GL=") + fall.gdkGl);
        const pid_t programm = Starten(zusatz, {"GDK_GL"});
        ASSERT_GT(programm, 0);

        const std::vector<oberflaeche::XFenster> fenster = SucheStarten(programm);
        ASSERT_FALSE(fenster.empty()) << "the window did not appear";
        const std::string karte = hilfen::Lesen("/proc/" + std::to_string(programm) + "/maps");
        EXPECT_EQ(karte.find("/libGLX") != std::string::npos, fall.glGeladen);
        ASSERT_TRUE(terminal.WartenAufAusgabe());
        std::vector<std::string> gdkGl;
        for (const std::string& eintrag : terminal.Umgebung())
            if (eintrag.rfind("GDK_GL=", 0) == 0)
                gdkGl.push_back(eintrag);
        EXPECT_EQ(gdkGl, fall.gdkGl ? std::vector<std::string>{std::string("GDK_GL=") + fall.gdkGl}
                                    : std::vector<std::string>{});

        oberflaeche::FensterSchliessen(fenster.front());
        const int status = Ende(programm);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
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

// --help and --version answer without a display and write no file; any
// other argument is ignored, so without a display the program ends as it
// does without arguments.
TEST(Programm, HilfeUndVersionOhneAnzeige)
{
    BRAUCHT_PRIVATES_TMP();
    const std::string version = "spurlix " SPURLIX_VERSION "\n";
    const std::string keineAnzeige = "spurlix: Keine grafische Anzeige gefunden";
    struct Fall {
        std::vector<std::string> argumente;
        std::string aus;  // where standard output goes; empty: a file of the test
        int status;
        std::string ausgabe;  // standard output; of the usage text its first line
        std::string fehler;   // the start of standard error
    };
    const Fall faelle[] = {
        {{"--version"}, "", 0, version, ""},
        {{"--help"}, "", 0, "Aufruf: spurlix [--help | --version]\n", ""},
        {{"datei", "--version", "--help"}, "", 0, version, ""},
        {{"--hilfe"}, "", 1, "", keineAnzeige},
        {{"-h", "-V", "--Version"}, "", 1, "", keineAnzeige},
        // An answer that cannot be written is no success.
        {{"--version"}, "/dev/full", 1, "", "spurlix: Die Ausgabe lässt sich nicht schreiben: "},
    };
    hilfen::TempVerzeichnis dir;
    for (const Fall& fall : faelle) {
        std::string aufruf;
        for (const std::string& a : fall.argumente)
            aufruf += " " + a;
        SCOPED_TRACE("spurlix" + aufruf);
        ::unlink("/tmp/spurlix.sh");
        const std::string aus = fall.aus.empty() ? dir / "aus" : fall.aus;
        const pid_t programm = Starten({}, {"DISPLAY"}, fall.argumente, aus, dir / "fehler");
        ASSERT_GT(programm, 0);
        const int status = Ende(programm);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), fall.status);
        const std::string ausgabe = fall.aus.empty() ? hilfen::Lesen(aus) : "";
        const std::string fehler = hilfen::Lesen(dir / "fehler");
        if (fall.ausgabe.rfind("Aufruf:", 0) == 0) {
            EXPECT_EQ(ausgabe.substr(0, fall.ausgabe.size()), fall.ausgabe);
            EXPECT_NE(ausgabe.find("\n  --version  "), std::string::npos) << ausgabe;
        } else {
            EXPECT_EQ(ausgabe, fall.ausgabe);
        }
        EXPECT_EQ(fehler.substr(0, fall.fehler.size()), fall.fehler);
        EXPECT_EQ(fehler.empty(), fall.fehler.empty()) << fehler;
        EXPECT_FALSE(hilfen::Existiert("/tmp/spurlix.sh"));
    }
}

}  // namespace
