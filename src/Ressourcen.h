// The window's layout data, compiled into the program from resources/.
#pragma once

#include <string_view>

namespace ressourcen {

extern const std::string_view Layout;  // GtkBuilder description of the window
extern const std::string_view Stil;    // gtkrc style: colours and fonts
extern const std::string_view Symbol;  // the window's icon (ICO file)

}  // namespace ressourcen
