#pragma once

#include <glm/vec3.hpp>

#include "framework/message/IMessageService.hpp"

namespace orvalin::prototypes {

/// What shows an actor.
class IView : public framework::IMessageService {
public:
    /// Its place between two steps of the simulation.
    virtual glm::vec3 InterpolatedPosition() const = 0;
};

}  // namespace orvalin::prototypes
