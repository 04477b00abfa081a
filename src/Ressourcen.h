// SPDX-License-Identifier: GPL-2.0-or-later
// The window's layout data, compiled into the program from resources/.
#pragma once

#include <string_view>

namespace ressourcen {

extern const std::string_view Layout;  // GtkBuilder description of the window
extern const std::string_view Stil;    // colours and fonts: gtkrc for GTK 2, CSS for GTK 3
extern const std::string_view Symbol;  // the program's icon (ICO file)

}  // namespace ressourcen
