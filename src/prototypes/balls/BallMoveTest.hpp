#pragma once

#include "engine/physics/CircleCast.hpp"

namespace orvalin::prototypes {

/// A trial ball that casts in every frame, and bounces when its front has crossed the plane of the contact. A line
/// renderer on its object shows the way to that contact and on from it.
class BallMoveTest final : public Component {
public:
    Vec2 Direction = Normalize({1, 1});
    float Speed = 10;

private:
    void Update(float delta) override;
    void DrawRays() const;

    CastHit _contact;
    Vec2 _reflectDir{0, 0};
};

}  // namespace orvalin::prototypes
