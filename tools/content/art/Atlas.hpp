#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "content/art/Bitmap.hpp"
#include "content/art/SvgPicture.hpp"

namespace orvalin::content {

/// Where a sprite lies in the atlas, in atlas pixels from the top left.
struct AtlasEntry {
    std::string Name;
    int X = 0, Y = 0, Width = 0, Height = 0;
    SliceBorders Slice;
};

/// Every picture of the game on one texture, so that a frame is drawn in a few calls.
struct Atlas {
    static constexpr int kWidth = 2048;
    /// The tallest texture that every graphics card we care for accepts.
    static constexpr int kMaxHeight = 8192;
    /// It is stored in strips of this height, which the game uploads one by one.
    static constexpr int kStripHeight = 128;
    /// Atlas pixels to a reference pixel.
    static constexpr int kScale = 2;

    Bitmap Pixels;
    /// Sorted by name.
    std::vector<AtlasEntry> Entries;

    /// Packs every SVG below `folder`, named by its path without the extension, and the solid sprite "white".
    /// Linear filtering makes edges ragged below half size, so "x" also gets the copies "x.half", "x.half.half"...
    /// Throws `ContentError`.
    static Atlas Pack(const std::filesystem::path& folder);

    /// One line a sprite: name, x, y, width, height, then the left, top, right and bottom slice borders.
    std::string Index() const;
};

}  // namespace orvalin::content
