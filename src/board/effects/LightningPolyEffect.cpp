/*
 * Draws lightning around a closed ring of points, which Init keeps for the redraws.
 */
#include "board/effects/LightningPolyEffect.hpp"

#include "engine/render/LineRenderer.hpp"

namespace orvalin::board {

void LightningPolyEffect::Init(std::vector<Vec2> aPolyPoints, float duration, Action destroyAction,
                               float aLengthThredshold) {
    _polyPoints = std::move(aPolyPoints);
    Begin(duration, std::move(destroyAction), aLengthThredshold);
}

void LightningPolyEffect::BuildPath() {
    if (_polyPoints.empty()) return;
    TheLineRenderer->Points.push_back(_polyPoints.front());
    // The remainder leads the last point back to the first: of 4, number 3 walks to 0. If those
    // two coincide, that walk adds nothing.
    for (std::size_t i = 0; i < _polyPoints.size(); ++i)
        Walk(_polyPoints[i], _polyPoints[(i + 1) % _polyPoints.size()]);
    TheLineRenderer->Points.push_back(_polyPoints.front());
}

}  // namespace orvalin::board
