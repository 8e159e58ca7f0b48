#include "engine/render/SpriteRenderer.hpp"

#include "engine/render/Bounds.hpp"
#include "engine/render/StretchedPicture.hpp"

namespace orvalin {

void SpriteRenderer::Draw(DrawContext& context) {
    if (!Picture) return;
    const Vec2 size = Size.value_or(Picture->NativeSize() * context.UnitsPerPixel());
    const Rect area{size * -0.5f, size * 0.5f};
    if (!HasArea(area) || !context.Shows(area)) return;
    if (Shaded) {
        // At its own size it is sliced too, so that a solid middle is filled without the atlas.
        StretchedPicture(context, *Picture, area, Size.has_value()).Draw(Tint, *Shaded);
    } else if (Size) {
        StretchedPicture(context, *Picture, area).Draw(Tint);
    } else {
        context.AddSprite(Picture, {0, 0}, size, 0, Tint);
    }
}

}  // namespace orvalin
