#pragma once

#include "engine/scene/Component.hpp"
#include "engine/ui/PointerHandlers.hpp"

namespace orvalin::framework {

/// Sounds when the control on its object is clicked. Add it before the control, whose listeners may hide or lock it.
class UIClickSoundController final : public Component, public ClickHandler {
public:
    explicit UIClickSoundController(int audioIndex = 0) : AudioIndex(audioIndex) {}

    int AudioIndex;

    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace orvalin::framework
