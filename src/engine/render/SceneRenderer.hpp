#pragma once

namespace orvalin {

/// Draws the scene tree through the cameras, in as few batches as the sorting allows.
class SceneRenderer {
public:
    static SceneRenderer& Instance();

    void Draw();
};

}  // namespace orvalin
