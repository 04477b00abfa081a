// The same empty 810 x 479 window through gtkmm, the C++ layer spurlix is
// built on: tells how much of the distance to the bare window is gtkmm's.
#include <gtkmm/main.h>
#include <gtkmm/window.h>

int main(int argc, char** argv)
{
    Gtk::Main toolkit(argc, argv);
    Gtk::Window fenster;
    fenster.set_title("leer");
    fenster.set_default_size(810, 479);
    Gtk::Main::run(fenster);
    return 0;
}
