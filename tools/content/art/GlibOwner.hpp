#pragma once

#include <glib-object.h>

#include <memory>

namespace orvalin::content {

/// Owns an object of a C library, which `Release` frees.
template <class T, auto Release = g_object_unref>
struct GlibOwner : std::unique_ptr<T, void (*)(T*)> {
    explicit GlibOwner(T* object) : std::unique_ptr<T, void (*)(T*)>(object, [](T* owned) { Release(owned); }) {}
};

/// Receives the error of a GLib call.
class GlibError {
public:
    GlibError() = default;
    GlibError(const GlibError&) = delete;
    GlibError& operator=(const GlibError&) = delete;
    ~GlibError() { g_clear_error(&_error); }

    GError** Out() { return &_error; }
    const char* Message() const { return _error ? g_strchomp(_error->message) : "unknown error"; }

private:
    GError* _error = nullptr;
};

}  // namespace orvalin::content
