// SPDX-License-Identifier: GPL-2.0-or-later
// Object references and signal connections taken from GLib.
#include "GObjekt.h"

#include <glib-object.h>

// A copy holds its own reference; a null copies as null.
GReferenz::GReferenz(const GReferenz& andere) : objekt_(andere.objekt_)
{
    if (objekt_)
        g_object_ref(objekt_);
}

GReferenz::~GReferenz()
{
    if (objekt_)
        g_object_unref(objekt_);
}

// Adds no reference, so the destructor's unref releases the one the caller handed over.
GReferenz GReferenz::Uebernehmen(void* objekt)
{
    GReferenz referenz;
    referenz.objekt_ = objekt;
    return referenz;
}

GReferenz GReferenz::Teilen(void* objekt)
{
    // g_object_ref_sink turns a floating reference into this holder's own, or adds one.
    return Uebernehmen(objekt ? g_object_ref_sink(objekt) : nullptr);
}

// The reference keeps the object alive for as long as the handler id is stored, so Trennen always
// works on a live object.
Verbindung::Verbindung(void* objekt, const char* signal, Rueckruf rueckruf, void* daten, bool danach)
    : objekt_(GReferenz::Teilen(objekt)),
      kennung_(
          g_signal_connect_data(objekt, signal, rueckruf, daten, nullptr, danach ? G_CONNECT_AFTER : GConnectFlags(0)))
{
}

Verbindung& Verbindung::operator=(Verbindung&& andere) noexcept
{
    if (this != &andere) {
        // Our own handler goes first; the other's id is zeroed so its destructor disconnects
        // nothing.
        Trennen();
        objekt_ = std::move(andere.objekt_);
        kennung_ = std::exchange(andere.kennung_, 0);
    }
    return *this;
}

void Verbindung::Trennen()
{
    // The handler may already be gone; GLib warns when asked to disconnect an unknown id.
    if (kennung_ != 0 && objekt_ && g_signal_handler_is_connected(objekt_.Objekt(), kennung_))
        g_signal_handler_disconnect(objekt_.Objekt(), kennung_);
    kennung_ = 0;
    objekt_ = GReferenz();
}
