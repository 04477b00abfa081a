// SPDX-License-Identifier: GPL-2.0-or-later
// A window's numeric properties as the X server keeps them, read the one
// way for the tests, the screenshot tool and the benchmark.
#pragma once

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <vector>

namespace xeigenschaft {

// The first `hoechstens` values of the CARDINAL property `name` of
// `fenster`; empty where it has none.
inline std::vector<unsigned long> Zahlen(Display* anzeige, Window fenster, const char* name, long hoechstens)
{
    Atom typ = 0;
    int format = 0;
    unsigned long anzahl = 0;
    unsigned long rest = 0;
    unsigned char* daten = nullptr;
    std::vector<unsigned long> werte;
    if (XGetWindowProperty(anzeige, fenster, XInternAtom(anzeige, name, False), 0, hoechstens, False, XA_CARDINAL, &typ,
                           &format, &anzahl, &rest, &daten) == Success &&
        daten && format == 32) {
        // Xlib hands 32-bit values over as longs.
        const auto* zahlen = reinterpret_cast<const unsigned long*>(daten);
        werte.assign(zahlen, zahlen + anzahl);
    }
    if (daten)
        XFree(daten);
    return werte;
}

// The process that shows `fenster`, as its _NET_WM_PID says; 0 if unknown.
inline long Pid(Display* anzeige, Window fenster)
{
    const std::vector<unsigned long> pid = Zahlen(anzeige, fenster, "_NET_WM_PID", 1);
    return pid.size() == 1 ? static_cast<long>(pid[0]) : 0;
}

}  // namespace xeigenschaft
