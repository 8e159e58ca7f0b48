/*
 * Draws a sprite or a texture into the object's rectangle, whole or filled in part. Draw settles
 * the area and the picture, and DrawPart expresses a partial fill as straight cuts across it. The
 * cuts use coordinates from 0 to 1 over the area, with the origin at the bottom left.
 */
#include "engine/ui/Image.hpp"

#include "engine/render/Bounds.hpp"
#include "engine/render/StretchedPicture.hpp"

namespace orvalin {
namespace {

Rect FitInside(const Rect& area, Vec2 proportions) {
    // An area of 200 x 100 with proportions 50 x 50 has room for 4 across and 2 down; the smaller
    // counts, which gives 100 x 100.
    const Vec2 room = area.Size() / proportions;
    const Vec2 half = proportions * (std::min(room.x, room.y) / 2);
    return {area.Center() - half, area.Center() + half};
}

/// A sector of at most half a turn, between two angles that count clockwise from the top.
void DrawSector(const StretchedPicture& picture, Color tint, float fromDegrees, float toDegrees) {
    const Vec2 center{0.5f, 0.5f};
    // These points lie at distance 1 from the centre, outside the unit square; they only give the
    // cuts their direction.
    const auto rim = [&](float degrees) { return center + Rotate({0, 1}, -degrees); };
    picture.Draw(tint,
                 std::array{picture.CutAlong(rim(fromDegrees), center), picture.CutAlong(center, rim(toDegrees))});
}

void DrawPart(const StretchedPicture& picture, Color tint, Image::FillMethod method, float amount) {
    switch (method) {
        case Image::FillMethod::Horizontal:
            // The direction of a cut decides which side stays: upward keeps the left, and
            // leftward, as below, keeps the bottom.
            picture.Draw(tint, std::array{picture.CutAlong({amount, 0}, {amount, 1})});
            break;
        case Image::FillMethod::Vertical:
            picture.Draw(tint, std::array{picture.CutAlong({1, amount}, {0, amount})});
            break;
        case Image::FillMethod::Radial:
            // Two cuts can bound no more than half a turn, so a larger fill takes two sectors:
            // 0.75 draws 0 to 180 degrees, then 180 to 270.
            DrawSector(picture, tint, 0, std::min(amount * 360, 180.0f));
            if (amount > 0.5f) DrawSector(picture, tint, 180, amount * 360);
            break;
    }
}

}  // namespace

Vec2 Image::NativeSize() const {
    if (RawTexture) return RawTexture->Size();
    return Picture ? Picture->NativeSize() : Vec2{0, 0};
}

void Image::SetNativeSize() {
    if (RawTexture || Picture) Object().SetSize(NativeSize());
}

void Image::Draw(DrawContext& context) {
    if ((!RawTexture && !Picture) || FillAmount <= 0) return;
    Rect area = Object().LocalRect();
    // An empty area ends here, before any fitting or cutting is worked out.
    if (!HasArea(area) || !context.Shows(area)) return;
    if (KeepsAspect) area = FitInside(area, NativeSize());

    const StretchedPicture picture =
        RawTexture ? StretchedPicture(context, *RawTexture, area) : StretchedPicture(context, *Picture, area);
    FillAmount < 1 ? DrawPart(picture, Tint, Fill, FillAmount) : picture.Draw(Tint);
}

}  // namespace orvalin
