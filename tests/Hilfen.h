// SPDX-License-Identifier: GPL-2.0-or-later
// Helpers shared by the tests: files, directories, a private /tmp and a
// stand-in terminal that records what it was given.
#pragma once

#include <sys/types.h>

#include <gtest/gtest.h>

#include <concepts>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The cases of a parameterised test are structs whose `name`, any text,
// names the test and is what gtest prints for a case. gtest finds this
// printer beside the cases, which each test file keeps in its unnamed
// namespace.
namespace {

template <class T>
    requires std::convertible_to<decltype(T::name), std::string_view>
void PrintTo(const T& fall, std::ostream* aus)
{
    *aus << fall.name;
}

}  // namespace

namespace hilfen {

// The name of a parameterised test from its case's name: what is not a
// letter or a digit becomes '_'.
std::string TestName(std::string_view name);
// For INSTANTIATE_TEST_SUITE_P.
inline constexpr auto NachName = [](const auto& info) { return TestName(info.param.name); };

// Whether two texts, of up to megabytes, are the same; where not, the
// message gives both sizes and the first offset at which they differ,
// with a few bytes of each from there.
testing::AssertionResult GleicherText(const std::string& ist, const std::string& soll);

// `text` as a POSIX regular expression that matches it literally, for
// the output that a death test expects.
std::string Woertlich(const std::string& text);

std::string Lesen(const std::string& pfad);
void Schreiben(const std::string& pfad, const std::string& inhalt);
bool Existiert(const std::string& pfad);
mode_t Modus(const std::string& pfad);  // permission bits

// Environment variables that a test sets or removes, each back as it was
// when the object ends: the tests of one program share one process.
class Umgebung {
public:
    Umgebung() = default;
    ~Umgebung();
    Umgebung(const Umgebung&) = delete;
    Umgebung& operator=(const Umgebung&) = delete;

    void Setzen(const char* name, const std::string& wert);
    void Loeschen(const char* name);

private:
    void Merken(const char* name);

    // Each variable's value before its first change here; none when unset.
    std::vector<std::pair<std::string, std::optional<std::string>>> vorher_;
};

// A fresh directory that is removed with everything in it at the end.
class TempVerzeichnis {
public:
    TempVerzeichnis();
    ~TempVerzeichnis();
    TempVerzeichnis(const TempVerzeichnis&) = delete;
    TempVerzeichnis& operator=(const TempVerzeichnis&) = delete;

    const std::string& Pfad() const { return pfad_; }
    std::string operator/(const std::string& name) const { return pfad_ + "/" + name; }

private:
    std::string pfad_;
};

// Moves this process into a mount namespace of its own with an empty
// tmpfs as /tmp, so that the fixed script path cannot clash with the
// user's /tmp or with other tests. Must run before any thread starts.
// Returns an empty text on success, else why it could not.
std::string PrivatesTmp();
// Mounts a fresh tmpfs with the mount `optionen` over /tmp (read-only if
// `nurLesen`), inside this process's private mount namespace. The paths
// in `behalten` that lie under /tmp stay reachable, as do the project's
// sources and build. Returns an empty text on success, else why not.
std::string NeuesTmp(const std::string& optionen, std::vector<std::string> behalten = {}, bool nurLesen = false);
// Writes into `pfad` until the file system is full.
void Fuellen(const std::string& pfad);
// Makes this process see a root directory without /tmp (a chroot of bind
// mounts of the real one). Returns an empty text on success.
std::string WurzelOhneTmp();
// Why the private /tmp is missing, or empty when it is in place.
const std::string& OhnePrivatesTmp();
// Skips the calling test when there is no private /tmp.
#define BRAUCHT_PRIVATES_TMP()                                                                          \
    do {                                                                                                \
        if (!hilfen::OhnePrivatesTmp().empty())                                                         \
            GTEST_SKIP() << "no private /tmp for the fixed script path: " << hilfen::OhnePrivatesTmp(); \
    } while (0)

// Puts a fresh, empty directory at `pfad` (absolute, below a directory
// other than /) in this process's private mount namespace: a tmpfs goes
// over its parent, with the parent's other entries bound back in. What
// lies at `pfad` outside the namespace stays untouched. Needs the private
// /tmp. Returns an empty text on success, else why it could not.
std::string PrivatesVerzeichnis(const std::string& pfad);

// Starts a virtual X server of this program's own, as display/anzeige.sh
// does for a shell, and points DISPLAY at it: each window test has its
// screen, pointer and keyboard focus to itself, so that tests run side by
// side. The server ends with this process. Call it before
// PrivatesTmp(): the server keeps its lock file in the real /tmp, where
// servers started at the same time see each other's. Returns an empty
// text on success, else why not.
std::string EigeneAnzeige();

// A process state letter from /proc ('Z' for a zombie), or 0 when the
// process is gone.
char ProzessZustand(pid_t pid);
// The children of this process that are zombies.
std::vector<pid_t> Zombies();
// Number of open file descriptors of this process.
int OffeneDeskriptoren();

// A stand-in for xterm in its own directory, to be put first on PATH
// until the stand-in ends. It
// writes its arguments one per line to <dir>/argumente, its environment
// to <dir>/umgebung, its process id to <dir>/pid, runs the program after
// -e and keeps its output in <dir>/ausgabe, and then, like xterm -hold,
// stays until it is stopped (unless <dir>/nicht-halten exists).
// <dir>/aufrufe counts its starts.
class ErsatzTerminal {
public:
    ErsatzTerminal();
    ~ErsatzTerminal();  // stops a stand-in that still holds its window

    const std::string& Verzeichnis() const { return dir_.Pfad(); }
    // Puts the stand-in first on PATH.
    void Vorschalten();
    void NichtHalten() const;
    // Records only, without running the script.
    void NichtAusfuehren() const;

    std::vector<std::string> Argumente() const;
    // NAME=value, one a line, as the stand-in found its environment.
    std::vector<std::string> Umgebung() const;
    std::string Ausgabe() const;
    int Aufrufe() const;
    pid_t Pid() const;
    // Waits until the stand-in has run the script (or gives up after 10 s).
    bool WartenAufAusgabe() const;

private:
    TempVerzeichnis dir_;
    hilfen::Umgebung umgebung_;
};

}  // namespace hilfen
