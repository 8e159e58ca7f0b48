#pragma once

#include "engine/core/Math.hpp"

namespace orvalin::prototypes {

/// Where an actor is and how it moves. Each kind of actor derives its own.
class ActorPhysic {
public:
    virtual ~ActorPhysic() = default;

    Vec2 Position{0, 0};
    Vec2 Direction{0, 0};
    float Speed = 0;

protected:
    ActorPhysic() = default;
};

}  // namespace orvalin::prototypes
