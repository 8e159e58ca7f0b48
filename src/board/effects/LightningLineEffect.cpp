/*
 * Draws lightning between two points that Init stores for the redraws.
 */
#include "board/effects/LightningLineEffect.hpp"

#include "engine/render/LineRenderer.hpp"

namespace orvalin::board {

void LightningLineEffect::Init(Vec2 fromPoint, Vec2 targetPoint, float duration, Action destroyAction,
                               float aLengthThredshold) {
    _fromPoint = fromPoint;
    _targetPoint = targetPoint;
    Begin(duration, std::move(destroyAction), aLengthThredshold);
}

void LightningLineEffect::BuildPath() {
    TheLineRenderer->Points.push_back(_fromPoint);
    // Walk leaves out both ends, so they are added around it. Points within the threshold are
    // joined by one straight piece.
    Walk(_fromPoint, _targetPoint);
    TheLineRenderer->Points.push_back(_targetPoint);
}

}  // namespace orvalin::board
