#pragma once

#include "engine/scene/Component.hpp"

namespace orvalin {

/// Fades or locks everything at and below its object. Nested groups multiply.
class CanvasGroup : public Component {
public:
    float Alpha = 1;
    /// While false, the controls ignore the pointer.
    bool Interactable = true;
    /// While false, the pointer passes through.
    bool BlocksPointer = true;
    /// From 0 to 1: how far the tints are washed out and dimmed, for what is spent or out of reach.
    float Greyed = 0;
};

}  // namespace orvalin
