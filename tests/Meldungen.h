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
inline const std::string Home = "Suchpfad /home/user eingestellt. Beachte längere Laufzeit!";
inline const std::string System =
    "Suchpfad Gesamtes System eingestellt. Beachte längere Laufzeit! Beachte administrative Rechte!";
inline const std::string Dialog =
    "Suchpfad mit Dialog eingestellt. Beachte längere Laufzeit! Beachte administrative Rechte!";

// The boxes.
inline const std::string Unvollstaendig = "Fehler: Eingaben unvollständig!";
inline const std::string KeinSkript =
    "Skript spurlix.sh kann nicht anlegen werden! Bitte Verzeichnisse und Rechte prüfen!";
// What the default error box adds to the error's own text.
inline const std::string FehlerboxZusatz =
    "\n\nPress OK to ignore and risk data corruption.\nPress Abort to kill the program.";

// The same in English (po/en.po), for the tests in other languages.
namespace englisch {

inline const std::string Start = "spurlix started. The default settings are optimal!";
inline const std::string Suchpfad =
    "Search path changed. A precise search path shortens the search! Mind upper and lower case!";
inline const std::string Home = "Search path /home/user set. Mind the longer run time!";
// %s: the documents folder as its button names it.
inline const std::string Dokumente = "Search path %s set. A precise search path shortens the search!";
inline const std::string Unvollstaendig = "Error: input incomplete!";

}  // namespace englisch

}  // namespace meldung
