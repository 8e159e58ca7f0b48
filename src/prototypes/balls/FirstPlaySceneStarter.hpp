#pragma once

#include "engine/scene/Component.hpp"
#include "engine/scene/Time.hpp"

namespace orvalin::prototypes {

/// Sets up the scene of the trial balls.
class FirstPlaySceneStarter final : public Component {
private:
    static constexpr int kFrameRate = 99;

    void Created() override { Time::SetTargetFrameRate(kFrameRate); }
};

}  // namespace orvalin::prototypes
