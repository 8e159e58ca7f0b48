#pragma once

#include <optional>

#include "engine/scene/SceneObject.hpp"
#include "engine/ui/PointerHandlers.hpp"

namespace orvalin {

/// Scrolls a tall child up and down within its object's rectangle: by drag, with inertia and springy ends, and by
/// wheel. It runs on real time.
class ScrollView : public Component, public DragHandler, public WheelHandler {
public:
    /// Gives the object clipping, an area that takes the pointer, and a view whose content is a new child, "Content",
    /// as wide as the object and hung from its top.
    static ScrollView& AddTo(SceneObject& object);

    explicit ScrollView(SceneObject& content) : _content(content) {}

    /// Set its height to what it holds.
    SceneObject& Content() const { return *_content; }

    bool HasInertia = true;
    /// In units a second; positive moves on toward the content's bottom.
    float Velocity = 0;

    /// How much of the content is hidden above the top.
    float Offset() const { return _content->AnchoredPosition().y; }
    float MaxOffset() const;
    /// Jumps there, as far as the content allows, and stops.
    void SetOffset(float offset);
    /// Eases there, as far as the content allows.
    void GlideTo(float offset);

    bool IsGliding() const { return _glideTarget.has_value(); }
    /// Whether the pointer is down on it.
    bool IsHeld() const { return _isHeld; }

    void OnGrab() override;
    void OnLetGo() override;
    void OnDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

private:
    void Disabled() override;
    void LateUpdate(float delta) override;

    void Coast(float delta);
    void MoveTo(float offset) const;
    float Clamped(float offset) const { return std::clamp(offset, 0.0f, MaxOffset()); }

    Handle<SceneObject> _content;
    std::optional<float> _glideTarget;
    /// How far it has been dragged in this frame.
    float _dragged = 0;
    bool _isHeld = false;
};

}  // namespace orvalin
