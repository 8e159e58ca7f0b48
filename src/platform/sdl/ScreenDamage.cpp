/*
 * Finds which parts of the screen differ from the last frame without looking at pixels. The screen
 * is cut into square tiles, and each tile keeps a running hash of the background and of the
 * triangles whose bounds reach it. Begin sets the last frame's hashes aside, Add then takes the
 * batches in drawing order, and Changes compares both sets and gathers the differing tiles into a
 * few rectangles. Bounds are taken on the large side, so that a tile is rather drawn again than
 * missed.
 */
#include "platform/sdl/ScreenDamage.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

namespace orvalin::platform {
namespace {

/// Two clean tiles between changed ones cost more as a draw call of their own than as pixels drawn again.
constexpr int kLeastGap = 2;
/// Runs of changes beyond this are taken a row at a time, so that joining them stays quick.
constexpr std::size_t kMostRuns = 48;

// Depends on the order of the values, so overlapping triangles that swap places change a tile's
// hash.
std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) {
    hash ^= value + 0x9E3779B97F4A7C15ULL + (hash << 6) + (hash >> 2);
    hash *= 0xBF58476D1CE4E5B9ULL;
    return hash ^ (hash >> 31);
}

// Goes by bits, so 0.0 and -0.0 hash apart, at the cost of a needless redraw. The assertion rules
// out padding, which could differ between equal vertices.
std::uint64_t HashOf(const Vertex& vertex) {
    static_assert(sizeof(Vertex) == 5 * sizeof(std::uint32_t));
    std::array<std::uint32_t, 5> words{};
    std::memcpy(words.data(), &vertex, sizeof(Vertex));
    std::uint64_t hash = 0;
    for (std::uint32_t word : words) hash = Mix(hash, word);
    return hash;
}

std::uint64_t HashOf(const Rect& rect) {
    std::array<std::uint32_t, 4> words{};
    std::memcpy(words.data(), &rect, sizeof(words));
    std::uint64_t hash = 0;
    for (std::uint32_t word : words) hash = Mix(hash, word);
    return hash;
}

}  // namespace

PixelArea TriangleArea(const Vertex& a, const Vertex& b, const Vertex& c, const PixelArea& clip) {
    const Vec2 low = glm::min(a.Position, glm::min(b.Position, c.Position));
    const Vec2 high = glm::max(a.Position, glm::max(b.Position, c.Position));
    // A triangle far off the screen, or with a position that is not a number, touches none of it.
    const auto whole = [](float value) {
        constexpr float kFar = 1 << 24;
        return static_cast<int>(std::clamp(value, -kFar, kFar));
    };
    if (!(low.x <= high.x && low.y <= high.y)) return {};
    // Max is exclusive, and a pixel more on each side allows for rounding at the edges: 10.2 to
    // 19.5 becomes 9 to 21.
    const PixelArea area{{whole(std::floor(low.x)) - 1, whole(std::floor(low.y)) - 1},
                         {whole(std::ceil(high.x)) + 1, whole(std::ceil(high.y)) + 1}};
    return area.Meet(clip);
}

// Tests the box around the triangle's texture coordinates, edges included, so it may say yes for a
// triangle that only passes near the part.
bool ReadsFrom(const Vertex& a, const Vertex& b, const Vertex& c, const Rect& part) {
    const Vec2 low = glm::min(a.Uv, glm::min(b.Uv, c.Uv));
    const Vec2 high = glm::max(a.Uv, glm::max(b.Uv, c.Uv));
    return low.x <= part.Max.x && part.Min.x <= high.x && low.y <= part.Max.y && part.Min.y <= high.y;
}

PixelArea PixelsOf(const Rect& clip) {
    const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
    return {{round(clip.Min.x), round(clip.Min.y)}, {round(clip.Max.x), round(clip.Max.y)}};
}

void ScreenDamage::Begin(glm::ivec2 size, Color background) {
    std::swap(_tiles, _before);
    _size = size;
    _columns = (size.x + kTileSide - 1) / kTileSide;
    _rows = (size.y + kTileSide - 1) / kTileSide;
    // Size and background go into each tile's starting value, so a change of either marks the
    // whole screen, even when the number of tiles stays the same.
    std::uint64_t start = Mix(Mix(0, static_cast<std::uint64_t>(size.x)), static_cast<std::uint64_t>(size.y));
    for (float channel : {background.r, background.g, background.b, background.a}) {
        std::uint32_t word = 0;
        std::memcpy(&word, &channel, sizeof(word));
        start = Mix(start, word);
    }
    _tiles.assign(At(0, _rows), start);
    _refreshed.assign(At(0, _rows), 0);
    _triangleAreas.clear();
}

void ScreenDamage::Add(const TriangleBatch& batch, std::span<const Rect> refreshed) {
    const PixelArea screen{{0, 0}, _size};
    const PixelArea clip = batch.Clip ? PixelsOf(*batch.Clip).Meet(screen) : screen;
    if (clip.IsEmpty()) {
        // Keeps one entry for each triangle in the order added, even when the batch is clipped
        // away: 8 indices make 2 entries, as in the loop below.
        _triangleAreas.resize(_triangleAreas.size() + batch.Indices.size() / 3);
        return;
    }

    // The source counts by its address alone, so new content behind the same address has to be
    // told through the refreshed parts.
    std::uint64_t draw = Mix(reinterpret_cast<std::uintptr_t>(batch.Source), static_cast<std::uint64_t>(batch.Mode));
    if (batch.Clip) draw = Mix(draw, HashOf(*batch.Clip));
    for (std::size_t i = 0; i + 2 < batch.Indices.size(); i += 3) {
        const Vertex& a = batch.Vertices[static_cast<std::size_t>(batch.Indices[i])];
        const Vertex& b = batch.Vertices[static_cast<std::size_t>(batch.Indices[i + 1])];
        const Vertex& c = batch.Vertices[static_cast<std::size_t>(batch.Indices[i + 2])];
        const PixelArea area = TriangleArea(a, b, c, clip);
        _triangleAreas.push_back(area);
        if (area.IsEmpty()) continue;

        const bool isRefreshed =
            std::any_of(refreshed.begin(), refreshed.end(), [&](const Rect& part) { return ReadsFrom(a, b, c, part); });
        const std::uint64_t triangle = Mix(Mix(Mix(draw, HashOf(a)), HashOf(b)), HashOf(c));
        // The area lies within the screen, which keeps the indices in range. As Max is exclusive,
        // an area that ends on a tile's border doesn't reach the next tile.
        const glm::ivec2 first = area.Min / kTileSide;
        const glm::ivec2 last = (area.Max - 1) / kTileSide;
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                // A triangle that moves also changes the tiles it left, whose hashes now lack it.
                _tiles[At(x, y)] = Mix(_tiles[At(x, y)], triangle);
                _refreshed[At(x, y)] |= static_cast<std::uint8_t>(isRefreshed);
            }
        }
    }
}

// Needs as many tiles in the last frame as in this one, which Changes checks first.
std::vector<PixelArea> ScreenDamage::RowsOfChanges() const {
    std::vector<PixelArea> runs;
    // Runs of the row above, which a run of the same width below lengthens.
    std::vector<std::size_t> above;
    std::vector<std::size_t> here;
    for (int y = 0; y < _rows; ++y) {
        here.clear();
        int x = 0;
        while (x < _columns) {
            const auto isChanged = [&](int column) {
                return _refreshed[At(column, y)] != 0 || _tiles[At(column, y)] != _before[At(column, y)];
            };
            while (x < _columns && !isChanged(x)) ++x;
            if (x == _columns) break;
            const int start = x;
            int end = x;
            // With a gap of 2, changes in columns 3 and 6 make one run, but 3 and 7 make two,
            // since at 7 the scan is already 3 past the end.
            while (x < _columns && x - end <= kLeastGap) {
                if (isChanged(x)) end = x + 1;
                ++x;
            }
            x = end;
            // The last column and row of tiles may stick out beyond the screen, so the run is cut
            // to its size.
            const PixelArea run{{start * kTileSide, y * kTileSide},
                                glm::min(glm::ivec2{end, y + 1} * kTileSide, _size)};
            const auto same = std::find_if(above.begin(), above.end(), [&](std::size_t i) {
                return runs[i].Min.x == run.Min.x && runs[i].Max.x == run.Max.x;
            });
            if (same != above.end()) {
                runs[*same].Max.y = run.Max.y;
                here.push_back(*same);
            } else {
                here.push_back(runs.size());
                runs.push_back(run);
            }
        }
        std::swap(above, here);
    }
    return runs;
}

std::vector<PixelArea> ScreenDamage::Changes() const {
    std::vector<PixelArea> whole{{{0, 0}, _size}};
    // On the first frame, or with another number of tiles, there is nothing to compare one by one.
    if (_before.size() != _tiles.size()) return whole;

    std::vector<PixelArea> areas = RowsOfChanges();
    if (areas.size() > kMostRuns) {
        // Each row as one run from its first change to its last.
        std::vector<PixelArea> rows;
        for (const PixelArea& run : areas) {
            const auto row = std::find_if(rows.begin(), rows.end(), [&](const PixelArea& other) {
                return other.Min.y == run.Min.y && other.Max.y == run.Max.y;
            });
            if (row == rows.end()) {
                rows.push_back(run);
            } else {
                *row = row->Join(run);
            }
        }
        areas = std::move(rows);
    }
    // Join the two that waste the fewest pixels, until few enough are left.
    while (areas.size() > kMostAreas) {
        std::size_t best = 0;
        std::size_t other = 1;
        long long leastWaste = std::numeric_limits<long long>::max();
        for (std::size_t i = 0; i < areas.size(); ++i) {
            for (std::size_t j = i + 1; j < areas.size(); ++j) {
                // Two areas of 10 by 10 that lie 5 apart in a row join into 25 by 10, a waste of
                // 250 - 200 = 50. Overlapping areas can come out below zero.
                const long long waste =
                    static_cast<long long>(areas[i].Join(areas[j]).Area()) - areas[i].Area() - areas[j].Area();
                if (waste < leastWaste) {
                    leastWaste = waste;
                    best = i;
                    other = j;
                }
            }
        }
        areas[best] = areas[best].Join(areas[other]);
        // The second index is the greater one, so erasing it leaves the joined area in its place.
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(other));
    }

    // Joined areas may overlap and then count twice, which favours the whole screen a little
    // sooner. Without changes the sum is 0 and the list comes back empty.
    long long changed = 0;
    for (const PixelArea& area : areas) changed += area.Area();
    const auto screen = static_cast<long long>(_size.x) * _size.y;
    return static_cast<float>(changed) > kMostShare * static_cast<float>(screen) ? whole : areas;
}

}  // namespace orvalin::platform
