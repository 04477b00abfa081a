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
        // gtkmm marks the C++ wrapper of a widget as deleted on the
        // widget's own record even while GObject is finalizing it, after
        // the record was freed.
        "leak:Gtk::Object::disconnect_cpp_wrapper\n"
        // The GTK 2 file chooser saves its settings when it goes off the
        // screen and keeps a file name it built for that: once for every
        // folder dialog.
        "leak:Gtk::FileChooserDialog::~FileChooserDialog\n";
}
