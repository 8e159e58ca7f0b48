#pragma once

#include "engine/core/Math.hpp"

/// Interfaces for components that want the pointer. An event goes to the nearest object, from the one that was hit
/// upward, with a live handler of that kind, and there to every such handler.
namespace orvalin {

struct PointerEvent {
    /// In the world: where the pointer is, and how far it moved since the last event.
    Vec2 Position{0, 0};
    Vec2 Delta{0, 0};
    float WheelSteps = 0;
};

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;
    /// Goes to the object that was pressed, wherever the pointer is by then.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// In place of the release, when the touch is lost or becomes a drag of another object.
    virtual void OnPointerCancel() {}

protected:
    ~PressHandler() = default;
};

class ClickHandler {
public:
    /// A press and a release on the same object, with no drag between them.
    virtual void OnPointerClick(const PointerEvent& event) = 0;

protected:
    ~ClickHandler() = default;
};

class DragHandler {
public:
    /// The pointer went down on it or below it, and was lifted or lost; a drag may come in between.
    virtual void OnGrab() {}
    virtual void OnLetGo() {}

    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    virtual void OnWheel(const PointerEvent& event) = 0;

protected:
    ~WheelHandler() = default;
};

}  // namespace orvalin
