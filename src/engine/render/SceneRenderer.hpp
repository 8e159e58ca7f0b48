#pragma once

#include "engine/render/DrawContext.hpp"
#include "engine/render/View.hpp"

namespace orvalin {

/// Draws the scene tree through the cameras, in as few batches as the sorting allows.
class SceneRenderer {
public:
    static SceneRenderer& Instance();

    void Draw();

    /// How many draw calls the last `Draw` made.
    int DrawCalls() const { return _drawCalls; }

private:
    void DrawView(const View& view, Color background, Texture* target, const SceneObject* canvasOwner);

    DrawList _list;
    DrawContext _context;
    int _drawCalls = 0;
};

}  // namespace orvalin
