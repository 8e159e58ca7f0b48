#pragma once

#include "engine/core/Affine.hpp"
#include "engine/render/text/TextLayout.hpp"

namespace orvalin {

class DrawContext;
struct TextImage;

/// Draws one label's layout, from images that match the output pixel for pixel whenever its size is at rest.
class TextPainter {
public:
    /// Call it when the layout has changed.
    void Forget() { _images.clear(); }

    /// Chooses the scale to rasterise at. `toOutput` maps the layout to output pixels.
    void Prepare(const TextLayout& layout, const Affine& toOutput, float naturalScale);

    /// Draws it moved by `shift` in the layout's units; given `areas`, only what lies within them.
    void Paint(DrawContext& context, const TextLayout& layout, const std::vector<Rect>* areas, Vec2 shift, Color color);

private:
    void SpaceRuns(const TextLayout& layout);
    /// From the pixels of a run's image to those of the output.
    Affine Place(const TextLayout& layout, std::size_t run, Vec2 shift) const;

    /// One a run.
    std::vector<std::shared_ptr<const TextImage>> _images;
    std::vector<float> _lefts;
    Affine _toOutput;
    /// Image pixels a unit of the layout.
    float _scale = 0;
    bool _snaps = false;

    /// How far the object is scaled: for the images, and as last seen and since when.
    float _imageZoom = 0;
    float _seenZoom = 0;
    double _seenSince = 0;
};

}  // namespace orvalin
