/*
 * Draws a sprite centred on its object's origin, at its native size unless one is set.
 */
#include "engine/render/SpriteRenderer.hpp"

#include "engine/render/Bounds.hpp"
#include "engine/render/StretchedPicture.hpp"

namespace orvalin {

void SpriteRenderer::Draw(DrawContext& context) {
    if (!Picture) return;
    const Vec2 size = Size.value_or(Picture->NativeSize() * context.UnitsPerPixel());
    const Rect area{size * -0.5f, size * 0.5f};
    // A size of zero draws nothing, and a picture out of view is dropped before any stretching is
    // worked out.
    if (!HasArea(area) || !context.Shows(area)) return;
    if (Shaded) {
        StretchedPicture(context, *Picture, area, !Size).Draw(Tint, *Shaded);
    } else if (Size) {
        StretchedPicture(context, *Picture, area).Draw(Tint);
    } else {
        context.AddSprite(Picture, {0, 0}, size, 0, Tint);
    }
}

}  // namespace orvalin
