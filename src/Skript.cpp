// SPDX-License-Identifier: GPL-2.0-or-later
// The search script and the checked text file that writes it.
#include "Skript.h"

#include "Shellwort.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <glib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t PufferGroesse = 4096;

[[noreturn]] void DateifehlerWerfen(int fehler)
{
    throw EInOutError(FehlerText(fehler));
}

}  // namespace

std::string FehlerText(int fehler)
{
    switch (fehler) {
    case ENOSPC:
        return "Disk Full";
    case EBADF:
        return "File not open";
    default:
        return std::strerror(fehler);
    }
}

TTextDatei::~TTextDatei()
{
    Schliessen();
}

void TTextDatei::Assign(std::string_view pfad)
{
    Schliessen();
    pfad_ = pfad;
}

namespace {

// Opens the directory that holds `pfad` and checks it; its descriptor, to
// open the file relative to it. In a directory that others may write to,
// only the sticky bit keeps them from putting a file of their own in place
// of ours between its writing and its use; and the directory's owner may
// do that anyway, so it must be root or the calling user.
int VerzeichnisOeffnen(const std::string& pfad)
{
    const std::size_t schnitt = pfad.rfind('/');
    const std::string verzeichnis = schnitt == std::string::npos ? "." : schnitt == 0 ? "/" : pfad.substr(0, schnitt);
    // O_PATH: reading the directory is not needed, only looking into it.
    const int fd = ::open(verzeichnis.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        DateifehlerWerfen(errno);
    struct stat st {};
    int fehler = 0;
    if (::fstat(fd, &st) != 0)
        fehler = errno;
    else if (st.st_uid != 0 && st.st_uid != ::geteuid())
        fehler = EPERM;
    else if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0 && (st.st_mode & S_ISVTX) == 0)
        fehler = EPERM;
    if (fehler != 0) {
        ::close(fd);
        DateifehlerWerfen(fehler);
    }
    return fd;
}

}  // namespace

void TTextDatei::Rewrite()
{
    Schliessen();
    puffer_.clear();

    const int verzeichnis = VerzeichnisOeffnen(pfad_);
    const std::size_t schnitt = pfad_.rfind('/');
    const std::string name = schnitt == std::string::npos ? pfad_ : pfad_.substr(schnitt + 1);
    // O_NONBLOCK: a FIFO without a reader fails at once instead of hanging.
    // No O_TRUNC: nothing is cut before the checks below have passed.
    const int fd = ::openat(verzeichnis, name.c_str(),
                            O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, S_IRUSR | S_IWUSR);
    const int oeffnen = errno;
    ::close(verzeichnis);
    if (fd < 0)
        DateifehlerWerfen(oeffnen);

    struct stat st {};
    int fehler = 0;
    if (::fstat(fd, &st) != 0)
        fehler = errno;
    else if (!S_ISREG(st.st_mode))
        fehler = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    else if (st.st_uid != ::geteuid())
        fehler = EPERM;
    else if (st.st_nlink != 1)
        fehler = EMLINK;  // another name for the same data may live anywhere
    else if (::fcntl(fd, F_SETFL, 0) != 0 || ::ftruncate(fd, 0) != 0)
        fehler = errno;
    if (fehler != 0) {
        ::close(fd);
        DateifehlerWerfen(fehler);
    }
    fd_ = fd;
}

void TTextDatei::WriteLn(std::string_view zeile)
{
    if (fd_ < 0)
        DateifehlerWerfen(EBADF);
    puffer_.append(zeile).push_back('\n');
    if (puffer_.size() >= PufferGroesse)
        Leeren();
}

void TTextDatei::SetMode(mode_t modus)
{
    if (fd_ < 0)
        DateifehlerWerfen(EBADF);
    if (::fchmod(fd_, modus) != 0)
        DateifehlerWerfen(errno);
}

void TTextDatei::Close()
{
    if (fd_ < 0)
        DateifehlerWerfen(EBADF);
    Leeren();
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR)
        DateifehlerWerfen(errno);
}

void TTextDatei::Leeren()
{
    std::size_t geschrieben = 0;
    while (geschrieben < puffer_.size()) {
        const ssize_t n = ::write(fd_, puffer_.data() + geschrieben, puffer_.size() - geschrieben);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int fehler = errno;
            puffer_.erase(0, geschrieben);
            DateifehlerWerfen(fehler);
        }
        geschrieben += static_cast<std::size_t>(n);
    }
    puffer_.clear();
}

void TTextDatei::Schliessen() noexcept
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    puffer_.clear();
}

namespace skript {

bool Utf8Terminal()
{
    return g_get_charset(nullptr);
}

std::vector<std::string> Zeilen(std::string_view befehl, bool utf8)
{
    return {
        std::string(ErsteZeile),
        "# 22.05.2020 - Krankheit   Quappel",
        "echo Start Skript spurlix.sh - Bitte haben Sie etwas Geduld!",
        "echo " + shell::Wort(shell::Sichtbar("Befehl: " + std::string(befehl), utf8)),
        "echo",
        std::string(befehl),
        "echo",
        "echo Ende Skript spurlix.sh - Danke für die Benutzung!",
    };
}

void Schreiben(TTextDatei& datei, const std::vector<std::string>& zeilen)
{
    try {
        datei.Rewrite();
    } catch (const EInOutError& fehler) {
        throw ENichtAngelegt(fehler.what());
    }
    for (const std::string& zeile : zeilen)
        datei.WriteLn(zeile);
    // On the open file: a script that was deleted meanwhile and is made
    // anew would otherwise keep the mode of a new file, without execute.
    datei.SetMode(S_IRWXU);
    datei.Close();
}

}  // namespace skript
