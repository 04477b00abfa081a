// SPDX-License-Identifier: GPL-2.0-or-later
// The status line's messages, as the tests expect them byte for byte, and
// the texts of the message boxes.
#pragma once

#include <string>

namespace meldung {

inline const std::string Start = "Programm spurlix gestartet. Die Voreinstellungen sind optimal!";
inline const std::string Suche =
    "Suche gestartet. Gedrückte Maustaste im Terminal-Fenster hält Suche an! Click auf x im Terminal-Fenster "
    "beendet Suche!   Quappel";
inline const std::string SucheLaeuft = "Suche läuft noch! Neue Suche erst nach Ende / Abbruch möglich.";
inline const std::string Abbruch = "Ende / Abbruch angefordert.";

inline const std::string Suchdatei = "Suchdatei geändert.";
inline const std::string Suchpfad =
    "Suchpfad geändert. Präziser Suchpfad verkürzt Suchzeit! Achte auf Groß- und Kleinschreibung!";
inline const std::string Schreibung = "Einstellung für Unterschied Groß- und Kleinschreibung geändert.";
inline const std::string Rechte = "Einstellung für Ausgabe Rechte geändert.";
inline const std::string Administrator = "Einstellung für Suche mit administrativen Rechten geändert.";

inline const std::string Dokumente = "Suchpfad /home/user/Dokumente eingestellt. Präziser Suchpfad verkürzt Suchzeit!";
// The same with "%s" for the documents folder as its button names it.
inline const std::string DokumenteMit = "Suchpfad %s eingestellt. Präziser Suchpfad verkürzt Suchzeit!";
inline const std::string Home = "Suchpfad /home/user eingestellt. Beachte längere Laufzeit!";
inline const std::string System =
    "Suchpfad Gesamtes System eingestellt. Beachte längere Laufzeit! Beachte administrative Rechte!";
inline const std::string Dialog =
    "Suchpfad mit Dialog eingestellt. Beachte längere Laufzeit! Beachte administrative Rechte!";

// Every text of the status line.
inline const std::string* const Statustexte[] = {&Start,    &Suche,      &SucheLaeuft, &Abbruch,       &Suchdatei,
                                                 &Suchpfad, &Schreibung, &Rechte,      &Administrator, &DokumenteMit,
                                                 &Home,     &System,     &Dialog};

// The boxes.
inline const std::string Unvollstaendig = "Fehler: Eingaben unvollständig!";
inline const std::string KeinSkript =
    "Skript spurlix.sh kann nicht anlegen werden! Bitte Verzeichnisse und Rechte prüfen!";
// What the default error box adds to the error's own text.
inline const std::string FehlerboxZusatz =
    "\n\nPress OK to ignore and risk data corruption.\nPress Abort to kill the program.";

}  // namespace meldung
