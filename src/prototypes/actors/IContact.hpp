#pragma once

#include "prototypes/actors/ActorPhysic.hpp"

namespace orvalin::prototypes {

/// Something that can be run into.
class IContact {
public:
    virtual ~IContact() = default;

    /// Null until it has been given a body.
    virtual ActorPhysic* PhysicInst() const = 0;
};

}  // namespace orvalin::prototypes
