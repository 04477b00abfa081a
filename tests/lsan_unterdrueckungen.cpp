// SPDX-License-Identifier: GPL-2.0-or-later
// What LeakSanitizer must not report: what the libraries under the window
// keep by design. Linked into the sanitizer builds of the program and the
// tests, so that no file has to be found at exit (a test may have hidden
// /tmp, and with it a checkout there).
extern "C" const char* __lsan_default_suppressions()
{
    return
        // fontconfig keeps its caches of font patterns, filled on first
        // use, for the whole run.
        "leak:libfontconfig.so\n"
        // The GTK 2 file chooser saves its settings when it goes off the
        // screen and keeps a file name it built for that: once for every
        // folder dialog, which the program ends in this function.
        "leak:OrdnerwahlSchliessen\n"
        // GTK 3 starts its accessibility bridge with the display and keeps
        // what the bridge set up, and its connection to the bus, for the
        // whole run.
        "leak:atk_bridge_adaptor_init\n"
        // GLib's table of quarks leaves its first block behind, made when
        // the library is loaded, once it grows past it: readers take no
        // lock. A run with more than 2048 quarks (all window tests of GTK 3
        // in one process) shows it. Nothing else is allocated by a
        // library's initialisation and then lost.
        "leak:_dl_init\n";
}
