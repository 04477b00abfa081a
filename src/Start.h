// SPDX-License-Identifier: GPL-2.0-or-later
// The start of the program, shared by main and the window tests: the
// process-wide settings (signals, memory), the application on the toolkit,
// its title, style and icon.
#pragma once

// Starts the application. Says on standard error why not and returns false
// when there is no display or the style or icon cannot be read.
bool ProgrammStarten();

// Says on standard error that the window cannot be built, and why.
void FensterFehler(const char* grund);
