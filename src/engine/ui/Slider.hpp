#pragma once

#include "engine/core/Event.hpp"
#include "engine/ui/Selectable.hpp"

namespace orvalin {

/// A value from 0 to 1 that the player drags, or a progress bar when it is not interactable.
class Slider : public Selectable, public DragHandler {
public:
    /// `fill` is stretched over that part of its parent's width, and hidden at 0; `knob` is anchored at its end.
    explicit Slider(SceneObject& fill, SceneObject* knob = nullptr);

    Event<float> OnValueChanged;

    float Value() const { return _value; }
    /// Clamps it.
    void SetValue(float value);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void Show() const;

    Handle<SceneObject> _fill;
    Handle<SceneObject> _knob;
    float _value = 0;
};

}  // namespace orvalin
