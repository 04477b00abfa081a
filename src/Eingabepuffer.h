// SPDX-License-Identifier: GPL-2.0-or-later
// The text store of the edit fields. The toolkit's own entry buffer (in
// GTK 2 and GTK 3 alike) holds at most 65 535 bytes and silently cuts off
// what goes beyond; this one takes a text of any length.
#pragma once

#include <string_view>

typedef struct _GtkEntryBuffer GtkEntryBuffer;

// A new buffer holding `text`, with one reference for the caller.
GtkEntryBuffer* UnbegrenzterPufferNeu(std::string_view text);
