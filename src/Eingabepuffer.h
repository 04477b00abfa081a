// Text storage for the edit fields without the toolkit's limit.
#pragma once

typedef struct _GtkEntryBuffer GtkEntryBuffer;

// A new entry buffer that holds `text` and takes any amount of text. The
// toolkit's own buffer cuts everything beyond 65534 bytes silently, which
// would cut a long command line short. The caller owns the reference.
GtkEntryBuffer* UnbegrenzterEingabepuffer(const char* text);
