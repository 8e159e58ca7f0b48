#pragma once

#include <memory>

#include "prototypes/actors/IActor.hpp"

namespace orvalin::prototypes {

/// Starts at the origin, heading up.
struct ActorBallPhysic final : ActorPhysic {
    ActorBallPhysic() {
        Direction = {0, 1};
        Speed = 1;
    }
};

/// A ball as an actor. It has a body, but neither moves nor answers messages.
class ActorBall final : public IActor {
public:
    void Create() {
        _physic = std::make_unique<ActorBallPhysic>();
        TheActorType = ActorType::Ball;
    }

    ActorPhysic* PhysicInst() const override { return _physic.get(); }
    void Destroy() override { IsDestroying = true; }

    void Update(float /*delta*/) override {}
    void OnDestroy() override {}
    void SendMessage(const framework::IMessage& /*message*/) override {}

private:
    std::unique_ptr<ActorBallPhysic> _physic;
};

}  // namespace orvalin::prototypes
