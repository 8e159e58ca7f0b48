#pragma once

#include "engine/core/Event.hpp"
#include "engine/ui/Selectable.hpp"

namespace orvalin {

class ToggleGroup;

class Toggle : public Selectable, public ClickHandler {
public:
    explicit Toggle(bool isOn = false) : _isOn(isOn) {}

    /// Raised by every change, from the player or from code, and only by a change.
    Event<bool> OnValueChanged;

    bool IsOn() const { return _isOn; }
    void SetOn(bool isOn);

    void JoinGroup(ToggleGroup& group);
    ToggleGroup* Group() const;

    void OnPointerClick(const PointerEvent& event) override;

private:
    bool _isOn;
    Handle<ToggleGroup> _group;
};

}  // namespace orvalin
