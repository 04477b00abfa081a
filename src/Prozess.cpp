// SPDX-License-Identifier: GPL-2.0-or-later
// The child-process component: word splitting, program lookup, start and stop.
#include "Prozess.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

bool IstTrenner(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IstAnfuehrung(char c)
{
    return c == '"' || c == '\'';
}

bool DateiDa(const std::string& pfad)
{
    struct stat st {};
    return ::stat(pfad.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

// What the child of a vfork does: every signal back to its default
// disposition (an "ignore" would survive the exec; GTK ignores SIGPIPE,
// and every command in the terminal would inherit that), no signal held
// back, then the program. If it cannot be run, exit status 127.
//
// The dispositions are set through the kernel itself: the C library's
// sigaction leaves its own two signals (32 and 33) alone, and a parent that
// started us with glibc's posix_spawn (make does) left them ignored. The
// kernel's record `standard` is all zero, which is SIG_DFL, no flags and
// nothing masked, whatever the order of its fields on this machine.
//
// A function of its own, called with everything prepared: the child runs
// on the borrowed stack of its parent, so it must not write into the frame
// of the function that called vfork; its own frame lies below it.
[[noreturn, gnu::noinline]] void KindStarten(const char* programm, char* const* argv, const void* standard,
                                             const sigset_t* keine)
{
    for (int signal = 1; signal < NSIG; ++signal)
        ::syscall(SYS_rt_sigaction, signal, standard, nullptr, (NSIG - 1) / 8);  // fails for SIGKILL, SIGSTOP
    ::sigprocmask(SIG_SETMASK, keine, nullptr);
    ::execv(programm, argv);
    ::_exit(127);
}

// Runs `programm` with `argv` in a new child process; its id, or -1. A
// program that cannot be run ends the child with exit status 127.
//
// vfork, not fork: the child borrows this process until its exec, so no
// page tables are copied and the window's next steps take no copy-on-write
// faults; with a window's worth of memory fork made "Start Suche" ten times
// slower. Until the child has reset the dispositions, every signal is held
// back: a handler of this process must never run in the child, which
// shares its memory. A function of its own, so that no caller's variables
// live across the vfork.
[[gnu::noinline]] pid_t Abspalten(const char* programm, char* const* argv)
{
    static_assert(SIG_DFL == nullptr);
    const unsigned long standard[8] = {};  // more than any kernel's record
    sigset_t keine;
    ::sigemptyset(&keine);
    sigset_t alle;
    ::sigfillset(&alle);
    sigset_t vorher;
    ::pthread_sigmask(SIG_SETMASK, &alle, &vorher);

    const pid_t pid = ::vfork();
    if (pid == 0)
        KindStarten(programm, argv, standard, &keine);

    ::pthread_sigmask(SIG_SETMASK, &vorher, nullptr);
    return pid;
}

}  // namespace

std::vector<std::string> SplitCommandLine(std::string_view zeile)
{
    std::vector<std::string> woerter;
    std::size_t i = 0;
    while (i < zeile.size()) {
        if (IstTrenner(zeile[i])) {
            ++i;
            continue;
        }
        std::string wort;
        char offen = 0;  // the quote of the stretch we are in, if any
        for (; i < zeile.size(); ++i) {
            const char c = zeile[i];
            if (offen != 0) {
                if (c == offen)
                    offen = 0;
            } else if (IstAnfuehrung(c)) {
                offen = c;
            } else if (IstTrenner(c)) {
                break;
            }
            wort += c;
        }
        if (wort.size() >= 2 && IstAnfuehrung(wort.front()) && wort.back() == wort.front())
            wort = wort.substr(1, wort.size() - 2);
        if (!wort.empty())
            woerter.push_back(std::move(wort));
    }
    return woerter;
}

std::string FindExecutable(const std::string& programm, std::string_view suchpfad)
{
    if (programm.empty())
        return {};
    if (programm.find('/') != std::string::npos)
        return DateiDa(programm) ? programm : std::string();
    while (!suchpfad.empty()) {
        const std::size_t ende = suchpfad.find(':');
        const std::string_view verzeichnis = suchpfad.substr(0, ende);
        suchpfad.remove_prefix(ende == std::string_view::npos ? suchpfad.size() : ende + 1);
        if (verzeichnis.empty())
            continue;
        std::string kandidat(verzeichnis);
        if (kandidat.back() != '/')
            kandidat += '/';
        kandidat += programm;
        if (DateiDa(kandidat))
            return kandidat;
    }
    return {};
}

void TProcess::SetCommandLine(std::string_view zeile)
{
    if (zeile == commandLine_)
        return;
    commandLine_ = zeile;
    std::vector<std::string> woerter = SplitCommandLine(zeile);
    executable_ = woerter.empty() ? std::string() : woerter.front();
    parameters_.assign(woerter.size() > 1 ? woerter.begin() + 1 : woerter.end(), woerter.end());
}

void TProcess::SetActive(bool aktiv)
{
    if (aktiv)
        Starten();
    else
        Stoppen();
}

bool TProcess::Running()
{
    if (!running_)
        return false;
    int status = 0;
    pid_t r;
    do
        r = ::waitpid(pid_, &status, WNOHANG);
    while (r < 0 && errno == EINTR);
    if (r == 0)
        return true;
    // Ended and now collected; or, with ECHILD, collected by someone else.
    exitStatus_ = r == pid_ ? status : 0;
    running_ = false;
    return false;
}

void TProcess::Starten()
{
    if (Running())
        return;

    const char* suchpfad = std::getenv("PATH");
    const std::string programm = FindExecutable(executable_, suchpfad ? suchpfad : "");
    if (programm.empty())
        throw EProcess("Executable not found: \"" + executable_ + "\"");

    // Everything the child needs is prepared first: between vfork and exec
    // the child may do nothing else.
    std::vector<char*> argv;
    argv.reserve(parameters_.size() + 2);
    argv.push_back(executable_.data());
    for (std::string& parameter : parameters_)
        argv.push_back(parameter.data());
    argv.push_back(nullptr);

    const pid_t pid = Abspalten(programm.c_str(), argv.data());
    if (pid < 0)
        throw EProcess("Failed to Fork process");
    pid_ = pid;
    running_ = true;
}

void TProcess::Stoppen()
{
    if (!Running())
        return;
    if (::kill(pid_, SIGTERM) != 0)
        return;
    if (Running() && ::kill(pid_, SIGKILL) != 0)
        return;
    if (!running_)
        return;
    int status = 0;
    pid_t r;
    do
        r = ::waitpid(pid_, &status, 0);
    while (r < 0 && errno == EINTR);
    exitStatus_ = r == pid_ ? status : 0;
    running_ = false;
}
