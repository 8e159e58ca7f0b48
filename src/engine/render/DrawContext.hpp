#pragma once

#include "engine/core/Affine.hpp"
#include "engine/render/Batcher.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/Sprite.hpp"

namespace orvalin {

/// What a drawable draws through. It applies the drawable's blend mode and the groups and clips above it, but not its
/// tint: colours are used as they are given.
class DrawContext {
public:
    /// The units that positions and sizes are given in: those of the drawable's object, or those of the world.
    enum class Space { Object, World };

    using Shade = decltype(Vertex::Tint);

    /// Adds the whole sprite, unsliced, turned about its centre. Without a sprite the quad is solid.
    void AddSprite(const Sprite* picture, Vec2 center, Vec2 size, float degrees, Color tint,
                   Space space = Space::Object);

    /// Adds the `uv` part of a texture over `area`, which `toOutput` maps to output pixels; their corners correspond.
    void AddQuad(Texture& source, const Rect& uv, const Rect& area, const Affine& toOutput, Shade shade);

    /// Adds a convex polygon that is given in output pixels. It is solid when its part of the source is known to be
    /// opaque white; the white patch of the atlas is recognised anyway.
    void AddPolygon(Texture& source, std::span<const Vertex> corners, bool isSolid = false);

    /// Draws all that has been added so far, as is needed before a texture in use is overwritten.
    void Flush();

    /// A colour as the groups above the drawable leave it.
    Shade ShadeOf(Color color) const;

    Texture& Atlas();
    /// Where a sprite lies in the atlas, from 0 to 1; without one, a solid white patch. Given the output pixels that
    /// it is to cover, a smaller copy of it where that looks smoother.
    Rect UvOf(const Sprite* picture);
    Rect UvOf(const Sprite* picture, Vec2 outputSize);

    /// Whether what is drawn shows through where the picture is transparent.
    bool Blends() const { return _mode != Blend::Opaque; }

    /// Whether the drawable is below a canvas, where its object's units are reference pixels.
    bool IsOnCanvas() const { return _around.IsOnCanvas; }
    /// The length of a reference pixel in the object's units.
    float UnitsPerPixel() const { return IsOnCanvas() ? 1 : 1 / kPixelsPerUnit; }

    /// From the object's units to output pixels.
    const Affine& ToOutput() const { return _objectToOutput; }
    /// Output pixels a reference pixel, for an object that is not scaled.
    float NaturalScale() const { return _around.PixelSize * _worldToOutput.X.x; }

    /// Whether any of a rectangle in the object's units lies within the output and the clip.
    bool Shows(const Rect& area) const;

private:
    friend class SceneRenderer;

    /// Draws the entries onto a surface that has been begun, and returns how many calls that took.
    int Render(std::span<const DrawList::Entry> entries, const Affine& worldToOutput, Vec2 outputSize);

    void Enter(const DrawList::Entry& entry, Vec2 outputSize);
    void EndPiece();
    /// Without a source the corners are filled with their colours.
    void AddCorners(Texture* source, Blend mode, std::span<const Vertex> corners);

    Batcher _batcher;
    Batcher::Piece _piece;
    Surroundings _around;
    Affine _worldToOutput;
    Affine _objectToOutput;
    Rect _visibleArea;
    /// The drawable's own.
    Blend _mode = Blend::Alpha;
    int _drawCalls = 0;

    Texture* _atlas = nullptr;
    Vec2 _atlasSize{1, 1};
    float _maxReduction = 1;
    const Sprite* _white = nullptr;
    Rect _whiteUv;
};

}  // namespace orvalin
