#pragma once

#include "board/effects/LightningEffect.hpp"

namespace orvalin::board {

/// Lightning from a thunder item to a brick that it strikes.
class LightningLineEffect : public LightningEffect {
public:
    void Init(Vec2 fromPoint, Vec2 targetPoint, float duration, Action destroyAction, float aLengthThredshold);

private:
    void BuildPath() override;

    Vec2 _fromPoint{0, 0};
    Vec2 _targetPoint{0, 0};
};

}  // namespace orvalin::board
