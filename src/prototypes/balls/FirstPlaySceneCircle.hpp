#pragma once

#include "engine/physics/CircleCast.hpp"

namespace orvalin::prototypes {

/// A trial ball that starts in a random direction and casts once a bounce: it flies to the contact, and turns there.
class FirstPlaySceneCircle : public Component {
public:
    static constexpr float kRadius = 0.13f;

    float Speed = 1;

    Vec2 Direction() const { return _direction; }
    /// Sends it off anew from where it is.
    void SetDirection(Vec2 direction);

protected:
    /// The contact to head for. It may move and turn the ball first.
    virtual std::optional<CastHit> FindContact();

    Vec2 _direction{0, 0};
    /// The contact that it is heading for; during `FindContact`, the one before.
    std::optional<CastHit> _contact;

private:
    void Started() override;
    void Update(float delta) override;
};

}  // namespace orvalin::prototypes
