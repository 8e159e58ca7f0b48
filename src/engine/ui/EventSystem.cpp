/*
 * Turns raw pointer input into calls on the handlers of UI objects. A press finds the hit object
 * and picks the nearest press, click and drag handlers from there upward; these stay the gesture's
 * targets until it is released or cancelled. A move may turn the press into a drag, which gives up
 * the click. Handlers may destroy objects, so targets are held by handle, and the gesture is
 * cleared before its end is announced.
 */
#include "engine/ui/EventSystem.hpp"

#include "engine/core/Log.hpp"
#include "engine/io/Device.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Singleton.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Selectable.hpp"

namespace orvalin {
namespace {

/// How far the pointer must move before a press becomes a drag, in reference pixels.
constexpr float kDragThreshold = 12;

/// The nearest object, from `object` upward, with a live `Handler`.
template <class Handler>
SceneObject* Nearest(SceneObject* object) {
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (component->IsLive() && dynamic_cast<Handler*>(component.get())) return object;
        }
    }
    return nullptr;
}

/// Visits the object's handlers of one kind, live or not, for as long as the object exists.
template <class Handler, class Visitor>
void ForEachHandler(Handle<SceneObject> object, Visitor visit) {
    // The handle and the count are checked again on each round, because a visit may destroy the
    // object or change its components.
    for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
        Component& component = *object->Components()[i];
        if (auto* handler = dynamic_cast<Handler*>(&component)) {
            Log::Guard([&] { visit(*handler, component.IsLive()); });
        }
    }
}

/// Calls the object's live handlers.
template <class Handler, class... Parameters, class... Args>
void Send(Handle<SceneObject> object, void (Handler::*method)(Parameters...), const Args&... args) {
    ForEachHandler<Handler>(object, [&](Handler& handler, bool isLive) {
        if (isLive) (handler.*method)(args...);
    });
}

void CancelPress(Handle<SceneObject> object) {
    // Handlers that are no longer live are told as well, so that none is left believing it is
    // pressed.
    ForEachHandler<PressHandler>(object, [](PressHandler& handler, bool) { handler.OnPointerCancel(); });
}

}  // namespace

EventSystem& EventSystem::Instance() {
    return Singleton<EventSystem>();
}

void EventSystem::Handle(const PointerInput& input) {
    // Canvases must match the camera before any hit test, which works with their world transforms.
    Canvas::FollowCamera();
    switch (input.What) {
        case PointerInput::Kind::Press: return Press(input.Position);
        case PointerInput::Kind::Move: return Move(input.Position);
        case PointerInput::Kind::Release: return Release(input.Position);
        case PointerInput::Kind::Cancel: return Cancel();
        case PointerInput::Kind::Wheel: return Wheel(input.Position, input.WheelSteps);
    }
}

SceneObject* EventSystem::Raycast(Vec2 screenPoint) const {
    const Vec2 point = ScreenToWorld(screenPoint);
    const std::span<const DrawList::Entry> targets = _targets.Touchable();
    // Goes from the last entry to the first, so that the one in front wins.
    for (auto target = targets.rbegin(); target != targets.rend(); ++target) {
        SceneObject& object = target->Item->Object();
        const Affine& toWorld = object.ToWorld();
        // A transform flattened to no area has no inverse, so it is skipped before the point is
        // taken into local space.
        if (Cross(toWorld.X, toWorld.Y) == 0 || !object.LocalRect().Contains(toWorld.InversePoint(point))) continue;
        if (!target->Around.Clip || target->Around.Clip->Contains(point)) return &object;
    }
    return nullptr;
}

void EventSystem::Press(Vec2 screenPoint) {
    // A press that arrives during another gesture ends that one first, so its handlers still get
    // their cancel and let-go.
    Cancel();
    SceneObject* hit = Raycast(screenPoint);
    _gesture = {Nearest<PressHandler>(hit), Nearest<ClickHandler>(hit), Nearest<DragHandler>(hit), screenPoint};
    const Selectable* control = _gesture.Pressed ? _gesture.Pressed->Get<Selectable>() : nullptr;
    // Pressing empty space or a locked control leaves the earlier selection in place.
    if (control && control->IsInteractable()) _selected = _gesture.Pressed;
    Send(_gesture.Dragged, &DragHandler::OnGrab);
    Send(_gesture.Pressed, &PressHandler::OnPointerDown, PointerEvent{ScreenToWorld(screenPoint)});
}

void EventSystem::Move(Vec2 screenPoint) {
    if (!_gesture.Dragged || screenPoint == _gesture.Position) return;
    const Vec2 from = ScreenToWorld(_gesture.Position);
    if (!_gesture.IsDragging) {
        const float screenScale = Device::Instance().Info().ScreenSize.y / ScreenInReferencePixels().y;
        // On a screen 2560 pixels high with 1280 reference pixels the scale is 2, so a drag starts
        // at 24 screen pixels. Until then the stored position stays at the press, so slow moves
        // add up and the first drag event covers the whole way.
        if (Length(screenPoint - _gesture.Position) < kDragThreshold * screenScale) return;
        _gesture.IsDragging = true;
        _gesture.Clicked = {};
        // The press is forgotten as well as cancelled, so the release won't reach that object. An
        // object that takes both press and drag keeps its press and still gets the release.
        if (_gesture.Pressed != _gesture.Dragged) CancelPress(std::exchange(_gesture.Pressed, {}));
        Send(_gesture.Dragged, &DragHandler::OnBeginDrag, PointerEvent{from});
    }
    _gesture.Position = screenPoint;
    const Vec2 to = ScreenToWorld(screenPoint);
    Send(_gesture.Dragged, &DragHandler::OnDrag, PointerEvent{to, to - from});
}

void EventSystem::Release(Vec2 screenPoint) {
    // The last stretch may itself cross the threshold and turn the click into a drag, so it is
    // handled before the click is judged.
    Move(screenPoint);
    const Gesture gesture = std::exchange(_gesture, {});
    bool isClick = gesture.Clicked && gesture.Clicked.Get() == Nearest<ClickHandler>(Raycast(screenPoint));
    // A control that was locked when pressed, or was hidden since, has let go of the press.
    if (const Selectable* control = isClick ? gesture.Clicked->Get<Selectable>() : nullptr) {
        // Asked before the handlers hear of the release, so that their response can't change the
        // answer.
        isClick = control->IsPressed();
    }

    const PointerEvent event{ScreenToWorld(screenPoint)};
    ForEachHandler<PressHandler>(gesture.Pressed, [&](PressHandler& handler, bool isLive) {
        isLive ? handler.OnPointerUp(event) : handler.OnPointerCancel();
    });
    EndDrag(gesture);
    // Sent last, when the press and the drag are over. If a handler above destroyed the object,
    // the handle is empty and nothing is called.
    if (isClick) Send(gesture.Clicked, &ClickHandler::OnPointerClick, event);
}

void EventSystem::Cancel() {
    const Gesture gesture = std::exchange(_gesture, {});
    CancelPress(gesture.Pressed);
    EndDrag(gesture);
}

void EventSystem::EndDrag(const Gesture& gesture) {
    ForEachHandler<DragHandler>(gesture.Dragged, [&](DragHandler& handler, bool) {
        // A grab that never became a drag gets no OnEndDrag, but OnLetGo follows either way.
        if (gesture.IsDragging) handler.OnEndDrag({ScreenToWorld(gesture.Position)});
        handler.OnLetGo();
    });
}

void EventSystem::Wheel(Vec2 screenPoint, float steps) const {
    Send(Nearest<WheelHandler>(Raycast(screenPoint)), &WheelHandler::OnWheel,
         PointerEvent{.Position = ScreenToWorld(screenPoint), .WheelSteps = steps});
}

}  // namespace orvalin
