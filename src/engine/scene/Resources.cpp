#include "engine/scene/Resources.hpp"

#include <sstream>

#include "engine/core/Log.hpp"
#include "engine/io/Environment.hpp"
#include "engine/io/Files.hpp"
#include "engine/scene/Singleton.hpp"
#include "engine/scene/Time.hpp"

namespace orvalin {
namespace {

/// Decoded strips in memory at once, besides the texture, when the atlas loads at its first use.
constexpr std::size_t kStripsAhead = 4;

template <class Map>
const typename Map::mapped_type* Lookup(const Map& map, std::string_view name) {
    const auto found = map.find(name);
    return found == map.end() ? nullptr : &found->second;
}

/// The middle of a sliced sprite with a pixel's margin, which filtering reads as well. Slices are given for the sprite
/// itself; its half takes them at half the size.
Rect MiddleOf(const Sprite& sprite, const Sprite::Borders& slice, float scale) {
    constexpr float kMargin = 1;
    const Rect& region = sprite.Region;
    return {{std::floor(region.Min.x + slice.Left * scale - kMargin),
             std::floor(region.Min.y + slice.Top * scale - kMargin)},
            {std::ceil(region.Max.x - slice.Right * scale + kMargin),
             std::ceil(region.Max.y - slice.Bottom * scale + kMargin)}};
}

/// Whether a pixel is opaque white, or wholly transparent.
bool IsSolid(const std::uint8_t* pixel) {
    return std::all_of(pixel, pixel + 4, [](std::uint8_t channel) { return channel == 0xFF; });
}
bool IsClear(const std::uint8_t* pixel) {
    return pixel[3] == 0;
}

/// How many rows of the part of the atlas lie in the strip whose top row is `top`, every pixel of them as `isPlain`
/// wants; nothing when one is not.
std::optional<int> PlainRows(const Bitmap& strip, float top, const Rect& part, bool (*isPlain)(const std::uint8_t*)) {
    if (part.Min.x >= part.Max.x || part.Min.y >= part.Max.y) return std::nullopt;
    const int first = static_cast<int>(std::max(part.Min.y - top, 0.0f));
    const int end = static_cast<int>(std::min(part.Max.y - top, static_cast<float>(strip.Height)));
    for (int y = first; y < end; ++y) {
        const std::uint8_t* row =
            strip.Pixels.data() + (static_cast<std::ptrdiff_t>(y) * strip.Width + static_cast<int>(part.Min.x)) * 4;
        for (int x = 0; x < static_cast<int>(part.Max.x - part.Min.x); ++x) {
            if (!isPlain(row + static_cast<std::ptrdiff_t>(x) * 4)) return std::nullopt;
        }
    }
    return std::max(end - first, 0);
}

/// Each smaller copy is drawn with the slices of the sprite, at its own scale.
Rect MiddleOfCopy(const Sprite& sprite, const Sprite& copy) {
    return MiddleOf(copy, sprite.Slice, copy.Region.Size().x / sprite.Region.Size().x);
}

}  // namespace

bool ResourceRequest::IsDone() const {
    return Time::FrameCount() > Frame;
}

Resources& Resources::Instance() {
    return Singleton<Resources>();
}

std::optional<Bytes> Resources::LoadBytes(std::string_view name) const {
    return Reader().Read(name);
}

ResourceReader Resources::Reader() const {
    return {Files::Instance(), Environment::Instance().ResourceFolders};
}

Bytes Resources::Require(std::string_view name) const {
    std::optional<Bytes> content = LoadBytes(name);
    if (!content) throw FileError(fmt::format("The packaged resource '{}' is missing", name));
    return std::move(*content);
}

ResourceRequest Resources::LoadAsync(std::string name) const {
    return {std::move(name), Time::FrameCount()};
}

const Sprite* Resources::FindSprite(std::string_view name) {
    if (_sprites.empty()) LoadSpriteIndex();
    return Lookup(_sprites, name);
}

const Template* Resources::FindTemplate(std::string_view name) const {
    return Lookup(_templates, name);
}
const Font* Resources::FindFont(std::string_view name) const {
    return Lookup(_fonts, name);
}
const TextMaterial* Resources::FindMaterial(std::string_view name) const {
    return Lookup(_materials, name);
}

void Resources::LoadSpriteIndex() {
    std::istringstream lines{std::string(AsText(Require("Art/atlas.txt")))};
    std::string name;
    Vec2 corner;
    Vec2 size;
    Sprite::Borders slice;
    while (lines >> name >> corner.x >> corner.y >> size.x >> size.y >> slice.Left >> slice.Top >> slice.Right >>
           slice.Bottom) {
        _sprites[name] = {{corner, corner + size}, slice};
    }
    for (auto& [spriteName, sprite] : _sprites) sprite.Half = Lookup(_sprites, spriteName + ".half");
}

void Resources::FindPlainMiddles(const Bitmap& strip, float top) {
    // A middle may cross from one strip into the next, so the rows found plain add up over the strips.
    const auto addUp = [](int& found, std::optional<int> rows) { found = rows && found >= 0 ? found + *rows : -1; };
    for (const auto& [name, sprite] : _sprites) {
        const Sprite::Borders& slice = sprite.Slice;
        if (slice.Left + slice.Top + slice.Right + slice.Bottom == 0) continue;
        for (const Sprite* copy = &sprite; copy; copy = copy->Half) {
            const Rect middle = MiddleOfCopy(sprite, *copy);
            MiddleRows& found = _middleRows[copy];
            addUp(found.Solid, PlainRows(strip, top, middle, IsSolid));
            addUp(found.Clear, PlainRows(strip, top, middle, IsClear));
        }
    }
}

Texture& Resources::Atlas() {
    if (_atlas) return *_atlas;
    if (_sprites.empty()) LoadSpriteIndex();
    if (!_atlasStrips) {
        Graphics& graphics = Graphics::Instance();
        _atlasStrips = std::make_unique<AtlasStrips>(
            Reader(), [&graphics](ByteView file, int maxSide) { return graphics.Decode(file, maxSide); }, kStripsAhead);
    }

    // Each strip is uploaded as its turn comes, and let go.
    const std::size_t count = _atlasStrips->Count();
    std::unique_ptr<Texture> atlas;
    for (std::size_t i = 0; i < count; ++i) {
        const Bitmap strip = _atlasStrips->Take(i);
        const int top = static_cast<int>(i) * strip.Height;
        if (!atlas) atlas = Graphics::Instance().CreateTarget(strip.Width, strip.Height * static_cast<int>(count));
        FindPlainMiddles(strip, static_cast<float>(top));
        atlas->Update(0, top, strip);
    }
    _atlasStrips.reset();
    for (auto& [name, sprite] : _sprites) {
        sprite.HasSolidMiddle = sprite.HasClearMiddle = _middleRows.contains(&sprite);
        for (const Sprite* copy = &sprite; copy; copy = copy->Half) {
            const int rows = static_cast<int>(MiddleOfCopy(sprite, *copy).Size().y);
            sprite.HasSolidMiddle = sprite.HasSolidMiddle && _middleRows[copy].Solid == rows;
            sprite.HasClearMiddle = sprite.HasClearMiddle && _middleRows[copy].Clear == rows;
        }
    }
    _middleRows.clear();
    _atlas = std::move(atlas);
    return *_atlas;
}

const Sprite* SpriteNamed(std::string_view name) {
    const Sprite* sprite = Resources::Instance().FindSprite(name);
    if (!sprite) Log::Error("There is no sprite '{}'", name);
    return sprite;
}

}  // namespace orvalin
