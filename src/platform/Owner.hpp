#pragma once

#include <memory>

namespace orvalin::platform {

template <auto Free>
struct FreeWith {
    template <class T>
    void operator()(T* owned) const {
        Free(owned);
    }
};

/// Owns an object of a C library, which the function `Free` releases.
template <class T, auto Free>
using Owner = std::unique_ptr<T, FreeWith<Free>>;

}  // namespace orvalin::platform
