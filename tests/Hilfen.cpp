// SPDX-License-Identifier: GPL-2.0-or-later
// Test helpers: files, a private /tmp, an X server of the tests' own, the stand-in terminal.
#include "Hilfen.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <sched.h>
#include <sstream>
#include <stdexcept>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace hilfen {

// Each byte that is not an ASCII letter or digit becomes '_', so "a-b c" gives "a_b_c" and a
// two-byte UTF-8 letter gives "__". The cast to unsigned char keeps std::isalnum defined for bytes
// above 127.
std::string TestName(std::string_view name)
{
    std::string test;
    for (const char c : name)
        test += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return test;
}

std::string Woertlich(const std::string& text)
{
    std::string muster;
    for (const char c : text) {
        // These are the characters with a special meaning in a POSIX extended regular expression,
        // and each one is escaped with a backslash. For example, "a.b" becomes "a\.b".
        if (std::string_view("\\^$.|?*+()[]{}").find(c) != std::string_view::npos)
            muster += '\\';
        muster += c;
    }
    return muster;
}

testing::AssertionResult GleicherText(const std::string& ist, const std::string& soll)
{
    if (ist == soll)
        return testing::AssertionSuccess();
    // The four-iterator form stops at the end of the shorter text. For "abc" against "abcd" the
    // offset is 3, and the excerpts are "" and "d", because substr at the size of a text yields an
    // empty text.
    const auto [a, b] = std::mismatch(ist.begin(), ist.end(), soll.begin(), soll.end());
    const std::size_t stelle = a - ist.begin();
    // Shows at most 16 bytes from the first difference, printed with gtest's escaping so that
    // control bytes stay visible.
    auto ausschnitt = [&](const std::string& text) { return testing::PrintToString(text.substr(stelle, 16)); };
    return testing::AssertionFailure() << ist.size() << " bytes instead of " << soll.size()
                                       << "; the first difference at offset " << stelle << ": " << ausschnitt(ist)
                                       << " instead of " << ausschnitt(soll);
}

std::string Lesen(const std::string& pfad)
{
    // A missing or unreadable file yields an empty text, not an error. Pid, Aufrufe and
    // ProzessZustand take that empty text to mean nothing there yet.
    std::ifstream datei(pfad, std::ios::binary);
    std::ostringstream inhalt;
    inhalt << datei.rdbuf();
    return inhalt.str();
}

void Schreiben(const std::string& pfad, const std::string& inhalt)
{
    std::ofstream datei(pfad, std::ios::binary | std::ios::trunc);
    datei << inhalt;
    // Checked after the write, so a file that could not be opened throws as well as one that could
    // not be written.
    if (!datei)
        throw std::runtime_error("cannot write " + pfad);
}

bool Existiert(const std::string& pfad)
{
    struct stat st {};
    // lstat does not follow a symbolic link, so a dangling link still counts as existing.
    return ::lstat(pfad.c_str(), &st) == 0;
}

mode_t Modus(const std::string& pfad)
{
    struct stat st {};
    // Returns 0 for a missing path. The mask keeps the permission bits with setuid, setgid and
    // sticky, and drops the file type.
    if (::lstat(pfad.c_str(), &st) != 0)
        return 0;
    return st.st_mode & 07777;
}

Umgebung::~Umgebung()
{
    // Latest first: a variable changed twice ends as it was at the start.
    for (auto eintrag = vorher_.rbegin(); eintrag != vorher_.rend(); ++eintrag) {
        // An empty optional means the variable was unset before the first change, so it is removed
        // again.
        if (eintrag->second)
            ::setenv(eintrag->first.c_str(), eintrag->second->c_str(), 1);
        else
            ::unsetenv(eintrag->first.c_str());
    }
}

void Umgebung::Merken(const char* name)
{
    // Every call is recorded, including a second change of the same variable. Restoring in reverse
    // then ends with the value from the first record.
    const char* wert = std::getenv(name);
    vorher_.emplace_back(name, wert ? std::optional<std::string>(wert) : std::nullopt);
}

void Umgebung::Setzen(const char* name, const std::string& wert)
{
    // The old value is recorded before setenv replaces it.
    Merken(name);
    ::setenv(name, wert.c_str(), 1);
}

void Umgebung::Loeschen(const char* name)
{
    Merken(name);
    ::unsetenv(name);
}

TempVerzeichnis::TempVerzeichnis()
{
    // mkdtemp rewrites the X's in place, so the pattern must be a writable array; the directory is
    // created with mode 0700.
    char muster[] = "/tmp/spurlix-test-XXXXXX";
    if (!::mkdtemp(muster))
        throw std::runtime_error(std::string("mkdtemp: ") + std::strerror(errno));
    pfad_ = muster;
}

TempVerzeichnis::~TempVerzeichnis()
{
    // The error_code overload keeps the destructor from throwing when removal fails.
    std::error_code fehler;
    std::filesystem::remove_all(pfad_, fehler);
}

namespace {

std::string& Grund()
{
    // The text starts as "not set up", so OhnePrivatesTmp reports a missing private /tmp until
    // PrivatesTmp has stored an empty text.
    static std::string grund = "not set up";
    return grund;
}

// Reads errno, so it must be called directly after the failing call, before anything else can
// change errno.
std::string Systemfehler(const char* was)
{
    return std::string(was) + ": " + std::strerror(errno);
}

}  // namespace

std::string NeuesTmp(const std::string& optionen, std::vector<std::string> behalten, bool nurLesen)
{
    // The project's sources and build are always kept, in addition to the caller's paths.
    behalten.push_back(SPURLIX_QUELLEN);
    behalten.push_back(SPURLIX_BAU);
    // Opened before the tmpfs covers /tmp, so the old contents stay reachable through
    // /proc/self/fd; O_PATH is enough for that.
    const int altesTmp = ::open("/tmp", O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (altesTmp < 0)
        return Systemfehler("open /tmp");
    std::string fehler;
    if (::mount("spurlix-test", "/tmp", "tmpfs", MS_NOSUID | MS_NODEV, optionen.c_str()) != 0)
        fehler = Systemfehler("mount tmpfs /tmp");
    // What must stay reachable is bound in again by its top directory.
    for (const std::string& pfad : behalten) {
        // Paths outside /tmp are not hidden by the mount and are skipped, and after the first
        // failure no more binds are tried.
        if (!fehler.empty() || pfad.rfind("/tmp/", 0) != 0)
            continue;
        // Takes the first component below /tmp: "/tmp/bau/x" gives find = 9 and "bau". "/tmp/abc"
        // has no further slash, so npos - 5 takes the rest, "abc".
        const std::string oben = pfad.substr(5, pfad.find('/', 5) - 5);
        const std::string ziel = "/tmp/" + oben;
        const std::string quelle = "/proc/self/fd/" + std::to_string(altesTmp) + "/" + oben;
        // Two kept paths under the same top directory are bound only once, because the second
        // finds the target already there.
        if (!Existiert(ziel) && (::mkdir(ziel.c_str(), 0755) != 0 ||
                                 ::mount(quelle.c_str(), ziel.c_str(), nullptr, MS_BIND | MS_REC, nullptr) != 0))
            fehler = Systemfehler(("bind " + ziel).c_str());
    }
    // The read-only remount comes after the binds, since creating their mount points needs a
    // writable tmpfs.
    if (fehler.empty() && nurLesen &&
        ::mount(nullptr, "/tmp", nullptr, MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) != 0)
        fehler = Systemfehler("remount /tmp read-only");
    ::close(altesTmp);
    return fehler;
}

std::string PrivatesTmp()
{
    auto& grund = Grund();
    // Each return also stores its text in Grund(), so OhnePrivatesTmp and BRAUCHT_PRIVATES_TMP see
    // the reason later.
    if (::geteuid() != 0)
        return grund = "needs root to mount a tmpfs of its own (run `make test` as root, as CI does)";
    if (::unshare(CLONE_NEWNS) != 0)
        return grund = Systemfehler("unshare");
    // Making every mount private keeps the new tmpfs from spreading into the host's namespace
    // through shared mount propagation.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return grund = Systemfehler("mount --make-rprivate /");
    // Mode 1777 matches an ordinary /tmp. An empty result from NeuesTmp marks success in Grund().
    return grund = NeuesTmp("mode=1777,size=256m");
}

void Fuellen(const std::string& pfad)
{
    // If open fails, fd < 0 skips both loops.
    const int fd = ::open(pfad.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const std::string block(4096, 'x');
    // Writes whole pages until write returns 0 or fails, for example with ENOSPC.
    while (fd >= 0 && ::write(fd, block.data(), block.size()) > 0) {
    }
    // The last, partly written page is full as well once single bytes fail.
    while (fd >= 0 && ::write(fd, "x", 1) > 0) {
    }
    ::close(fd);
}

std::string WurzelOhneTmp()
{
    // The new root is created under the private /tmp, and mkdir fails if it already exists.
    const std::string wurzel = "/tmp/wurzel-ohne-tmp";
    if (::mkdir(wurzel.c_str(), 0755) != 0 || ::mount("wurzel", wurzel.c_str(), "tmpfs", 0, "mode=755") != 0)
        return Systemfehler("mount the new root");
    for (const auto& eintrag : std::filesystem::directory_iterator("/")) {
        const std::string name = eintrag.path().filename();
        // is_directory follows symbolic links, so links are excluded here explicitly and recreated
        // in the second pass instead of being bound.
        if (name == "tmp" || !eintrag.is_directory() || eintrag.is_symlink())
            continue;
        const std::string ziel = wurzel + "/" + name;
        if (::mkdir(ziel.c_str(), 0755) != 0 ||
            ::mount(eintrag.path().c_str(), ziel.c_str(), nullptr, MS_BIND | MS_REC, nullptr) != 0)
            return Systemfehler(("bind /" + name).c_str());
    }
    // The return value of symlink is not checked in this pass.
    for (const auto& eintrag : std::filesystem::directory_iterator("/"))
        if (eintrag.is_symlink()) {  // /lib -> usr/lib and the like
            // The link target is copied as it stands, so a relative target such as usr/lib
            // resolves inside the new root.
            const std::string ziel = std::filesystem::read_symlink(eintrag.path());
            ::symlink(ziel.c_str(), (wurzel + "/" + eintrag.path().filename().string()).c_str());
        }
    // chdir after chroot, so the working directory does not stay outside the new root.
    if (::chroot(wurzel.c_str()) != 0 || ::chdir("/") != 0)
        return Systemfehler("chroot");
    return {};
}

const std::string& OhnePrivatesTmp()
{
    return Grund();
}

std::string PrivatesVerzeichnis(const std::string& pfad)
{
    // Needs the private namespace from PrivatesTmp; otherwise this tmpfs would cover the parent
    // directory of the whole system.
    if (!OhnePrivatesTmp().empty())
        return "no mount namespace of its own: " + OhnePrivatesTmp();
    const std::string eltern = std::filesystem::path(pfad).parent_path();
    // For "/opt/x" the parent is "/opt". "/x" is refused because its parent is "/", and a relative
    // path is refused as well.
    if (pfad.empty() || pfad.front() != '/' || eltern == "/" || eltern.empty())
        return "no parent directory to cover for " + pfad;

    // Opened before the tmpfs covers it, as in NeuesTmp, so the old entries stay reachable through
    // /proc/self/fd.
    const int altesEltern = ::open(eltern.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (altesEltern < 0)
        return Systemfehler(("open " + eltern).c_str());
    std::vector<std::filesystem::directory_entry> eintraege;
    std::error_code fehler;
    // `pfad` itself is left out, because an empty directory is made there at the end.
    for (const auto& eintrag : std::filesystem::directory_iterator(eltern, fehler))
        if (eintrag.path() != pfad)
            eintraege.push_back(eintrag);
    std::string grund;
    if (fehler)
        grund = "list " + eltern + ": " + fehler.message();
    else if (::mount("spurlix-test", eltern.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "mode=755,size=64m") != 0)
        grund = Systemfehler(("mount tmpfs " + eltern).c_str());
    // What was there stays reachable: a checkout under the parent, say.
    for (const auto& eintrag : eintraege) {
        if (!grund.empty())
            break;
        const std::string name = eintrag.path().filename();
        const std::string ziel = eltern + "/" + name;
        const std::string quelle = "/proc/self/fd/" + std::to_string(altesEltern) + "/" + name;
        // Symbolic links are copied as links rather than bound.
        if (eintrag.is_symlink()) {
            std::filesystem::copy_symlink(quelle, ziel, fehler);
            if (fehler)
                grund = "copy link " + ziel + ": " + fehler.message();
            continue;
        }
        // A bind mount needs something of the same kind to cover.
        const bool stelle = eintrag.is_directory()
                                ? ::mkdir(ziel.c_str(), 0755) == 0
                                : ::close(::open(ziel.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644)) == 0;
        // Any failure, whether creating the mount point or binding, sets the reason and ends the
        // loop on its next turn.
        if (!stelle || ::mount(quelle.c_str(), ziel.c_str(), nullptr, MS_BIND | MS_REC, nullptr) != 0)
            grund = Systemfehler(("bind " + ziel).c_str());
    }
    ::close(altesEltern);
    // The empty directory at `pfad` is created only after all of the parent's other entries are
    // back in place.
    if (grund.empty() && ::mkdir(pfad.c_str(), 0755) != 0)
        grund = Systemfehler(("mkdir " + pfad).c_str());
    return grund;
}

std::string EigeneAnzeige()
{
    char protokoll[] = "/tmp/spurlix-xvfb-XXXXXX";
    // The log file lies in the real /tmp, because this runs before PrivatesTmp. O_CLOEXEC keeps
    // these descriptors out of other programs this process starts.
    const int log = ::mkostemp(protokoll, O_CLOEXEC);
    int kanal[2];
    if (log < 0 || ::pipe2(kanal, O_CLOEXEC) != 0)
        return Systemfehler("Xvfb's log and pipe");
    const pid_t eltern = ::getpid();
    const pid_t xvfb = ::fork();
    if (xvfb == 0) {
        // It ends with the test program, however that ends.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        // If the parent died between fork and prctl, the death signal would never arrive; a
        // changed parent id shows that case.
        if (::getppid() != eltern)
            ::_exit(1);
        // dup2 clears close-on-exec on the new descriptors, so Xvfb gets /dev/null on 0 and 1, the
        // log on 2, and the pipe's write end on 3 for -displayfd 3.
        const int nichts = ::open("/dev/null", O_RDWR);
        ::dup2(nichts, 0);
        ::dup2(nichts, 1);
        ::dup2(log, 2);
        ::dup2(kanal[1], 3);
        // 96 dpi, so that sizes measured in the window do not depend on
        // the machine; no reset when the last client leaves.
        ::execlp("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", "1280x1024x24", "-dpi", "96", "-nolisten", "tcp",
                 "-noreset", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(kanal[1]);
    std::string nummer;
    char zeichen = 0;
    pollfd warten{kanal[0], POLLIN, 0};
    // The parent's write end is closed first, so read returns 0 if Xvfb exits without writing. The
    // loop collects bytes up to the newline after the display number, waiting at most 20 s for
    // each byte.
    while (xvfb > 0 && ::poll(&warten, 1, 20000) > 0 && ::read(kanal[0], &zeichen, 1) == 1 && zeichen != '\n')
        nummer += zeichen;
    ::close(kanal[0]);
    ::close(log);
    // The log is read only after the pipe is closed, and its text goes into the failure message.
    const std::string meldungen = Lesen(protokoll);
    ::unlink(protokoll);
    // A display number "1" read from the pipe becomes DISPLAY=":1".
    if (xvfb < 0 || nummer.empty())
        return "Xvfb gave no display number: " + meldungen;
    ::setenv("DISPLAY", (":" + nummer).c_str(), 1);
    return {};
}

char ProzessZustand(pid_t pid)
{
    // The command name in parentheses may itself contain ')' or blanks, so the last ')' is
    // searched. The state letter follows it after one blank; a vanished process gives an empty
    // text and so 0.
    const std::string stat = Lesen("/proc/" + std::to_string(pid) + "/stat");
    const std::size_t klammer = stat.rfind(')');
    if (klammer == std::string::npos || klammer + 2 >= stat.size())
        return 0;
    return stat[klammer + 2];
}

std::vector<pid_t> Zombies()
{
    std::vector<pid_t> zombies;
    const pid_t ich = ::getpid();
    for (const auto& eintrag : std::filesystem::directory_iterator("/proc")) {
        const std::string name = eintrag.path().filename();
        // Only the numeric entries in /proc are processes.
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const std::string stat = Lesen("/proc/" + name + "/stat");
        const std::size_t klammer = stat.rfind(')');
        if (klammer == std::string::npos)
            continue;
        // The state letter and the parent's process id are the two fields that follow ") ".
        std::istringstream rest(stat.substr(klammer + 2));
        char zustand = 0;
        pid_t eltern = 0;
        rest >> zustand >> eltern;
        // A process that ends between the listing and the read gives an empty stat, so it has no
        // ')' and was skipped above.
        if (eltern == ich && zustand == 'Z')
            zombies.push_back(std::stoi(name));
    }
    return zombies;
}

int OffeneDeskriptoren()
{
    int anzahl = 0;
    // The open directory iterator holds a descriptor of its own, which appears in the listing and
    // is subtracted below.
    for ([[maybe_unused]] const auto& eintrag : std::filesystem::directory_iterator("/proc/self/fd"))
        ++anzahl;
    return anzahl - 1;  // the iterator's own descriptor
}

ErsatzTerminal::ErsatzTerminal()
{
    const std::string skript = dir_ / "xterm";
    // pid and aufrufe are written to a .neu file and renamed, so a reader never sees half of them.
    // ausgabe is removed first and appears by rename only after the -e program has finished, which
    // WartenAufAusgabe waits for.
    Schreiben(skript, R"(#!/bin/sh
# Stand-in for xterm: records what it was given and runs the -e program.
dir=$(dirname "$0")
exec > "$dir/protokoll" 2>&1  # not the test's own output, which its runner waits on
rm -f "$dir/ausgabe"
echo $$ > "$dir/pid.neu" && mv "$dir/pid.neu" "$dir/pid"
printf '%s\n' "$@" > "$dir/argumente"
env > "$dir/umgebung"
n=$(cat "$dir/aufrufe" 2>/dev/null || echo 0)
echo $((n + 1)) > "$dir/aufrufe.neu" && mv "$dir/aufrufe.neu" "$dir/aufrufe"
ziel=
while [ $# -gt 0 ]; do
    if [ "$1" = -e ]; then ziel=$2; break; fi
    shift
done
if [ -e "$dir/nicht-ausfuehren" ]; then : > "$dir/ausgabe.neu"; else "$ziel" > "$dir/ausgabe.neu" 2>&1; fi
mv "$dir/ausgabe.neu" "$dir/ausgabe"
[ -e "$dir/nicht-halten" ] && exit 0
exec sleep 600
)");
    ::chmod(skript.c_str(), 0755);
}

ErsatzTerminal::~ErsatzTerminal()
{
    const pid_t pid = Pid();
    // The script execs sleep, so the recorded pid still names the holding process; ProzessZustand
    // is 0 once it is gone.
    if (pid > 0 && ProzessZustand(pid) != 0)
        ::kill(pid, SIGKILL);
}

void ErsatzTerminal::Vorschalten()
{
    const char* alt = std::getenv("PATH");
    // Uses "/usr/bin:/bin" when PATH is unset. umgebung_ restores PATH when this object ends.
    umgebung_.Setzen("PATH", Verzeichnis() + ":" + (alt ? alt : "/usr/bin:/bin"));
}

void ErsatzTerminal::NichtHalten() const
{
    // The script checks the marker only when it runs, so it must exist before the terminal is
    // started.
    Schreiben(dir_ / "nicht-halten", "");
}

void ErsatzTerminal::NichtAusfuehren() const
{
    Schreiben(dir_ / "nicht-ausfuehren", "");
}

namespace {

// The lines of a file that the stand-in terminal wrote, one entry each.
std::vector<std::string> Zeilen(const std::string& pfad)
{
    std::vector<std::string> zeilen;
    // Each line is taken without its newline, and a missing file gives an empty list.
    std::istringstream text(Lesen(pfad));
    for (std::string zeile; std::getline(text, zeile);)
        zeilen.push_back(zeile);
    return zeilen;
}

}  // namespace

std::vector<std::string> ErsatzTerminal::Argumente() const
{
    return Zeilen(dir_ / "argumente");
}

std::vector<std::string> ErsatzTerminal::Umgebung() const
{
    return Zeilen(dir_ / "umgebung");
}

std::string ErsatzTerminal::Ausgabe() const
{
    return Lesen(dir_ / "ausgabe");
}

int ErsatzTerminal::Aufrufe() const
{
    const std::string anzahl = Lesen(dir_ / "aufrufe");
    // std::stoi skips the trailing newline, so "3\n" gives 3; the count is 0 before the first
    // start.
    return anzahl.empty() ? 0 : std::stoi(anzahl);
}

pid_t ErsatzTerminal::Pid() const
{
    const std::string pid = Lesen(dir_ / "pid");
    // The pid is 0 until the script has written it.
    return pid.empty() ? 0 : std::stoi(pid);
}

bool ErsatzTerminal::WartenAufAusgabe() const
{
    // 1000 rounds of 10 ms give the 10 s limit.
    for (int i = 0; i < 1000; ++i) {
        if (Existiert(dir_ / "ausgabe"))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

}  // namespace hilfen
