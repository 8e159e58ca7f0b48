#pragma once

#include "engine/ui/PointerHandlers.hpp"
#include "framework/windows/UIPanel.hpp"

namespace orvalin::screens {

/// The transparent layer over the board. It shares its object with the aim, so both get every press.
class UIBallControllerPanel final : public framework::UIPanel, public PressHandler {
public:
    static UIBallControllerPanel& Build(SceneObject& touchArea);

    /// Whether the board has ever been pressed.
    bool IsPointerDown = false;

    void OnPointerDown(const PointerEvent& event) override;
    void Reset() { IsPointerDown = false; }
};

}  // namespace orvalin::screens
