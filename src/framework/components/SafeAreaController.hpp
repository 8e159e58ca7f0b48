#pragma once

#include <vector>

#include "engine/scene/SceneObject.hpp"

namespace orvalin::framework {

/// Anchors rectangles to the screen's safe area, once, when it is created.
class SafeAreaController final : public Component {
public:
    std::vector<Handle<SceneObject>> PanelRoots;

    /// What it applied: the area in screen pixels, and its corners as parts of the screen.
    Rect LastSafeArea;
    Vec2 LastAnchorMin{0, 0};
    Vec2 LastAnchorMax{0, 0};

private:
    void Created() override;
};

}  // namespace orvalin::framework
