// SPDX-License-Identifier: GPL-2.0-or-later
// The child-process component: starts a command line without waiting for
// it, answers whether it still runs, and stops it.
#pragma once

#include "Basis.h"

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

class EProcess : public Exception {
public:
    using Exception::Exception;
};

// Splits a command line into words at blanks, tabs, carriage returns and
// line feeds outside quoted stretches. A single or double quote opens a
// stretch that only the same quote closes; a word whose first and last
// characters are the same quote loses these two. Empty words are dropped.
std::vector<std::string> SplitCommandLine(std::string_view zeile);

// Where `programm` would be run from: a name with a slash as it is, if such
// a file exists; otherwise the first directory of `suchpfad` (a PATH value)
// that holds a file of that name. Empty when there is none.
std::string FindExecutable(const std::string& programm, std::string_view suchpfad);

// Keeps at most one child. Releasing the component neither signals nor
// waits for a child that still runs: it lives on by itself.
class TProcess : public TComponent {
public:
    explicit TProcess(std::string name = "Process") : TComponent(std::move(name)) {}

    // Stores the line and takes the program and its arguments from it.
    void SetCommandLine(std::string_view zeile);
    const std::string& Executable() const { return executable_; }
    const std::vector<std::string>& Parameters() const { return parameters_; }

    // true: starts the command line unless the last child still runs, and
    // returns at once; throws EProcess when the program cannot be found or
    // the child cannot be created. false: stops the last child if it runs:
    // SIGTERM, and SIGKILL at once when a check right after finds it still
    // there (no grace period), then waits for it and collects it.
    void SetActive(bool aktiv);

    // Asks without blocking; collects the child once it has ended.
    bool Running();

    pid_t ProcessID() const { return pid_; }
    // The wait status of the last collected child (see waitpid).
    int ExitStatus() const { return exitStatus_; }

private:
    void Starten();
    void Stoppen();

    std::string commandLine_;
    std::string executable_;
    std::vector<std::string> parameters_;
    pid_t pid_ = 0;
    bool running_ = false;
    int exitStatus_ = 0;
};
