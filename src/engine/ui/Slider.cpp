/*
 * Maps the pointer's place on the track to a value, and shows that value by moving the anchors of
 * fill and knob.
 */
#include "engine/ui/Slider.hpp"

namespace orvalin {

Slider::Slider(SceneObject& fill, SceneObject* knob) : _fill(fill), _knob(knob) {
    // A fill that is stretched already keeps its margins.
    if (fill.AnchorMin() == fill.AnchorMax()) fill.Stretch();
    Show();
}

void Slider::SetValue(float value) {
    // NaN can come from a track of zero width, where `OnDrag` divides 0 by 0.
    value = std::isnan(value) ? 0 : Clamp01(value);
    if (std::exchange(_value, value) == value) return;
    Show();
    OnValueChanged.Raise(value);
}

void Slider::Show() const {
    _fill->SetAnchors({0, _fill->AnchorMin().y}, {_value, _fill->AnchorMax().y}).SetActive(_value > 0);
    if (_knob) _knob->SetAnchors({_value, _knob->AnchorMin().y}, {_value, _knob->AnchorMax().y});
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    const SceneObject& track = *_fill->Parent();
    // On a track from -100 to 100, a local x of 50 gives 150 / 200 = 0.75.
    SetValue((track.ToWorld().InversePoint(event.Position).x - track.LocalRect().Min.x) / track.Size().x);
}

}  // namespace orvalin
