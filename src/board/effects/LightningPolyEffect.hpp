#pragma once

#include <vector>

#include "board/effects/LightningEffect.hpp"

namespace orvalin::board {

/// Lightning around the outline of a brick that an impact ball strikes.
class LightningPolyEffect : public LightningEffect {
public:
    void Init(std::vector<Vec2> aPolyPoints, float duration, Action destroyAction, float aLengthThredshold);

private:
    void BuildPath() override;

    std::vector<Vec2> _polyPoints;
};

}  // namespace orvalin::board
