#pragma once

#include "engine/core/Math.hpp"

namespace orvalin::prototypes {

/// A moving part of an actor.
class IActorComponent {
public:
    virtual ~IActorComponent() = default;

    virtual Vec2 Position() const = 0;
    virtual Vec2 Velocity() const = 0;
};

}  // namespace orvalin::prototypes
