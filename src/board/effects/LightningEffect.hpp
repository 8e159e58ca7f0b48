#pragma once

#include <functional>

#include "engine/scene/SceneObject.hpp"

namespace orvalin {
class LineRenderer;
}

namespace orvalin::board {

/// A short-lived jagged line that takes a new random path every frame. Its object stays at the world's origin.
class LightningEffect : public Component {
public:
    using Action = std::function<void(LightningEffect&)>;

    // Set by the template

    Handle<LineRenderer> TheLineRenderer;
    /// The longest step of the path, and the part of it that the shortest is.
    float arcLength = 1;
    float arcVariation = 1;
    /// How far a step strays from the straight way.
    float inaccuracy = 0.5f;

    /// Run once when its time is up.
    Action DestroyAction;

protected:
    void Begin(float duration, Action destroyAction, float lengthThreshold);

    /// Adds steps to the line until it is within the threshold of the target. Neither end is added.
    void Walk(Vec2 from, Vec2 target);

private:
    /// Fills the emptied line.
    virtual void BuildPath() = 0;

    void Created() override;
    void Enabled() override { _elapsed = 0; }
    void Update(float delta) override;

    Vec2 Randomize(Vec2 direction) const;

    float _elapsed = 0;
    float _duration = 0;
    float _lengthThredshold = 0;
};

}  // namespace orvalin::board
