#include "engine/render/text/TextPainter.hpp"

#include "engine/render/Bounds.hpp"
#include "engine/render/DrawContext.hpp"
#include "engine/render/text/TextPages.hpp"
#include "engine/scene/Time.hpp"

namespace orvalin {
namespace {

/// How long a scaled object must keep its size before its text is rasterised for that size.
constexpr double kSettleSeconds = 0.2;
/// Scales are rounded to this many steps, so that rounding errors don't make images of their own.
constexpr float kScaleSteps = 4096;
/// Longer texts are magnified, to stay within what a texture can hold.
constexpr float kMaxImageSide = 8000;

bool IsSameScale(float a, float b) {
    return std::abs(a - b) * kScaleSteps <= 1;
}

}  // namespace

void TextPainter::Prepare(const TextLayout& layout, const Affine& toOutput, float naturalScale) {
    const float restingScale = naturalScale * layout.Fit();
    const float zoom = std::max(Length(toOutput.X), Length(toOutput.Y)) / restingScale;
    if (!IsSameScale(zoom, _seenZoom)) {
        _seenZoom = zoom;
        _seenSince = Time::RealNow();
    }
    if (IsSameScale(zoom, 1)) {
        _imageZoom = 1;
    } else if (Time::RealNow() - _seenSince >= kSettleSeconds) {
        _imageZoom = _seenZoom;
    } else if (_imageZoom < 1) {
        // What is small is most likely about to grow to its own size.
        _imageZoom = _imageZoom == 0 ? std::max(zoom, 1.0f) : 1;
    }

    const Vec2 size = layout.Metrics().Size;
    const float wanted = std::min(restingScale * _imageZoom, kMaxImageSide / std::max({size.x, size.y, 1.0f}));
    const float scale = std::max(std::round(wanted * kScaleSteps), 1.0f) / kScaleSteps;
    if (scale != _scale) Forget();
    _scale = scale;
    _toOutput = toOutput;
    const auto matches = [scale](float stretch) { return std::abs(stretch / scale - 1) < 1e-3f; };
    _snaps = IsUpright(toOutput) && matches(toOutput.X.x) && matches(toOutput.Y.y);
    _images.resize(layout.Runs().size());
    SpaceRuns(layout);
}

void TextPainter::SpaceRuns(const TextLayout& layout) {
    // Steps of whole pixels keep the gaps between digits even; what that adds is shared between both ends.
    const std::span<const TextLayout::Run> runs = layout.Runs();
    _lefts.assign(runs.size(), 0);
    if (runs.empty()) return;
    for (std::size_t i = 1; i < runs.size(); ++i) {
        _lefts[i] = _lefts[i - 1] + SnapToPixel((runs[i].Left - runs[i - 1].Left) * _scale) / _scale;
    }
    const float excess = _lefts.back() - runs.back().Left;
    for (float& left : _lefts) left -= excess / 2;
}

Affine TextPainter::Place(const TextLayout& layout, std::size_t run, Vec2 shift) const {
    const Vec2 corner = _toOutput.Point({_lefts[run], layout.Metrics().FirstBaseline - layout.Runs()[run].Baseline});
    const Vec2 ink = _images[run]->Area.Min;
    const Vec2 offset = _toOutput.Direction(shift);
    if (_snaps) return {.Origin = SnapToPixel(corner + ink) - ink + SnapToPixel(offset)};
    return {_toOutput.X / _scale, _toOutput.Y / _scale, corner + offset};
}

void TextPainter::Paint(DrawContext& context, const TextLayout& layout, const std::vector<Rect>* areas, Vec2 shift,
                        Color color) {
    const DrawContext::Shade shade = context.ShadeOf(color);
    for (std::size_t i = 0; i < _images.size(); ++i) {
        const TextLayout::Run& run = layout.Runs()[i];
        if (run.Request.Text == " ") continue;
        if (!_images[i] || !_images[i]->Source) _images[i] = TextPages::Instance().Get(run.Request, _scale, context);
        const TextImage& image = *_images[i];
        const Affine toOutput = Place(layout, i, shift);
        if (!areas) {
            context.AddQuad(*image.Source, image.Uv, image.Area, toOutput, shade);
            continue;
        }

        const auto toImage = [&](Vec2 point) { return (point - Vec2{run.Left, 0}) * _scale; };
        const auto toUv = [&](Vec2 point) {
            return image.Uv.Min + image.Uv.Size() * (point - image.Area.Min) / image.Area.Size();
        };
        for (const Rect& area : *areas) {
            const Rect part = Intersection(image.Area, {toImage(area.Min), toImage(area.Max)});
            if (HasArea(part)) context.AddQuad(*image.Source, {toUv(part.Min), toUv(part.Max)}, part, toOutput, shade);
        }
    }
}

}  // namespace orvalin
