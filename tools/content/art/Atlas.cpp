/*
 * Packs the pictures of a folder into one bitmap of fixed width and describes their places in a
 * text index. `Pack` loads all sprites with their halved copies, sorts them by height and lets
 * `Skyline` choose each place. Only then is the bitmap created, because its height is known after
 * the last placement. The entries are finally put in name order, which `Index` keeps.
 */
#include "content/art/Atlas.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <tuple>

#include "content/common/ContentError.hpp"
#include "content/common/ContentFiles.hpp"

namespace orvalin::content {
namespace {

namespace fs = std::filesystem;

/// How far a sprite's edge is repeated, so that filtering never reads a neighbour.
constexpr int kMargin = 2;
constexpr int kWhiteSide = 8;
constexpr const char* kWhiteName = "white";
/// A picture is halved again and again while both its sides are at least this long.
constexpr int kMinSideToHalve = 24;

// `X` and `Y` are set by `Pack` and point to the picture itself, inside its margin.
struct Sprite {
    std::string Name;
    SvgPicture Picture;
    int X = 0, Y = 0;
};

/// Drops rectangles onto the lowest ground that is wide enough for them.
class Skyline {
public:
    // Tries left edges and keeps the one with the smallest top. If columns 0 to 99 are filled to
    // depth 10 and the rest to 4, a width of 50 gets top 10 at 0 but 4 at 100, so it goes to (100,
    // 4). Pictures are at most 1000 * 2 pixels wide, 2004 with margins, so a place is always found
    // within 2048.
    std::pair<int, int> Place(int width, int height) {
        int bestLeft = 0, bestTop = std::numeric_limits<int>::max();
        for (int left = 0; left + width <= Atlas::kWidth; ++left) {
            // Starting one column further left covers no deeper ground, so this position cannot be
            // better.
            if (left > 0 && _depths[left] == _depths[left - 1]) continue;
            const int top = *std::max_element(_depths.begin() + left, _depths.begin() + left + width);
            if (top < bestTop) std::tie(bestLeft, bestTop) = std::pair(left, top);
        }
        // The whole span sinks to the new bottom; gaps above the rectangle are given up.
        std::fill_n(_depths.begin() + bestLeft, width, bestTop + height);
        return {bestLeft, bestTop};
    }

    int Height() const { return *std::max_element(_depths.begin(), _depths.end()); }

private:
    std::vector<int> _depths = std::vector<int>(Atlas::kWidth);
};

/// Follows the last sprite with ever smaller copies of it.
void AddHalves(std::vector<Sprite>& sprites) {
    while (true) {
        const Bitmap& pixels = sprites.back().Picture.Pixels;
        // A picture of 100 by 50 gets copies of 50 by 25 and 25 by 13, then stops because 13 is
        // below 24.
        if (std::min(pixels.Width(), pixels.Height()) < kMinSideToHalve) return;
        // The copies carry no slice borders, whatever the original has.
        sprites.push_back({sprites.back().Name + ".half", {pixels.Halved(), {}}});
    }
}

std::vector<Sprite> LoadSprites(const fs::path& folder) {
    // `ListFiles` returns nothing for a missing folder, which would otherwise give an atlas with
    // only the white sprite.
    if (!fs::is_directory(folder)) throw ContentError(folder, 0, "there is no such folder");
    std::vector<Sprite> sprites;
    sprites.push_back({kWhiteName, {Bitmap(kWhiteSide, kWhiteSide, {255, 255, 255, 255}), {}}});
    for (const fs::path& file : ListFiles(folder, ".svg")) {
        // Generic form uses forward slashes on every platform: `ui/button.svg` becomes
        // `ui/button`.
        std::string name = file.lexically_relative(folder).replace_extension().generic_string();
        if (name == kWhiteName) throw ContentError(file, 0, "the name \"white\" is taken by the built-in sprite");
        // `Index` parts its fields with spaces and its entries with line ends, so such a name
        // would break the line.
        if (name.find_first_of(" \t\r\n") != std::string::npos) {
            throw ContentError(file, 0, "a sprite's name may hold no spaces");
        }
        sprites.push_back({std::move(name), SvgPicture::Load(file, Atlas::kScale)});
        AddHalves(sprites);
    }
    return sprites;
}

}  // namespace

Atlas Atlas::Pack(const fs::path& folder) {
    std::vector<Sprite> sprites = LoadSprites(folder);
    // Tallest first wastes least; the name makes the result independent of the folder's order.
    std::sort(sprites.begin(), sprites.end(), [](const Sprite& a, const Sprite& b) {
        const int heightA = a.Picture.Pixels.Height(), heightB = b.Picture.Pixels.Height();
        return heightA != heightB ? heightA > heightB : a.Name < b.Name;
    });

    Skyline skyline;
    for (Sprite& sprite : sprites) {
        const Bitmap& pixels = sprite.Picture.Pixels;
        // The margin counts on both sides: a picture of 20 by 10 claims 24 by 14 and starts 2
        // pixels in.
        const auto [left, top] = skyline.Place(pixels.Width() + 2 * kMargin, pixels.Height() + 2 * kMargin);
        sprite.X = left + kMargin;
        sprite.Y = top + kMargin;
    }
    if (skyline.Height() > kMaxHeight) throw ContentError(folder, 0, "the pictures do not fit on one texture");

    Atlas atlas{Bitmap(kWidth, skyline.Height()), {}};
    for (const auto& [name, picture, x, y] : sprites) {
        atlas.Pixels.PasteExtruded(picture.Pixels, x, y, kMargin);
        atlas.Entries.push_back({name, x, y, picture.Pixels.Width(), picture.Pixels.Height(), picture.Slice});
    }
    std::sort(atlas.Entries.begin(), atlas.Entries.end(),
              [](const AtlasEntry& a, const AtlasEntry& b) { return a.Name < b.Name; });
    return atlas;
}

std::string Atlas::Index() const {
    std::string index;
    for (const auto& [name, x, y, width, height, slice] : Entries) {
        index += fmt::format("{} {} {} {} {} {} {} {} {}\n", name, x, y, width, height, slice.Left, slice.Top,
                             slice.Right, slice.Bottom);
    }
    return index;
}

}  // namespace orvalin::content
