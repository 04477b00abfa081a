// SPDX-License-Identifier: GPL-2.0-or-later
// The command line. spurlix answers --help and --version on standard
// output before it needs a display or touches any file; every other
// argument is ignored.
#pragma once

#include <cstdio>
#include <optional>

namespace aufruf {

// When --help or --version is among the arguments (the first of them
// counts), writes the usage text or the version to `aus` and returns the
// exit status: 0, or 1 when the text cannot be written. Otherwise returns
// nothing, and the program starts as without arguments.
std::optional<int> Beantworten(int argc, const char* const* argv, std::FILE* aus = stdout);

}  // namespace aufruf
