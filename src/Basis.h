// SPDX-License-Identifier: GPL-2.0-or-later
// Root classes shared by the whole program: the sender type of every event
// handler and the error that carries a message for the default error box.
#pragma once

#include <stdexcept>
#include <string>

// Every component and the window derive from TObject, so that any of them
// can be passed to a handler as the sender of its event.
class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};

// A named, owned part of the window (visual or not).
class TComponent : public TObject {
public:
    explicit TComponent(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }

private:
    std::string name_;
};

// Base of the program's own errors; what() is the text the user sees.
class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Keeps a flag set for the lifetime of the guard.
class Markierung {
public:
    explicit Markierung(bool& flag) : flag_(flag) { flag_ = true; }
    ~Markierung() { flag_ = false; }
    Markierung(const Markierung&) = delete;
    Markierung& operator=(const Markierung&) = delete;

private:
    bool& flag_;
};
