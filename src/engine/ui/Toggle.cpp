#include "engine/ui/Toggle.hpp"

#include "engine/ui/ToggleGroup.hpp"

namespace orvalin {

void Toggle::SetOn(bool isOn) {
    if (std::exchange(_isOn, isOn) == isOn) return;
    if (isOn && _group) _group->SwitchOffAllBut(*this);
    // A listener of another toggle may have switched this one back, and has then told of that.
    if (_isOn == isOn) OnValueChanged.Raise(isOn);
}

void Toggle::JoinGroup(ToggleGroup& group) {
    if (_group) std::erase_if(_group->_toggles, [this](const Handle<Toggle>& t) { return t.Get() == this; });
    _group = group;
    group._toggles.emplace_back(this);
    if (_isOn) group.SwitchOffAllBut(*this);
}

ToggleGroup* Toggle::Group() const {
    return _group.Get();
}

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
    if (IsInteractable() && !(_isOn && _group)) SetOn(!_isOn);
}

}  // namespace orvalin
