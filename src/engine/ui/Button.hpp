/*
 * A control that passes a pointer click on to the listeners of its event.
 */
#pragma once

#include "engine/core/Event.hpp"
#include "engine/ui/Selectable.hpp"

namespace orvalin {

class Button : public Selectable, public ClickHandler {
public:
    Event<> OnClick;

    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace orvalin
