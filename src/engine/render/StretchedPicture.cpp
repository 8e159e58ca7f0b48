#include "engine/render/StretchedPicture.hpp"

#include "engine/render/Bounds.hpp"

namespace orvalin {
namespace {

/// In square output pixels.
constexpr float kLeastSolidMiddleOnCanvas = 100 * 100;

/// Of a shading, more are left out.
constexpr std::size_t kMaxStops = 6;

/// A cell, of which each cut can make one corner two.
struct Polygon {
    std::array<Vertex, 8> Corners;
    std::size_t Count = 0;

    void Add(const Vertex& corner) { Corners.at(Count++) = corner; }
};

Polygon Trim(const Polygon& polygon, const Cut& cut) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.Count; ++i) {
        const Vertex& from = polygon.Corners[i];
        const Vertex& to = polygon.Corners[(i + 1) % polygon.Count];
        const float fromSide = Cross(cut.Direction, from.Position - cut.Origin);
        const float toSide = Cross(cut.Direction, to.Position - cut.Origin);
        if (fromSide >= 0) kept.Add(from);
        if (fromSide * toSide < 0) {
            const float t = fromSide / (fromSide - toSide);
            kept.Add({Lerp(from.Position, to.Position, t), from.Tint, Lerp(from.Uv, to.Uv, t)});
        }
    }
    return kept;
}

Sprite::Borders Scaled(const Sprite::Borders& borders, Vec2 scale) {
    return {borders.Left * scale.x, borders.Top * scale.y, borders.Right * scale.x, borders.Bottom * scale.y};
}

Vec2 Sum(const Sprite::Borders& borders) {
    return {borders.Left + borders.Right, borders.Top + borders.Bottom};
}

}  // namespace

StretchedPicture::StretchedPicture(DrawContext& context, const Sprite& picture, const Rect& area, bool isNative)
    : _context(context), _source(context.Atlas()) {
    const Vec2 stretch{Length(context.ToOutput().X), Length(context.ToOutput().Y)};
    const Vec2 outputSize = area.Size() * stretch;
    const Sprite::Borders slice = isNative ? Sprite::Borders{} : picture.Slice;
    const Vec2 borders = Sum(slice);

    // Output pixels an atlas pixel of the borders.
    float scale = std::min(stretch.x, stretch.y) * context.UnitsPerPixel() / Sprite::kDensity;
    if (borders.x > 0) scale = std::min(scale, outputSize.x / borders.x);
    if (borders.y > 0) scale = std::min(scale, outputSize.y / borders.y);
    const bool isSliced = borders != Vec2{0, 0};
    const Rect uv = context.UvOf(&picture, isSliced ? picture.Region.Size() * scale : outputSize);
    LayOut(area, uv, Scaled(slice, scale / stretch), Scaled(slice, uv.Size() / picture.Region.Size()));
    const Vec2 middle = Vec2{_columns.Place[2] - _columns.Place[1], _rows.Place[1] - _rows.Place[2]} * stretch;
    // On a canvas pictures lie over one another, so that a small middle seldom joins a call of its kind: it would save
    // less fill than the call of its own costs. Pictures in the world lie side by side, and share their calls.
    _hasSolidMiddle = isSliced && picture.HasSolidMiddle &&
                      (!context.IsOnCanvas() || middle.x * middle.y >= kLeastSolidMiddleOnCanvas);
    // An outline's middle would cost its fill for nothing.
    _hasClearMiddle = isSliced && picture.HasClearMiddle && context.Blends();

    // What flies across the board, grows or shrinks moves more smoothly between the pixels.
    const bool isAtRest = context.IsOnCanvas() && std::abs(stretch.y / context.NaturalScale() - 1) < 1e-4f;
    _snaps = !isNative && (isSliced || isAtRest) && IsUpright(context.ToOutput()) &&
             std::min(outputSize.x, outputSize.y) >= 1;
}

StretchedPicture::StretchedPicture(DrawContext& context, Texture& whole, const Rect& area)
    : _context(context), _source(whole) {
    LayOut(area, {{0, 0}, {1, 1}}, {}, {});
}

void StretchedPicture::LayOut(const Rect& area, const Rect& uv, const Sprite::Borders& placeBorders,
                              const Sprite::Borders& uvBorders) {
    _columns = {{area.Min.x, area.Min.x + placeBorders.Left, area.Max.x - placeBorders.Right, area.Max.x},
                {uv.Min.x, uv.Min.x + uvBorders.Left, uv.Max.x - uvBorders.Right, uv.Max.x}};
    _rows = {{area.Max.y, area.Max.y - placeBorders.Top, area.Min.y + placeBorders.Bottom, area.Min.y},
             {uv.Min.y, uv.Min.y + uvBorders.Top, uv.Max.y - uvBorders.Bottom, uv.Max.y}};
    // Borders that meet must not cross by a rounding error.
    _columns.Place[2] = std::max(_columns.Place[2], _columns.Place[1]);
    _rows.Place[2] = std::min(_rows.Place[2], _rows.Place[1]);
}

Vec2 StretchedPicture::OutputPoint(std::size_t column, float y) const {
    const Vec2 point = _context.ToOutput().Point({_columns.Place[column], y});
    return _snaps ? SnapToPixel(point) : point;
}

Cut StretchedPicture::CutAlong(Vec2 from, Vec2 to) const {
    const Vec2 lowerLeft = OutputPoint(0, _rows.Place[3]);
    const Affine toOutput{OutputPoint(3, _rows.Place[3]) - lowerLeft, OutputPoint(0, _rows.Place[0]) - lowerLeft,
                          lowerLeft};
    const float handedness = Cross(toOutput.X, toOutput.Y) < 0 ? -1 : 1;
    return {toOutput.Point(from), toOutput.Direction(to - from) * handedness};
}

void StretchedPicture::Draw(Color tint, std::span<const Cut> cuts) const {
    const DrawContext::Shade shade = _context.ShadeOf(tint);
    DrawRows(cuts, [&](float /*uvY*/) { return shade; });
}

void StretchedPicture::Draw(Color tint, const Shading& shading) const {
    const float top = _rows.Uv[0];
    const float height = _rows.Uv[3] - top;
    // The stops are the picture's, so they hold however its cells are stretched.
    std::array<float, kMaxStops> stops{};
    const std::size_t count = std::min(shading.Stops.size(), stops.size());
    for (std::size_t i = 0; i < count; ++i) stops[i] = top + shading.Stops[i].At * height;
    DrawRows(
        {}, [&](float uvY) { return _context.ShadeOf(shading.Apply(tint, height == 0 ? 0 : (uvY - top) / height)); },
        std::span(stops).first(count));
}

void StretchedPicture::DrawRows(std::span<const Cut> cuts, const std::function<DrawContext::Shade(float uvY)>& shadeAt,
                                std::span<const float> uvStops) const {
    for (std::size_t row = 0; row < 3; ++row) {
        if (_rows.Place[row] == _rows.Place[row + 1]) continue;
        // A row is split where the shading turns, so that its colour changes evenly from one corner to the next.
        std::array<std::pair<float, float>, kMaxStops + 2> bands{};
        std::size_t bandCount = 0;
        const auto addBand = [&](float uv) {
            const float share = (uv - _rows.Uv[row]) / (_rows.Uv[row + 1] - _rows.Uv[row]);
            bands.at(bandCount++) = {Lerp(_rows.Place[row], _rows.Place[row + 1], share), uv};
        };
        bands.at(bandCount++) = {_rows.Place[row], _rows.Uv[row]};
        for (const float stop : uvStops) {
            if (stop > bands[bandCount - 1].second && stop < _rows.Uv[row + 1]) addBand(stop);
        }
        bands.at(bandCount++) = {_rows.Place[row + 1], _rows.Uv[row + 1]};

        for (std::size_t band = 0; band + 1 < bandCount; ++band) {
            const auto [upper, upperUv] = bands[band];
            const auto [lower, lowerUv] = bands[band + 1];
            const DrawContext::Shade upperShade = shadeAt(upperUv);
            const DrawContext::Shade lowerShade = shadeAt(lowerUv);
            for (std::size_t column = 0; column < 3; ++column) {
                const bool isMiddle = row == 1 && column == 1;
                if (_columns.Place[column] == _columns.Place[column + 1] || (isMiddle && _hasClearMiddle)) continue;
                const auto corner = [&](std::size_t side, float y, float uvY, const DrawContext::Shade& shade) {
                    return Vertex{OutputPoint(side, y), shade, {_columns.Uv[side], uvY}};
                };
                Polygon cell{
                    {corner(column, upper, upperUv, upperShade), corner(column + 1, upper, upperUv, upperShade),
                     corner(column + 1, lower, lowerUv, lowerShade), corner(column, lower, lowerUv, lowerShade)},
                    4};
                for (const Cut& cut : cuts) cell = Trim(cell, cut);
                _context.AddPolygon(_source, std::span(cell.Corners).first(cell.Count), isMiddle && _hasSolidMiddle);
            }
        }
    }
}

}  // namespace orvalin
