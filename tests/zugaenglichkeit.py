#!/usr/bin/python3
# SPDX-License-Identifier: GPL-2.0-or-later
# The window as a screen reader finds it: the real program on the test
# display with the toolkit's accessibility bridge (for GTK 2 the modules
# gail and atk-bridge, GTK 3 has it built in), read by an AT-SPI client
# (pyatspi) on a private session bus, in a private /tmp so that the
# program's script stays apart from the machine's.
#
#   zugaenglichkeit.py PROGRAM GTK_VERSION
#
# Needs DISPLAY and root (for the private /tmp); exits with 77, which
# ctest counts as skipped, when it cannot have the private /tmp.
import ctypes
import os
import subprocess
import sys
import tempfile
import time
import unittest
import xml.etree.ElementTree

UEBERSPRUNGEN = 77
INNEN = "--innen"

# The window's title as the layout gives it.
TITEL = xml.etree.ElementTree.parse(
    os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "resources", "spurlix.ui")).find(
    ".//object[@id='Formspurlix']/property[@name='title']").text
STARTMELDUNG = "Programm spurlix gestartet. Die Voreinstellungen sind optimal!"
KNOEPFE = ["Start Suche", "/home/user", "/home/user/Dokumente", "Ende / Abbruch", "Dialog Pfadsuche",
           "gesamtes System"]
KAESTCHEN = ["(-iname) unterscheide nicht zwischen Groß- und Kleinschreibung       ",
             "(-ls) gibt die Rechte vor jedem Treffer aus     ",
             "Suche mit administrativen Rechten     "]
# Each edit field with the text of its label and its text after start-up.
FELDER = {"Suchdatei:": "...", "Suchpfad:": "/home/nutzer/Dokumente/",
          "Befehl:": "find /home/nutzer/Dokumente/ -iname ... -ls "}


def privates_tmp():
    """Moves this process into a mount namespace with an empty /tmp; the
    program and this script stay reachable if they live under /tmp."""
    libc = ctypes.CDLL(None, use_errno=True)
    clone_newns, ms_rec, ms_private, ms_bind = 0x00020000, 0x4000, 0x40000, 0x1000
    if libc.unshare(clone_newns) != 0:
        raise OSError(ctypes.get_errno(), "unshare")
    if libc.mount(None, b"/", None, ms_rec | ms_private, None) != 0:
        raise OSError(ctypes.get_errno(), "mount --make-rprivate /")
    # Opened in the new namespace: a bind mount takes no source from the old.
    altes_tmp = os.open("/tmp", os.O_PATH | os.O_DIRECTORY)
    if libc.mount(b"spurlix-test", b"/tmp", b"tmpfs", 0, b"mode=1777,size=64m") != 0:
        raise OSError(ctypes.get_errno(), "mount tmpfs /tmp")
    for pfad in (os.path.realpath(sys.argv[1]), os.path.realpath(__file__)):
        if pfad.startswith("/tmp/"):
            oben = pfad.split("/")[2]
            if not os.path.exists("/tmp/" + oben):
                os.mkdir("/tmp/" + oben)
                quelle = "/proc/self/fd/%d/%s" % (altes_tmp, oben)
                if libc.mount(quelle.encode(), ("/tmp/" + oben).encode(), None, ms_bind | ms_rec, None) != 0:
                    raise OSError(ctypes.get_errno(), "bind /tmp/" + oben)
    os.close(altes_tmp)


def barrierefreiheitsbus():
    """The address of the accessibility bus that belongs to this session."""
    from gi.repository import Gio, GLib
    sitzung = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    antwort = sitzung.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, -1, None)
    return antwort.unpack()[0]


def warten_bis(bedingung, sekunden=30):
    """Handles the client's events until `bedingung` holds."""
    from gi.repository import GLib
    ende = time.monotonic() + sekunden
    while time.monotonic() < ende:
        wert = bedingung()
        if wert:
            return wert
        while GLib.MainContext.default().iteration(False):
            pass
        time.sleep(0.05)
    return bedingung()


class Bildschirmleser(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        import pyatspi
        cls.pyatspi = pyatspi
        umgebung = dict(os.environ, HOME="/home/nutzer")
        umgebung.pop("NO_AT_BRIDGE", None)
        if sys.argv[2] == "2":
            umgebung["GTK_MODULES"] = "gail:atk-bridge"
        cls.programm = subprocess.Popen([sys.argv[1]], env=umgebung)

        def fenster():
            if cls.programm.poll() is not None:
                return "beendet"
            for anwendung in pyatspi.Registry.getDesktop(0):
                if anwendung is not None and anwendung.name == "spurlix" and anwendung.childCount:
                    return anwendung[0]
            return None
        cls.fenster = warten_bis(fenster)
        if cls.fenster is None or cls.fenster == "beendet":
            cls.tearDownClass()
            raise AssertionError("the program's window did not reach the accessibility bus (exit status %s)"
                                 % cls.programm.returncode)
        # There is no window manager on the test display to give the new
        # window the keyboard focus, as a desktop would.
        try:
            # Any window of the program's process ("." matches every name).
            subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(cls.programm.pid), ".",
                            "windowfocus", "--sync"], check=True, timeout=30)
        except (subprocess.SubprocessError, OSError):
            cls.tearDownClass()
            raise

    @classmethod
    def tearDownClass(cls):
        cls.programm.terminate()
        cls.programm.wait()

    def alle(self, rolle):
        """Every object of the window with this role, in tree order; the
        status bar's inside is its own."""
        gefunden = []

        def durch(objekt):
            if objekt.getRole() == rolle:
                gefunden.append(objekt)
            if objekt.getRole() != self.pyatspi.ROLE_STATUS_BAR:
                for kind in objekt:
                    durch(kind)
        durch(self.fenster)
        return gefunden

    def text(self, objekt):
        inhalt = objekt.queryText()
        return inhalt.getText(0, inhalt.characterCount)

    def zustand(self, objekt, zustand):
        return objekt.getState().contains(zustand)

    def test_jedes_steuerelement_mit_seiner_beschriftung(self):
        p = self.pyatspi
        self.assertEqual(self.fenster.getRole(), p.ROLE_FRAME)
        self.assertEqual(self.fenster.name, TITEL)
        knoepfe = self.alle(p.ROLE_PUSH_BUTTON)
        self.assertCountEqual([k.name for k in knoepfe], KNOEPFE)
        for knopf in knoepfe:
            self.assertEqual(self.zustand(knopf, p.STATE_SENSITIVE), knopf.name != "Ende / Abbruch", knopf.name)
        self.assertTrue(self.zustand(knoepfe[[k.name for k in knoepfe].index("Start Suche")], p.STATE_FOCUSED))

        kaestchen = self.alle(p.ROLE_CHECK_BOX)
        self.assertCountEqual([k.name for k in kaestchen], KAESTCHEN)
        for k in kaestchen:
            self.assertEqual(self.zustand(k, p.STATE_CHECKED), not k.name.startswith("Suche"), k.name)
        self.assertCountEqual([label.name for label in self.alle(p.ROLE_LABEL)], list(FELDER))

    def test_felder_tragen_den_text_ihrer_beschriftung(self):
        p = self.pyatspi
        felder = [t for t in self.alle(p.ROLE_TEXT) if self.zustand(t, p.STATE_EDITABLE)]
        self.assertCountEqual([f.name for f in felder], list(FELDER))
        for feld in felder:
            self.assertEqual(self.text(feld), FELDER[feld.name])
            beschriftet = [r for r in feld.getRelationSet() if r.getRelationType() == p.RELATION_LABELLED_BY]
            self.assertEqual(len(beschriftet), 1, feld.name)
            label = beschriftet[0].getTarget(0)
            self.assertEqual(label.getRole(), p.ROLE_LABEL)
            self.assertEqual(label.name, feld.name)
            fuer = [r.getTarget(0) for r in label.getRelationSet() if r.getRelationType() == p.RELATION_LABEL_FOR]
            self.assertEqual(fuer, [feld])

    def test_anleitung_ist_lesbarer_text(self):
        p = self.pyatspi
        anleitungen = [t for t in self.alle(p.ROLE_TEXT) if not self.zustand(t, p.STATE_EDITABLE)]
        self.assertEqual(len(anleitungen), 1)
        zeilen = self.text(anleitungen[0]).split("\n")
        self.assertEqual(len(zeilen), 21)
        self.assertEqual(zeilen[0], " Das Programm ist eine stark vereinfachte GUI")
        self.assertEqual(zeilen[15], '              "home" sind administrative Rechte günstig.')
        self.assertTrue(self.zustand(anleitungen[0], p.STATE_FOCUSABLE))

    def test_statuszeile_meldet_jede_neue_meldung(self):
        p = self.pyatspi
        (statuszeile,) = self.alle(p.ROLE_STATUS_BAR)
        self.assertEqual(statuszeile.name, STARTMELDUNG)
        gemeldet = []

        def melden(ereignis):
            if ereignis.source == statuszeile:
                gemeldet.append(ereignis.source.name)
        p.Registry.registerEventListener(melden, "object:property-change:accessible-name")
        try:
            (admin,) = [k for k in self.alle(p.ROLE_CHECK_BOX) if k.name.startswith("Suche")]
            aktionen = admin.queryAction()
            aktion = [i for i in range(aktionen.nActions) if aktionen.getName(i) == "click"]
            self.assertTrue(aktion, "the check box can be clicked by assistive technology")
            aktionen.doAction(aktion[0])
            neu = "Einstellung für Suche mit administrativen Rechten geändert."
            self.assertTrue(warten_bis(lambda: neu in gemeldet), gemeldet)
            self.assertEqual(statuszeile.name, neu)
            # Back as it was, for the other tests.
            aktionen.doAction(aktion[0])
            self.assertTrue(warten_bis(lambda: not self.zustand(admin, p.STATE_CHECKED)))
        finally:
            p.Registry.deregisterEventListener(melden, "object:property-change:accessible-name")


def main():
    if len(sys.argv) < 3 or sys.argv[2] not in ("2", "3"):
        print("usage: zugaenglichkeit.py PROGRAM GTK_VERSION", file=sys.stderr)
        return 2
    if INNEN not in sys.argv:
        if os.geteuid() != 0:
            print("skipped: a private /tmp for the program's script needs root", file=sys.stderr)
            return UEBERSPRUNGEN
        # A connection of our own for the whole test: the X server resets
        # whenever its last client leaves, and a client that connects just
        # then (the program, while the accessibility services come and go)
        # is turned away.
        anzeige = ctypes.CDLL("libX11.so.6")
        anzeige.XOpenDisplay.restype = ctypes.c_void_p
        if not anzeige.XOpenDisplay(None):
            print("cannot open the X display %s" % os.environ.get("DISPLAY"), file=sys.stderr)
            return 1
        privates_tmp()
        laufzeit = tempfile.mkdtemp(prefix="laufzeit-")
        umgebung = dict(os.environ, XDG_RUNTIME_DIR=laufzeit)
        umgebung.pop("AT_SPI_BUS_ADDRESS", None)
        return subprocess.call(["dbus-run-session", "--", sys.executable, os.path.realpath(__file__),
                                sys.argv[1], sys.argv[2], INNEN], env=umgebung)
    # Program and client meet on this session's accessibility bus, whatever
    # an earlier session left on the display.
    os.environ["AT_SPI_BUS_ADDRESS"] = barrierefreiheitsbus()
    sys.argv = sys.argv[:3]
    return 0 if unittest.main(argv=sys.argv[:1], exit=False).result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
