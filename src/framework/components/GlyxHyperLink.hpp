#pragma once

#include "engine/scene/Component.hpp"
#include "engine/ui/PointerHandlers.hpp"

namespace orvalin::framework {

/// Opens the links of the rich label on its object when they are clicked. The label must take the pointer.
class GlyxHyperLink final : public Component, public ClickHandler {
public:
    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace orvalin::framework
