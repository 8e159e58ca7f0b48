#pragma once

#include <functional>

#include "engine/scene/SceneObject.hpp"

namespace orvalin::framework {

/// Base of the components that remove their object when its effect is over.
template <class Self>
class AutoDestroyer : public Component {
public:
    /// Runs in place of destroying the object, as to hand it back to its pool. It may clear itself.
    std::function<void(Self&)> DestroyAction;

    void Destroy() {
        if (const auto action = DestroyAction) {
            action(static_cast<Self&>(*this));
        } else {
            Object().Destroy();
        }
    }
};

}  // namespace orvalin::framework
