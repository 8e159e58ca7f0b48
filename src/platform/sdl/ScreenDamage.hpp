#pragma once

#include <glm/common.hpp>

#include <cstdint>
#include <span>
#include <vector>

#include "engine/io/Graphics.hpp"

namespace orvalin::platform {

/// Whole pixels, from `Min` up to but not including `Max`.
struct PixelArea {
    glm::ivec2 Min{0, 0};
    glm::ivec2 Max{0, 0};

    bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }
    int Area() const { return IsEmpty() ? 0 : (Max.x - Min.x) * (Max.y - Min.y); }
    PixelArea Meet(const PixelArea& other) const { return {glm::max(Min, other.Min), glm::min(Max, other.Max)}; }
    PixelArea Join(const PixelArea& other) const { return {glm::min(Min, other.Min), glm::max(Max, other.Max)}; }
    bool operator==(const PixelArea&) const = default;
};

/// The pixels a triangle may touch, within the clip; rounded out a pixel, so that no edge is missed.
PixelArea TriangleArea(const Vertex& a, const Vertex& b, const Vertex& c, const PixelArea& clip);

/// Whether a triangle may read from a part of its texture, given from 0 to 1 across it; an edge that touches counts.
bool ReadsFrom(const Vertex& a, const Vertex& b, const Vertex& c, const Rect& part);

/// The whole pixels a rectangle covers, its edges rounded to the nearest.
PixelArea PixelsOf(const Rect& clip);

/// Finds where one frame's picture differs from the one before, so that only there it must be drawn again. The screen
/// is cut into tiles, and each tile keeps a hash of all that is drawn over it, in order: the same hash means the same
/// pixels, as long as the textures drawn from keep theirs.
class ScreenDamage {
public:
    static constexpr int kTileSide = 16;
    /// More places to draw again would cost more in draw calls than they save in pixels.
    static constexpr int kMostAreas = 16;
    /// Beyond this share of the screen, drawing it whole costs less than drawing it in parts.
    static constexpr float kMostShare = 0.7f;

    /// Starts a frame of that size, cleared with the colour; the frame recorded until now becomes the one before.
    void Begin(glm::ivec2 size, Color background);

    /// All of a texture, as a part of it that may have changed.
    static constexpr Rect kWholeTexture{{-1, -1}, {2, 2}};

    /// `refreshed`: parts of the batch's texture, from 0 to 1 across it, whose pixels may differ from the frame
    /// before; the triangles that reach into them count as changed.
    void Add(const TriangleBatch& batch, std::span<const Rect> refreshed = {});

    /// Where this frame differs from the one before: at most `kMostAreas` areas, possibly overlapping. The whole
    /// screen when there was no frame before, or it had another size or colour.
    std::vector<PixelArea> Changes() const;

    glm::ivec2 Size() const { return _size; }

    /// The pixels that each triangle added to this frame may touch, within its clip and the screen, in order.
    std::span<const PixelArea> TriangleAreas() const { return _triangleAreas; }

private:
    std::size_t At(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(_columns) + static_cast<std::size_t>(x);
    }
    std::vector<PixelArea> RowsOfChanges() const;

    glm::ivec2 _size{0, 0};
    int _columns = 0;
    int _rows = 0;
    std::vector<std::uint64_t> _tiles;
    std::vector<std::uint64_t> _before;
    std::vector<PixelArea> _triangleAreas;
    /// Whether a triangle drawn from refreshed pixels reaches each tile, which then changes whatever its hash.
    std::vector<std::uint8_t> _refreshed;
};

}  // namespace orvalin::platform
