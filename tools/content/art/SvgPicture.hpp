#pragma once

#include <filesystem>

#include "content/art/Bitmap.hpp"

namespace orvalin::content {

/// The borders of a nine-slice picture, in pixels; all zero for a plain one.
struct SliceBorders {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool operator==(const SliceBorders&) const = default;
};

/// An SVG file, rasterised.
struct SvgPicture {
    Bitmap Pixels;
    SliceBorders Slice;

    /// Draws the file at `scale` times the width and height of its root element, whose optional
    /// `data-slice="L T R B"` gives the borders. Throws `ContentError`.
    static SvgPicture Load(const std::filesystem::path& file, int scale);
};

}  // namespace orvalin::content
