// SPDX-License-Identifier: GPL-2.0-or-later
// Owners for what the component layer takes from GLib: a reference to an
// object and a signal connection. Neither needs GLib's headers, so that the
// window's code above the layer sees no toolkit type.
#pragma once

#include <utility>

// One reference to a GObject, or nothing.
class GReferenz {
public:
    GReferenz() = default;
    GReferenz(const GReferenz& andere);
    GReferenz(GReferenz&& andere) noexcept : objekt_(std::exchange(andere.objekt_, nullptr)) {}
    GReferenz& operator=(GReferenz andere) noexcept
    {
        std::swap(objekt_, andere.objekt_);
        return *this;
    }
    ~GReferenz();

    // Takes over the reference that the caller holds (as g_object_new gives it).
    static GReferenz Uebernehmen(void* objekt);
    // Takes a reference of its own; a floating reference is sunk.
    static GReferenz Teilen(void* objekt);

    void* Objekt() const { return objekt_; }
    explicit operator bool() const { return objekt_ != nullptr; }

private:
    void* objekt_ = nullptr;
};

// A GReferenz that knows the object's C type.
template <class T>
class GRef : public GReferenz {
public:
    GRef() = default;
    explicit GRef(GReferenz referenz) : GReferenz(std::move(referenz)) {}
    static GRef Uebernehmen(T* objekt) { return GRef(GReferenz::Uebernehmen(objekt)); }
    static GRef Teilen(T* objekt) { return GRef(GReferenz::Teilen(objekt)); }

    T* get() const { return static_cast<T*>(Objekt()); }
};

// A handler connected to a signal of an object, disconnected when the owner
// goes, so that the toolkit never calls back into a component that is gone.
// The handler is a plain function (a static trampoline); its user data is
// the component that owns the connection.
class Verbindung {
public:
    using Rueckruf = void (*)();  // GCallback

    Verbindung() = default;
    // Connects `rueckruf` to `signal` of `objekt`, after the default handler
    // if `danach`. Holds a reference to the object while it is connected.
    Verbindung(void* objekt, const char* signal, Rueckruf rueckruf, void* daten, bool danach = false);
    Verbindung(Verbindung&& andere) noexcept
        : objekt_(std::move(andere.objekt_)), kennung_(std::exchange(andere.kennung_, 0))
    {
    }
    Verbindung& operator=(Verbindung&& andere) noexcept;
    Verbindung(const Verbindung&) = delete;
    Verbindung& operator=(const Verbindung&) = delete;
    ~Verbindung() { Trennen(); }

    void Trennen();

private:
    GReferenz objekt_;
    unsigned long kennung_ = 0;
};
