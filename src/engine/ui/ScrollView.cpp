#include "engine/ui/ScrollView.hpp"

#include "engine/scene/Time.hpp"
#include "engine/ui/ClipRect.hpp"
#include "engine/ui/Image.hpp"

namespace orvalin {
namespace {

/// The part of its speed that a fling keeps over a second.
constexpr float kSpeedKept = 0.135f;
constexpr float kRestingSpeed = 5;
/// How quickly the fling speed follows that of the drag, a second.
constexpr float kSpeedTracking = 25;

constexpr float kSpringSeconds = 0.1f;
constexpr float kGlideSeconds = 0.07f;
/// A spring or a glide has arrived when it is this close.
constexpr float kArrivalDistance = 0.25f;

/// How far the content can be pulled past an end, as a part of the view's height.
constexpr float kMaxStretch = 0.4f;
/// How much of a drag the content follows where it leaves an end.
constexpr float kStretchGive = 0.55f;

constexpr float kWheelStep = 120;

/// How far a pull moves the content past an end; it never reaches `limit`.
float StretchOf(float pull, float limit) {
    return pull * kStretchGive * limit / (limit + std::abs(pull) * kStretchGive);
}

float PullOf(float stretch, float limit) {
    return stretch * limit / (kStretchGive * std::max(limit - std::abs(stretch), kArrivalDistance));
}

}  // namespace

ScrollView& ScrollView::AddTo(SceneObject& object) {
    object.Add<ClipRect>();
    object.Add<Image>().TakesPointer = true;
    return object.Add<ScrollView>(object.AddChild("Content").SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}));
}

float ScrollView::MaxOffset() const {
    return std::max(_content->Size().y - Object().Size().y, 0.0f);
}

void ScrollView::SetOffset(float offset) {
    MoveTo(Clamped(offset));
    Velocity = 0;
    _glideTarget.reset();
}

void ScrollView::GlideTo(float offset) {
    _glideTarget = Clamped(offset);
}

void ScrollView::MoveTo(float offset) const {
    _content->SetAnchoredPosition({_content->AnchoredPosition().x, offset});
}

void ScrollView::OnGrab() {
    _isHeld = true;
    Velocity = 0;
    _dragged = 0;
    _glideTarget.reset();
}

void ScrollView::OnLetGo() {
    _isHeld = false;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const float limit = Object().Size().y * kMaxStretch;
    if (MaxOffset() <= 0 || limit <= 0) return;
    const Affine& toWorld = Object().ToWorld();
    const float step = toWorld.InversePoint(toWorld.Origin + event.Delta).y;
    const float before = Offset();
    const float pulled = Clamped(before) + PullOf(before - Clamped(before), limit) + step;
    MoveTo(Clamped(pulled) + StretchOf(pulled - Clamped(pulled), limit));
    _dragged += Offset() - before;
}

void ScrollView::OnWheel(const PointerEvent& event) {
    if (!_isHeld) GlideTo(_glideTarget.value_or(Offset()) - event.WheelSteps * kWheelStep);
}

void ScrollView::Disabled() {
    _isHeld = false;
    if (_content) SetOffset(_glideTarget.value_or(Offset()));
}

void ScrollView::LateUpdate(float /*delta*/) {
    const float delta = Time::UnscaledDelta();
    if (delta <= 0) return;
    const float dragged = std::exchange(_dragged, 0);
    if (_isHeld) {
        Velocity = HasInertia ? Lerp(Velocity, dragged / delta, Clamp01(kSpeedTracking * delta)) : 0;
        return;
    }

    const float target = Clamped(_glideTarget.value_or(Offset()));
    if (!_glideTarget && target == Offset()) return Coast(delta);
    MoveTo(SmoothDamp(Offset(), target, Velocity, _glideTarget ? kGlideSeconds : kSpringSeconds, delta));
    if (std::abs(Offset() - target) < kArrivalDistance) SetOffset(target);
}

void ScrollView::Coast(float delta) {
    if (!HasInertia || std::abs(Velocity) < kRestingSpeed) Velocity = 0;
    if (Velocity == 0) return;
    Velocity *= std::pow(kSpeedKept, delta);
    const float next = Offset() + Velocity * delta;
    MoveTo(next);
    if (next == Clamped(next)) return;

    // However fast it reaches an end, the spring must catch it well within the view.
    const float limit = Object().Size().y * kMaxStretch / 2;
    MoveTo(Clamped(next) + StretchOf(next - Clamped(next), limit));
    Velocity = std::clamp(Velocity, -limit / kSpringSeconds, limit / kSpringSeconds);
}

}  // namespace orvalin
