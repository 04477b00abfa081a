// SPDX-License-Identifier: GPL-2.0-or-later
// Starts a program once and reports how long it took from exec until the X
// server mapped its top-level window, and its peak resident memory:
//   bench-startzeit [--erstes] RUHE_MS PROGRAM [ARGS...]
// prints "karte_ms=<exec to MapNotify> rss_kb=<peak resident set>".
// With --erstes the program starts as the first GTK 3 program on the
// display: GDK 3 keeps what it learnt about the display's OpenGL in the
// root window's property GDK_VISUALS, which is deleted before the start.
//
// The root window's SubstructureNotify events are selected before the
// program is started, so the map is seen when the server reports it; the
// wait for it blocks on the X connection. After the map the program gets
// RUHE_MS to draw its window, then it is ended and its rusage read.
#include "XEigenschaft.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Uhr = std::chrono::steady_clock;

int Fehler(const char* text)
{
    std::fprintf(stderr, "bench-startzeit: %s\n", text);
    return 1;
}

// Waits, blocking on the connection, for the next event or the deadline.
bool NaechstesEreignis(Display* anzeige, XEvent& ereignis, Uhr::time_point frist)
{
    while (XPending(anzeige) == 0) {
        const auto rest = std::chrono::duration_cast<std::chrono::milliseconds>(frist - Uhr::now()).count();
        if (rest <= 0)
            return false;
        pollfd verbindung{ConnectionNumber(anzeige), POLLIN, 0};
        if (::poll(&verbindung, 1, static_cast<int>(rest)) < 0 && errno != EINTR)
            return false;
    }
    XNextEvent(anzeige, &ereignis);
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    const bool erstes = argc > 1 && std::strcmp(argv[1], "--erstes") == 0;
    if (erstes) {
        --argc;
        ++argv;
    }
    if (argc < 3)
        return Fehler("usage: bench-startzeit [--erstes] RUHE_MS PROGRAM [ARGS...]");
    const int ruheMs = std::atoi(argv[1]);

    Display* anzeige = XOpenDisplay(nullptr);
    if (!anzeige)
        return Fehler("cannot open the X display");
    // Interned before the clock runs: Xlib keeps it, and reading the
    // property later costs no extra round trip.
    XInternAtom(anzeige, "_NET_WM_PID", False);
    XSelectInput(anzeige, DefaultRootWindow(anzeige), SubstructureNotifyMask);
    if (erstes)
        XDeleteProperty(anzeige, DefaultRootWindow(anzeige), XInternAtom(anzeige, "GDK_VISUALS", False));
    XSync(anzeige, False);

    const Uhr::time_point start = Uhr::now();
    const pid_t pid = ::fork();
    if (pid < 0)
        return Fehler("fork failed");
    if (pid == 0) {
        ::close(ConnectionNumber(anzeige));
        ::execvp(argv[2], argv + 2);
        ::_exit(127);
    }

    // The program's top-level: not override-redirect, and marked with its pid.
    double karteMs = -1;
    const Uhr::time_point frist = start + std::chrono::seconds(30);
    XEvent ereignis{};
    while (karteMs < 0 && NaechstesEreignis(anzeige, ereignis, frist)) {
        if (ereignis.type != MapNotify || ereignis.xmap.override_redirect)
            continue;
        const Uhr::time_point gesehen = Uhr::now();
        if (xeigenschaft::Pid(anzeige, ereignis.xmap.window) == pid)
            karteMs = std::chrono::duration<double, std::milli>(gesehen - start).count();
    }

    if (karteMs >= 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ruheMs));
    ::kill(pid, SIGTERM);
    int status = 0;
    rusage verbrauch{};
    while (::wait4(pid, &status, 0, &verbrauch) < 0 && errno == EINTR) {
    }
    XCloseDisplay(anzeige);
    if (karteMs < 0)
        return Fehler("the program mapped no window within 30 s");
    std::printf("karte_ms=%.2f rss_kb=%ld\n", karteMs, verbrauch.ru_maxrss);
    return 0;
}
