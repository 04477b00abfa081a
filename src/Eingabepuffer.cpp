// SPDX-License-Identifier: GPL-2.0-or-later
// The edit fields' text store: a GtkEntryBuffer without the toolkit's length limit.
#include "Eingabepuffer.h"

#include <gtk/gtk.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace {

struct Puffer {
    GtkEntryBuffer eltern;
    std::string* text;  // UTF-8, as the entry hands it over
    guint zeichen;      // its length in characters
};

struct PufferClass {
    GtkEntryBufferClass eltern;
};

GType PufferTyp();

Puffer* Von(GtkEntryBuffer* puffer)
{
    return G_TYPE_CHECK_INSTANCE_CAST(puffer, PufferTyp(), Puffer);
}

// The number of characters in `bytes` bytes of UTF-8: every byte but the
// continuation bytes (10xxxxxx) starts one. Eight bytes at a time, as
// g_utf8_strlen's byte-wise walk costs several milliseconds per megabyte.
std::size_t Zeichenzahl(const char* text, std::size_t bytes)
{
    constexpr std::uint64_t Hoch = 0x8080808080808080u;
    std::size_t folgebytes = 0;
    std::size_t i = 0;
    for (; i + 8 <= bytes; i += 8) {
        std::uint64_t wort;
        std::memcpy(&wort, text + i, 8);
        // Bit 7 of each byte set where bit 7 is 1 and bit 6 is 0.
        const std::uint64_t folge = (wort & ~(wort << 1)) & Hoch;
        folgebytes += ((folge >> 7) * 0x0101010101010101u) >> 56;
    }
    for (; i < bytes; ++i)
        folgebytes += (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
    return bytes - folgebytes;
}

// The byte offset of character `position`. Pure ASCII, the usual case, and
// the end of the text are found without walking the text.
std::size_t Byte(const Puffer& p, guint position)
{
    if (position >= p.zeichen)
        return p.text->size();
    if (p.text->size() == p.zeichen)
        return position;
    return static_cast<std::size_t>(g_utf8_offset_to_pointer(p.text->c_str(), position) - p.text->c_str());
}

const gchar* TextLesen(GtkEntryBuffer* puffer, gsize* bytes)
{
    Puffer& p = *Von(puffer);
    if (bytes)
        *bytes = p.text->size();
    return p.text->c_str();
}

guint LaengeLesen(GtkEntryBuffer* puffer)
{
    return Von(puffer)->zeichen;
}

guint Einfuegen(GtkEntryBuffer* puffer, guint position, const gchar* zeichen, guint anzahl)
{
    Puffer& p = *Von(puffer);
    position = MIN(position, p.zeichen);
    // Mostly the whole of a C string is inserted, often pure ASCII (as many
    // characters as bytes); else walk to the end of the characters asked for.
    std::size_t bytes = std::strlen(zeichen);
    if (bytes != anzahl && Zeichenzahl(zeichen, bytes) != anzahl)
        bytes = static_cast<std::size_t>(g_utf8_offset_to_pointer(zeichen, anzahl) - zeichen);
    p.text->insert(Byte(p, position), zeichen, bytes);
    p.zeichen += anzahl;
    gtk_entry_buffer_emit_inserted_text(puffer, position, zeichen, anzahl);
    return anzahl;
}

guint Loeschen(GtkEntryBuffer* puffer, guint position, guint anzahl)
{
    Puffer& p = *Von(puffer);
    position = MIN(position, p.zeichen);
    anzahl = MIN(anzahl, p.zeichen - position);
    if (anzahl == 0)
        return 0;
    const std::size_t anfang = Byte(p, position);
    p.text->erase(anfang, Byte(p, position + anzahl) - anfang);
    p.zeichen -= anzahl;
    gtk_entry_buffer_emit_deleted_text(puffer, position, anzahl);
    return anzahl;
}

G_DEFINE_TYPE(Puffer, puffer, GTK_TYPE_ENTRY_BUFFER)

void puffer_init(Puffer* p)
{
    p->text = new std::string;
    p->zeichen = 0;
}

void Abbauen(GObject* objekt)
{
    delete reinterpret_cast<Puffer*>(objekt)->text;
    G_OBJECT_CLASS(puffer_parent_class)->finalize(objekt);
}

void puffer_class_init(PufferClass* klasse)
{
    G_OBJECT_CLASS(klasse)->finalize = Abbauen;
    GtkEntryBufferClass* puffer = GTK_ENTRY_BUFFER_CLASS(klasse);
    puffer->get_text = TextLesen;
    puffer->get_length = LaengeLesen;
    puffer->insert_text = Einfuegen;
    puffer->delete_text = Loeschen;
}

GType PufferTyp()
{
    return puffer_get_type();
}

}  // namespace

GtkEntryBuffer* UnbegrenzterPufferNeu(std::string_view text)
{
    auto* puffer = static_cast<GtkEntryBuffer*>(g_object_new(PufferTyp(), nullptr));
    Puffer& p = *Von(puffer);
    p.text->assign(text);
    p.zeichen = static_cast<guint>(Zeichenzahl(p.text->data(), p.text->size()));
    return puffer;
}
