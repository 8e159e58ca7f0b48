/*
 * Turns a list of items into batched triangles in output pixels. `Render` sets the maps, clip and
 * visible area for each item, lets it draw, and ends its piece. Sprites become quads, quads become
 * polygons, and their corners gather in one open piece until the source or mode changes.
 * `EndPiece` hands that piece to the batcher, and `Flush` sends the batches to the graphics.
 */
#include "engine/render/DrawContext.hpp"

#include <cmath>

#include "engine/core/Log.hpp"
#include "engine/render/Bounds.hpp"
#include "engine/scene/Resources.hpp"

namespace orvalin {
namespace {

/// How bright a fully greyed colour stays.
constexpr float kGreyedBrightness = 0.6f;
/// With more atlas pixels than this to an output pixel, linear filtering skips some.
constexpr float kMaxReduction = 2.2f;
/// Without filtering, any reduction skips some.
constexpr float kMaxUnfilteredReduction = 1;
/// A quad is trimmed when it is this many times as wide or as tall as the output.
constexpr float kMaxExcess = 1.5f;

// At an amount of 1 white comes down to 0.6, at 0.5 to 0.8. Alpha stays as it is.
Color Grey(Color color, float amount) {
    const float grey = (0.299f * color.r + 0.587f * color.g + 0.114f * color.b) * kGreyedBrightness;
    return Lerp(color, Color{grey, grey, grey, color.a}, amount);
}

// Clamps first, as a channel of 2 would otherwise come to 510 and wrap around to 254.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255));
}

bool IsUprightQuad(std::span<const Vertex> c) {
    return c.size() == 4 && c[0].Position.y == c[1].Position.y && c[1].Position.x == c[2].Position.x &&
           c[2].Position.y == c[3].Position.y && c[3].Position.x == c[0].Position.x;
}

/// Draws the corners of an upright quad in to the area, and keeps its picture where it was.
void TrimQuad(std::span<Vertex, 4> corners, const Rect& area) {
    // A copy, since the loop moves this corner first and measures the others from where it was.
    const Vertex origin = corners[0];
    const Vec2 size = corners[2].Position - origin.Position;
    const Vec2 uvAcross = corners[1].Uv - origin.Uv;
    const Vec2 uvDown = corners[3].Uv - origin.Uv;
    for (Vertex& corner : corners) {
        for (const int axis : {0, 1}) {
            corner.Position[axis] = std::clamp(corner.Position[axis], area.Min[axis], area.Max[axis]);
        }
        // A quad from 0 to 2000 trimmed at 1000 has its right corner at a share of 0.5, and so
        // takes the middle of the picture's span.
        const Vec2 share = (corner.Position - origin.Position) / size;
        corner.Uv = origin.Uv + uvAcross * share.x + uvDown * share.y;
    }
}

}  // namespace

int DrawContext::Render(std::span<const DrawList::Entry> entries, const Affine& worldToOutput, Vec2 outputSize) {
    _worldToOutput = worldToOutput;
    _drawCalls = 0;
    for (const DrawList::Entry& entry : entries) {
        Enter(entry, outputSize);
        Log::Guard([&] { entry.Item->Draw(*this); });
        // Must come before the next item is entered, which replaces the clip and visible area that
        // this piece depends on.
        EndPiece();
    }
    Flush();
    return _drawCalls;
}

void DrawContext::Enter(const DrawList::Entry& entry, Vec2 outputSize) {
    _around = entry.Around;
    _objectToOutput = _worldToOutput * entry.Item->Object().ToWorld();
    _visibleArea = {{0, 0}, outputSize};
    _mode = entry.Item->Mode;
    _piece.Clip.reset();
    if (_around.Clip) {
        const Rect clip = BoundsOf(*_around.Clip, _worldToOutput);
        // A clip that lies off the output leaves this area inside out, and `AddCorners` then drops
        // everything.
        _visibleArea = Intersection(_visibleArea, {SnapToPixel(clip.Min), SnapToPixel(clip.Max)});
        _piece.Clip = _visibleArea;
    }
}

void DrawContext::EndPiece() {
    if (_piece.Vertices.empty()) return;
    // Parts that do not show must not count as overlaps, or they would keep the batcher from
    // merging pieces.
    _piece.Bounds = Intersection(_piece.Bounds, _visibleArea);
    _batcher.Add(_piece);
    _piece.Vertices.clear();
    _piece.Indices.clear();
}

void DrawContext::Flush() {
    EndPiece();
    _drawCalls += _batcher.Flush(Graphics::Instance());
}

void DrawContext::AddSprite(const Sprite* picture, Vec2 center, Vec2 size, float degrees, Color tint, Space space) {
    // An unturned picture gets an exact axis, because `IsUprightQuad` compares coordinates for
    // equality.
    const Vec2 axis = degrees == 0 ? Vec2{1, 0} : Rotate({1, 0}, degrees);
    // The sprite's rows run downward.
    const Affine placement{axis, {axis.y, -axis.x}, center};
    const Affine& toOutput = space == Space::World ? _worldToOutput : _objectToOutput;
    // A negative size mirrors the picture, so only its magnitude counts here. Under uneven scaling
    // the larger scale serves both axes, which errs towards the more detailed picture.
    const Vec2 outputSize = Vec2{std::abs(size.x), std::abs(size.y)} * std::max(Length(toOutput.X), Length(toOutput.Y));
    const Rect uv = UvOf(picture, outputSize);
    const Rect area{size * -0.5f, size * 0.5f};
    if (!picture || !picture->HasClearMiddle || !Blends()) {
        return AddQuad(Atlas(), uv, area, toOutput * placement, ShadeOf(tint));
    }

    // An outline is drawn as a frame around its middle: above it, below it, and on either side.
    const Rect& region = picture->Region;
    // Shares of the region rather than pixels, so that they fit both the drawn area and the `uv`,
    // which may belong to a smaller version of the picture. A left slice of 10 in a width of 40
    // gives 0.25.
    const Vec2 holeMin = Vec2{picture->Slice.Left, picture->Slice.Top} / region.Size();
    const Vec2 holeMax = 1.0f - Vec2{picture->Slice.Right, picture->Slice.Bottom} / region.Size();
    const auto at = [](const Rect& rect, Vec2 share) { return rect.Min + rect.Size() * share; };
    const auto part = [&](Vec2 from, Vec2 to) {
        AddQuad(Atlas(), {at(uv, from), at(uv, to)}, {at(area, from), at(area, to)}, toOutput * placement,
                ShadeOf(tint));
    };
    // The strips above and below take the full width and the sides only what lies between, so no
    // part overlaps another and a translucent outline is not blended twice.
    part({0, 0}, {1, holeMin.y});
    part({0, holeMin.y}, {holeMin.x, holeMax.y});
    part({holeMax.x, holeMin.y}, {1, holeMax.y});
    part({0, holeMax.y}, {1, 1});
}

void DrawContext::AddQuad(Texture& source, const Rect& uv, const Rect& area, const Affine& toOutput, Shade shade) {
    if (shade.back() == 0) return;
    const std::array<Vertex, 4> corners{{{toOutput.Point(area.Min), shade, uv.Min},
                                         {toOutput.Point({area.Max.x, area.Min.y}), shade, {uv.Max.x, uv.Min.y}},
                                         {toOutput.Point(area.Max), shade, uv.Max},
                                         {toOutput.Point({area.Min.x, area.Max.y}), shade, {uv.Min.x, uv.Max.y}}}};
    AddPolygon(source, corners);
}

void DrawContext::AddPolygon(Texture& source, std::span<const Vertex> corners, bool isSolid) {
    const auto isWhite = [&](const Vertex& corner) { return _whiteUv.Contains(corner.Uv); };
    // Testing the corners is enough: the coordinates between them cannot leave a rectangle that
    // holds them all.
    isSolid = isSolid || (&source == _atlas && std::all_of(corners.begin(), corners.end(), isWhite));
    // An additive polygon adds to what lies beneath even at full alpha, so it must not take the
    // opaque path below.
    if (_mode == Blend::Additive || !isSolid) {
        return AddCorners(&source, _mode, corners);
    }
    // The white patch gives the tint as it is, which is cheaper to fill without sampling it.
    const auto isOpaque = [](const Vertex& corner) { return corner.Tint.back() == 255; };
    if (!std::all_of(corners.begin(), corners.end(), isOpaque)) return AddCorners(nullptr, _mode, corners);

    // What an opaque quad covers entirely need not be drawn at all.
    if (!_piece.Clip && IsUprightQuad(corners)) {
        const Rect bounds =
            Union({corners[0].Position, corners[0].Position}, {corners[2].Position, corners[2].Position});
        // Without a clip the visible area is the whole output, so everything gathered so far would
        // be hidden, this item's open piece included.
        if (Intersection(bounds, _visibleArea) == _visibleArea) {
            _piece.Vertices.clear();
            _piece.Indices.clear();
            _batcher.Discard();
        }
    }
    AddCorners(nullptr, Blend::Opaque, corners);
}

void DrawContext::AddCorners(Texture* source, Blend mode, std::span<const Vertex> corners) {
    Rect bounds = kNoBounds;
    for (const Vertex& corner : corners) bounds = Union(bounds, {corner.Position, corner.Position});
    if (corners.size() < 3 || !ShareArea(bounds, _visibleArea)) return;

    // A piece has a single source and mode. Ending an empty one does nothing, so the first corners
    // of an item need no special case.
    if (_piece.Source != source || _piece.Mode != mode) EndPiece();
    _piece.Source = source;
    _piece.Mode = mode;
    // `EndPiece` leaves the old bounds behind, so an empty piece starts afresh.
    _piece.Bounds = _piece.Vertices.empty() ? bounds : Union(_piece.Bounds, bounds);
    const int first = static_cast<int>(_piece.Vertices.size());
    _piece.Vertices.insert(_piece.Vertices.end(), corners.begin(), corners.end());
    // A software renderer would paint all of a backdrop, however little of it shows.
    const Vec2 excess = bounds.Size() / _visibleArea.Size();
    // On an output 720 wide, a quad 1200 wide is trimmed and one 1000 wide is left alone. The
    // upright test also ensures that the last four vertices are this quad's.
    if (!_piece.Clip && std::max(excess.x, excess.y) > kMaxExcess && IsUprightQuad(corners)) {
        TrimQuad(std::span(_piece.Vertices).last<4>(), _visibleArea);
    }
    // A fan around the first corner, which suits convex outlines: four corners after 8 vertices
    // give 8, 9, 10 and 8, 10, 11.
    for (int i = 2; i < static_cast<int>(corners.size()); ++i) {
        for (const int corner : {0, i - 1, i}) _piece.Indices.push_back(first + corner);
    }
}

DrawContext::Shade DrawContext::ShadeOf(Color color) const {
    if (_around.Greyed > 0) color = Grey(color, _around.Greyed);
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a * _around.Alpha)};
}

Texture& DrawContext::Atlas() {
    if (!_atlas) {
        _white = SpriteNamed("white");
        _atlas = &Resources::Instance().Atlas();
        _atlasSize = _atlas->Size();
        // Needs the atlas and its size set first. `UvOf` calls back into this method, which would
        // recurse without end if `_atlas` were still null.
        _whiteUv = UvOf(_white);
        _maxReduction = Graphics::Instance().FiltersTextures() ? kMaxReduction : kMaxUnfilteredReduction;
    }
    return *_atlas;
}

Rect DrawContext::UvOf(const Sprite* picture) {
    Atlas();
    // With no picture the white patch stands in, so the quad shows its plain tint.
    if (!picture) picture = _white;
    return picture ? Rect{picture->Region.Min / _atlasSize, picture->Region.Max / _atlasSize} : Rect{};
}

Rect DrawContext::UvOf(const Sprite* picture, Vec2 outputSize) {
    Atlas();
    const Vec2 limit = outputSize * _maxReduction;
    // Steps down only while both sides are too large, so a picture squeezed along one axis keeps
    // its detail along the other. With filtering, an output of 100 by 100 has a limit of 220: a
    // 256 by 256 region gives way to its half, and a 200 by 200 one stays.
    while (picture && picture->Half && picture->Region.Size().x > limit.x && picture->Region.Size().y > limit.y) {
        picture = picture->Half;
    }
    return UvOf(picture);
}

bool DrawContext::Shows(const Rect& area) const {
    // Tests the upright box around the area, so a turned one may count as showing when only its
    // box reaches the output.
    return ShareArea(BoundsOf(area, _objectToOutput), _visibleArea);
}

}  // namespace orvalin
