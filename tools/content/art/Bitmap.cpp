/*
 * Holds pixels row by row and provides the steps that an atlas needs: bleeding, halving, cutting
 * into strips, pasting and saving. Alpha is straight throughout, so means must weigh each colour
 * by its alpha, and even a transparent pixel has a colour that filtering can bring out. `At`
 * checks no bounds, so the loops here clamp or limit their coordinates.
 */
#include "content/art/Bitmap.hpp"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <cmath>

#include "content/art/GlibOwner.hpp"
#include "content/common/ContentError.hpp"

namespace orvalin::content {
namespace {

/// The mean colour of the visible pixels around (x, y), weighted by their alpha, as a transparent pixel.
Pixel ColourAround(const Bitmap& bitmap, int x, int y) {
    // At most nine pixels add up to 9 * 255 * 255 = 585225, well within an `int`.
    int red = 0, green = 0, blue = 0, weight = 0;
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, bitmap.Height() - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, bitmap.Width() - 1); ++column) {
            const Pixel pixel = bitmap.At(column, row);
            red += pixel.R * pixel.A;
            green += pixel.G * pixel.A;
            blue += pixel.B * pixel.A;
            weight += pixel.A;
        }
    }
    if (weight == 0) return {};
    const auto mean = [weight](int sum) { return static_cast<std::uint8_t>(sum / weight); };
    return {mean(red), mean(green), mean(blue), 0};
}

/// How much of the pixel at `index` lies between `from` and `to`.
double Overlap(int index, double from, double to) {
    // Pixel 1 against the span 0 to 1.5 gives 2 cut to 1.5, less 1, so 0.5. The pixel must touch
    // the span, or the result is negative.
    return std::min(index + 1.0, to) - std::max<double>(index, from);
}

/// The mean of a rectangle of pixels, with the colours weighted by their alpha.
Pixel MeanOf(const Bitmap& bitmap, double left, double top, double width, double height) {
    double red = 0, green = 0, blue = 0, alpha = 0;
    // The second bound matters when rounding puts `top + height` slightly past the last row.
    for (int y = static_cast<int>(top); y < top + height && y < bitmap.Height(); ++y) {
        for (int x = static_cast<int>(left); x < left + width && x < bitmap.Width(); ++x) {
            const Pixel pixel = bitmap.At(x, y);
            const double weight = pixel.A * Overlap(x, left, left + width) * Overlap(y, top, top + height);
            red += pixel.R * weight;
            green += pixel.G * weight;
            blue += pixel.B * weight;
            alpha += weight;
        }
    }
    if (alpha == 0) return {};
    const auto byte = [](double value) { return static_cast<std::uint8_t>(std::lround(value)); };
    // Colours are divided by the summed alpha, but alpha by the area. An opaque red pixel beside a
    // transparent one thus gives pure red at alpha 128, not a darker red.
    return {byte(red / alpha), byte(green / alpha), byte(blue / alpha), byte(alpha / (width * height))};
}

}  // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : _width(width), _height(height), _pixels(static_cast<std::size_t>(width) * height, fill) {}

void Bitmap::BleedColour() {
    // One ring is enough: linear filtering never reaches past the next pixel.
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            // Working in place is sound because the new colour keeps alpha 0 and so has no weight
            // when its neighbours are computed.
            if (At(x, y).A == 0) At(x, y) = ColourAround(*this, x, y);
        }
    }
}

Bitmap Bitmap::Halved() const {
    Bitmap half((_width + 1) / 2, (_height + 1) / 2);
    // With an odd side a pixel covers less than two: 5 columns become 3, each 5/3 wide, so no edge
    // column is lost.
    const double width = static_cast<double>(_width) / half._width;
    const double height = static_cast<double>(_height) / half._height;
    for (int y = 0; y < half._height; ++y) {
        for (int x = 0; x < half._width; ++x) half.At(x, y) = MeanOf(*this, x * width, y * height, width, height);
    }
    // Areas without a visible pixel came out as transparent black, so the colours are bled again
    // at this size.
    half.BleedColour();
    return half;
}

Bitmap Bitmap::Rows(int top, int count) const {
    Bitmap rows(_width, count);
    // `top` must lie inside the picture. With height 300, top 256 and count 128, 44 rows are
    // copied and 84 stay transparent.
    std::copy_n(&At(0, top), _width * std::min(count, _height - top), rows._pixels.begin());
    return rows;
}

void Bitmap::PasteExtruded(const Bitmap& source, int left, int top, int margin) {
    for (int y = -margin; y < source._height + margin; ++y) {
        for (int x = -margin; x < source._width + margin; ++x) {
            // Clamping repeats the edge: column -2 reads column 0. The target needs `margin` free
            // pixels on every side.
            At(left + x, top + y) =
                source.At(std::clamp(x, 0, source._width - 1), std::clamp(y, 0, source._height - 1));
        }
    }
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    // Cairo's own writer works from premultiplied pixels, which would lose the bled colour.
    static_assert(sizeof(Pixel) == 4);
    // The pixbuf borrows the pixels without copying or freeing them, so this bitmap must outlive
    // it. There must be at least one pixel.
    const GlibOwner<GdkPixbuf> picture(gdk_pixbuf_new_from_data(&_pixels.front().R, GDK_COLORSPACE_RGB, TRUE, 8, _width,
                                                                _height, _width * 4, nullptr, nullptr));
    GlibError error;
    if (!gdk_pixbuf_save(picture.get(), file.c_str(), "png", error.Out(), "compression", "3", nullptr)) {
        throw ContentError(file, 0, error.Message());
    }
}

}  // namespace orvalin::content
