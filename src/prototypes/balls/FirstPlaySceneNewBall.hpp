#pragma once

#include <array>

#include "prototypes/balls/FirstPlaySceneCircle.hpp"

namespace orvalin::prototypes {

/// The trial ball with the corner rule: wedged between the collider that it has just met and another, it leaves along
/// the bisector of their normals.
class FirstPlaySceneNewBall final : public FirstPlaySceneCircle {
private:
    std::optional<CastHit> FindContact() override;
    std::span<const CastHit> Cast();

    std::array<CastHit, 16> _castHitCache;
};

}  // namespace orvalin::prototypes
