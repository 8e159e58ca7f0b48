#pragma once

#include <array>
#include <functional>

#include "data/constant/Board.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/PointerHandlers.hpp"

namespace orvalin {
class LineRenderer;
class SpriteRenderer;
}  // namespace orvalin

namespace orvalin::board {

/// Turns a drag on the board's touch area into the direction of the next volley, and draws the guide meanwhile.
class BallDragController : public Component, public PressHandler {
public:
    /// The weight of the newest touch point in the smoothed one.
    static constexpr float kSPointLerpTime = 0.334f;

    // Set by the scene

    /// The marker at the first wall contact.
    Handle<SpriteRenderer> RelfectBallSprRenderer;
    /// The path to the wall, and the stretch after it. Their origin is the first ball.
    std::array<Handle<LineRenderer>, Constant::BallDotLineCount> TheLineRenderers;
    /// The tutorial's hint; only the tutorial and the HUD touch it.
    Handle<LineRenderer> IntroHelpLineRenderer;

    std::function<void(Vec2 direction)> OnFireAction;
    /// The radius of the balls of the game, which the guide keeps clear of the walls with.
    std::function<float()> BallRadius;
    /// The latest aim; it lasts from one turn to the next.
    Vec2 Direction{0, 0};
    /// Whether a drag is under way.
    bool IsBegin = false;

    /// True from a shot until it is armed again.
    bool IsFired() const { return _isFired; }

    /// Arms it for one shot.
    void Init() { _isFired = false; }
    /// Drops the present aim, and stays armed.
    void ForceCancel();
    /// Drops the present aim, and takes no other until `Init`.
    void Disarm();

    /// The touch is read from the input; the events' contents are not used.
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    /// Shows or hides the marker and both guide lines.
    void EnableDotLine(bool enable);

    /// One step of the smoothing; `init` starts it afresh at the target.
    static Vec2 lowPassFilter(Vec2 target, Vec2& buffer, float factor, bool init);

private:
    void Update(float delta) override;
    void UpdateIndicator(Vec2 worldPoint);

    bool _isFired = true;
    Vec2 _intermediateValueBuf{0, 0};
};

}  // namespace orvalin::board
