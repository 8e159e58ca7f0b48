#pragma once

#include "engine/scene/SceneObject.hpp"

namespace orvalin {

/// While enabled, lays its object's active children out in rows, centred, from the top down.
class GridLayout : public Component {
public:
    Vec2 CellSize{100, 100};
    Vec2 Spacing{0, 0};
    int Columns = 1;

    /// Does so at once, without waiting for the end of the frame.
    void Arrange() const;

private:
    void LateUpdate(float /*delta*/) override { Arrange(); }
};

}  // namespace orvalin
