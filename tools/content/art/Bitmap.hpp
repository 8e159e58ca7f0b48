#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace orvalin::content {

/// A colour with straight (not premultiplied) alpha.
struct Pixel {
    std::uint8_t R = 0, G = 0, B = 0, A = 0;
    bool operator==(const Pixel&) const = default;
};

/// A picture in memory, top row first.
class Bitmap {
public:
    Bitmap(int width, int height, Pixel fill = {});

    int Width() const { return _width; }
    int Height() const { return _height; }
    Pixel& At(int x, int y) { return _pixels[Index(x, y)]; }
    const Pixel& At(int x, int y) const { return _pixels[Index(x, y)]; }

    /// Gives transparent pixels the colour of the visible ones beside them, so that filtering mixes in no black.
    void BleedColour();

    /// At half the width and height, rounded up; each pixel is the mean of the area that it covers.
    Bitmap Halved() const;

    /// Those below the last are transparent.
    Bitmap Rows(int top, int count) const;

    /// Copies `source` to (left, top) and repeats its outermost pixels `margin` times all round it.
    void PasteExtruded(const Bitmap& source, int left, int top, int margin);

    /// Throws `ContentError`.
    void SavePng(const std::filesystem::path& file) const;

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * _width + x; }

    int _width;
    int _height;
    std::vector<Pixel> _pixels;
};

}  // namespace orvalin::content
