/*
 * Redraws a random jagged line on each running update until its time is up, then hands itself to a
 * callback. A subclass starts the clock with Begin, and its BuildPath puts in the ends and calls
 * Walk for the steps between.
 */
#include "board/effects/LightningEffect.hpp"

#include <utility>

#include "board/BoardMotion.hpp"
#include "engine/render/LineRenderer.hpp"
#include "framework/random/Selector.hpp"

namespace orvalin::board {
namespace {

using framework::Selector;

/// With steps much longer than the threshold, a walk could circle its target for ever.
constexpr int kMaxStepsOfWalk = 96;

}  // namespace

void LightningEffect::Created() {
    TheLineRenderer->Points.resize(1);
}

void LightningEffect::Begin(float duration, Action destroyAction, float lengthThreshold) {
    DestroyAction = std::move(destroyAction);
    _duration = duration;
    _lengthThredshold = lengthThreshold;
    _elapsed = 0;
}

void LightningEffect::Update(float delta) {
    if (IsStandingStill(delta)) return;
    if (_elapsed > _duration) {
        TheLineRenderer->Points.resize(1);
        // The action is moved out before it runs, so it can't run twice and may itself set a new
        // one through Begin.
        if (const Action action = std::exchange(DestroyAction, {})) action(*this);
        return;
    }
    TheLineRenderer->Points.clear();
    BuildPath();
    _elapsed += delta;
}

void LightningEffect::Walk(Vec2 from, Vec2 target) {
    Vec2 point = from;
    for (int step = 0; step < kMaxStepsOfWalk && Length(target - point) > _lengthThredshold; ++step) {
        const Vec2 direction = Randomize(Normalize(target - point));
        // With arcLength 1 and arcVariation 0.5, a step measures between 0.5 and 1.
        point += direction * Selector::RandomRange(arcLength * arcVariation, arcLength);
        TheLineRenderer->Points.push_back(point);
    }
}

Vec2 LightningEffect::Randomize(Vec2 direction) const {
    direction.x += Selector::RandomRange(-1.0f, 1.0f) * inaccuracy;
    direction.y += Selector::RandomRange(-1.0f, 1.0f) * inaccuracy;
    return Normalize(direction);
}

}  // namespace orvalin::board
