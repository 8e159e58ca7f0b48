#pragma once

#include <cstdint>
#include <string>

#include "framework/message/IMessageService.hpp"
#include "prototypes/actors/IContact.hpp"
#include "prototypes/actors/IObject.hpp"

namespace orvalin::prototypes {

enum class ActorType { Ball, Brick };
enum class TeamType { Ally, Enemy };

/// A thing of the simulation that has no scene object of its own.
class IActor : public IContact, public IObject, public framework::IMessageService {
public:
    std::int64_t UID = 0;
    /// Once set, it is no longer updated.
    bool IsDestroying = false;
    std::string DataID;
    ActorType TheActorType = ActorType::Ball;
    TeamType TheTeamType = TeamType::Ally;

    virtual void Update(float delta) = 0;
    virtual void Destroy() = 0;
    /// Its manager is about to let go of it.
    virtual void OnDestroy() = 0;
};

}  // namespace orvalin::prototypes
