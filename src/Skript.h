// SPDX-License-Identifier: GPL-2.0-or-later
// The search script: its fixed path, its eight lines, and the checked file
// that writes it into /tmp, a directory other users share.
#pragma once

#include "Basis.h"

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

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

namespace skript {

// The script every search writes and the terminal that runs it.
inline constexpr std::string_view SkriptPfad = "/tmp/spurlix.sh";
inline constexpr std::string_view TerminalBefehl = "xterm -hold -sb -right -geometry 180x50 -e /tmp/./spurlix.sh";
inline constexpr std::string_view ErsteZeile = "#!/bin/bash";

// Whether the terminal reads UTF-8: it takes its character set from the
// locale, as the program does.
bool Utf8Terminal();

// The eight lines of the search script for the command `befehl`. Line 4
// shows the command in the terminal, as a shell word so that none of it
// runs there, with what would not show as itself written out
// (shell::Sichtbar) for a terminal that reads UTF-8 or not (`utf8`);
// line 6 is the command itself.
std::vector<std::string> Zeilen(std::string_view befehl, bool utf8 = Utf8Terminal());

// The script cannot be created or truncated; what follows, a failed write,
// mode change or close, is an EInOutError of its own.
class ENichtAngelegt : public EInOutError {
public:
    using EInOutError::EInOutError;
};

// Makes the script that `datei` is bound to anew: creates or truncates it
// (TTextDatei::Rewrite), writes `zeilen`, makes the open file executable for
// its owner alone (mode 0700, so that a script made anew runs as well) and
// closes it. Throws ENichtAngelegt when the file cannot be created or
// truncated, EInOutError when a later step fails; the file may then stay
// open, and the next Schreiben closes it first.
void Schreiben(TTextDatei& datei, const std::vector<std::string>& zeilen);

}  // namespace skript
