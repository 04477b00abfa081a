// SPDX-License-Identifier: GPL-2.0-or-later
// A checked, buffered text file for writing, as the search script needs it.
#pragma once

#include "Basis.h"

#include <sys/types.h>

#include <string>
#include <string_view>

// A failed file operation; the message is the system's text for the error.
class EInOutError : public Exception {
public:
    using Exception::Exception;
};

// The user-facing text for an errno value ("Disk Full" for a full file system).
std::string FehlerText(int fehler);

// A text file bound to one path. Rewrite opens it from its start, then
// WriteLn adds lines ended by a line feed, and Close makes sure every byte
// has reached the file. Every operation that fails throws EInOutError.
//
// The file may sit in a directory that other users can write to (/tmp), so
// Rewrite never follows a symbolic link, never blocks on a FIFO and only
// ever truncates a regular file of the calling user with a single link; it
// checks the file it has opened, not the path. It refuses a directory that
// others may write to without the sticky bit, and one that belongs to
// neither root nor the calling user: there the file could be replaced
// behind its back.
class TTextDatei {
public:
    TTextDatei() = default;
    TTextDatei(const TTextDatei&) = delete;
    TTextDatei& operator=(const TTextDatei&) = delete;
    ~TTextDatei();

    void Assign(std::string_view pfad);
    bool Offen() const { return fd_ >= 0; }

    // Creates the file (owner-only) or truncates it; closes it first if it
    // is still open from an earlier, failed write.
    void Rewrite();
    void WriteLn(std::string_view zeile);
    // Gives the open file new permission bits.
    void SetMode(mode_t modus);
    void Close();

private:
    void Leeren();  // writes out the buffer
    void Schliessen() noexcept;

    std::string pfad_;
    int fd_ = -1;
    std::string puffer_;
};
