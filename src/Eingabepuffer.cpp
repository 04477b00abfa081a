#include "Eingabepuffer.h"

#include <gtk/gtk.h>

#include <string>

namespace {

struct Puffer {
    GtkEntryBuffer eltern;
    std::string* text;  // UTF-8
    guint zeichen;      // length in characters
};

struct PufferKlasse {
    GtkEntryBufferClass eltern;
};

GType PufferTyp();

Puffer* Von(GtkEntryBuffer* buffer)
{
    return G_TYPE_CHECK_INSTANCE_CAST(buffer, PufferTyp(), Puffer);
}

// Byte offset of character `position` (clamped to the end).
std::size_t Byte(const std::string& text, guint position)
{
    const char* anfang = text.c_str();
    const char* ende = anfang + text.size();
    const char* p = anfang;
    for (guint i = 0; i < position && p < ende; ++i)
        p = g_utf8_next_char(p);
    return static_cast<std::size_t>(p - anfang);
}

const gchar* TextHolen(GtkEntryBuffer* buffer, gsize* bytes)
{
    const std::string& text = *Von(buffer)->text;
    if (bytes)
        *bytes = text.size();
    return text.c_str();
}

guint LaengeHolen(GtkEntryBuffer* buffer)
{
    return Von(buffer)->zeichen;
}

guint Einfuegen(GtkEntryBuffer* buffer, guint position, const gchar* zeichen, guint anzahl)
{
    Puffer* puffer = Von(buffer);
    position = MIN(position, puffer->zeichen);
    const std::size_t bytes = static_cast<std::size_t>(g_utf8_offset_to_pointer(zeichen, anzahl) - zeichen);
    puffer->text->insert(Byte(*puffer->text, position), zeichen, bytes);
    puffer->zeichen += anzahl;
    gtk_entry_buffer_emit_inserted_text(buffer, position, zeichen, anzahl);
    return anzahl;
}

guint Loeschen(GtkEntryBuffer* buffer, guint position, guint anzahl)
{
    Puffer* puffer = Von(buffer);
    position = MIN(position, puffer->zeichen);
    anzahl = MIN(anzahl, puffer->zeichen - position);
    const std::size_t von = Byte(*puffer->text, position);
    const std::size_t bis = von + Byte(puffer->text->substr(von), anzahl);
    puffer->text->erase(von, bis - von);
    puffer->zeichen -= anzahl;
    gtk_entry_buffer_emit_deleted_text(buffer, position, anzahl);
    return anzahl;
}

void Freigeben(GObject* objekt);

void KlasseEinrichten(gpointer klasse, gpointer)
{
    auto* puffer = static_cast<GtkEntryBufferClass*>(klasse);
    puffer->get_text = TextHolen;
    puffer->get_length = LaengeHolen;
    puffer->insert_text = Einfuegen;
    puffer->delete_text = Loeschen;
    G_OBJECT_CLASS(klasse)->finalize = Freigeben;
}

void ObjektEinrichten(GTypeInstance* instanz, gpointer)
{
    auto* puffer = reinterpret_cast<Puffer*>(instanz);
    puffer->text = new std::string();
    puffer->zeichen = 0;
}

void Freigeben(GObject* objekt)
{
    delete reinterpret_cast<Puffer*>(objekt)->text;
    G_OBJECT_CLASS(g_type_class_peek_parent(G_OBJECT_GET_CLASS(objekt)))->finalize(objekt);
}

GType PufferTyp()
{
    static const GType typ = g_type_register_static_simple(
        GTK_TYPE_ENTRY_BUFFER, "SpurlixEingabepuffer", sizeof(PufferKlasse), KlasseEinrichten, sizeof(Puffer),
        ObjektEinrichten, GTypeFlags(0));
    return typ;
}

}  // namespace

GtkEntryBuffer* UnbegrenzterEingabepuffer(const char* text)
{
    auto* buffer = static_cast<GtkEntryBuffer*>(g_object_new(PufferTyp(), nullptr));
    gtk_entry_buffer_insert_text(buffer, 0, text, -1);
    return buffer;
}
