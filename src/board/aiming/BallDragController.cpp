/*
 * Turns a press, a drag and a release into one shot. While a drag lasts, each update smooths the
 * touch, converts it to world space and redraws the guide, and the release passes the latest
 * `Direction` to `OnFireAction`. `_isFired` gates all of this: it starts out true, so presses are
 * ignored until `Init`, and each shot sets it again.
 */
#include "board/aiming/BallDragController.hpp"

#include "board/BoardMotion.hpp"
#include "board/BoardScene.hpp"
#include "data/constant/Board.hpp"
#include "engine/anim/Tween.hpp"
#include "engine/physics/CircleCast.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Input.hpp"

namespace orvalin::board {
namespace {

/// Dragging below this height takes the aim back.
constexpr float kCancelHeight = -5;
constexpr float kMaxAngleToVertical = 90 - Constant::ShootingMinAngle;

// A zero offset aims straight up, and an aim too flat or downward is held at the limit on its own
// side. Were the limit 80 degrees, an aim 85 degrees to the left would become 80 to the left.
Vec2 AimAlong(Vec2 offset) {
    const Vec2 direction = Normalize(offset);
    if (direction == Vec2(0, 0)) return kUp;
    if (std::abs(SignedAngle(kUp, direction)) < kMaxAngleToVertical) return direction;
    return Rotate(kUp, direction.x < 0 ? kMaxAngleToVertical : -kMaxAngleToVertical);
}

}  // namespace

Vec2 BallDragController::lowPassFilter(Vec2 target, Vec2& buffer, float factor, bool init) {
    // With a factor of 0.334, a touch that jumps from 0 to 300 is smoothed to about 100, then 167.
    buffer = Lerp(init ? target : buffer, target, factor);
    return buffer;
}

void BallDragController::OnPointerDown(const PointerEvent& /*event*/) {
    if (_isFired) return;
    IsBegin = true;
    lowPassFilter(Input::Instance().PointerPosition(), _intermediateValueBuf, kSPointLerpTime, true);

    // The guide waits for the first aim, and a quick tap may be over by then.
    CallNextFrame([this] {
        if (IsBegin) EnableDotLine(true);
    }).BoundTo(Object());
}

void BallDragController::OnPointerUp(const PointerEvent& /*event*/) {
    if (_isFired || !IsBegin) return;
    // Disarming comes before the callback, so an `Init` made within the callback stays in force.
    Disarm();
    if (OnFireAction) OnFireAction(Direction);
}

void BallDragController::ForceCancel() {
    Disarm();
    Init();
}

void BallDragController::Disarm() {
    _isFired = true;
    IsBegin = false;
    EnableDotLine(false);
}

void BallDragController::EnableDotLine(bool enable) {
    RelfectBallSprRenderer->SetEnabled(enable);
    for (const auto& line : TheLineRenderers) line->SetEnabled(enable);
}

void BallDragController::Update(float /*delta*/) {
    if (!IsBegin || _isFired) return;
    const std::optional<Vec2> touch = Input::Instance().Touch();
    // A touch that vanishes without a release cancels the aim instead of firing it.
    if (!touch) return ForceCancel();

    const Vec2 smoothed = lowPassFilter(*touch, _intermediateValueBuf, kSPointLerpTime, false);
    const Vec2 worldPoint = BoardScene::Instance().TheCamera->ScreenToWorld(smoothed);
    if (worldPoint.y < kCancelHeight) return ForceCancel();
    UpdateIndicator(worldPoint);
}

void BallDragController::UpdateIndicator(Vec2 worldPoint) {
    const Vec2 start = BoardScene::Instance().FirstBallIndicTrans->Position();
    Direction = AimAlong(worldPoint - start);

    const float radius = BallRadius();
    CastHit wall;
    // Without a wall hit the lines keep their former points, but `Direction` is already the new
    // aim.
    if (CircleCast(start, radius, Direction, kCastDistance, 1 << Constant::LayerSideUpBound, {&wall, 1}) == 0) return;

    const Vec2 contact = wall.Centroid - start;
    const Vec2 reflected = Normalize(Reflect(Direction, wall.Normal));
    TheLineRenderers[0]->Points = {{0, 0}, contact / 2.0f, contact};
    TheLineRenderers[1]->Points = {contact, contact + reflected, contact + 2.0f * reflected};
    RelfectBallSprRenderer->Object().SetPosition(wall.Centroid);
}

}  // namespace orvalin::board
