#pragma once

#include <memory>
#include <stdexcept>

#include "engine/scene/Singleton.hpp"

namespace orvalin::board {

/// The base of an interface that a folder of the board declares and one above it installs: the runtime keeps the last
/// one installed.
template <class T>
class Installed {
public:
    /// Throws while none is installed.
    static T& Instance() {
        T* installed = FindSingleton<T>();
        if (!installed) throw std::logic_error("the board's folders have not been connected");
        return *installed;
    }

    static void Install(std::unique_ptr<T> side) {
        SingletonStore::Current().Drop<T>();
        SingletonStore::Current().Adopt(std::move(side));
    }

protected:
    Installed() = default;
    ~Installed() = default;
};

}  // namespace orvalin::board
