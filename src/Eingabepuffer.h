// The text store of the edit fields. GTK 2's own entry buffer holds at most
// 65 535 bytes and silently cuts off what goes beyond; this one takes a
// text of any length.
#pragma once

#include <string_view>

typedef struct _GtkEntryBuffer GtkEntryBuffer;

// A new buffer holding `text`, with one reference for the caller.
GtkEntryBuffer* UnbegrenzterPufferNeu(std::string_view text);
