#include "engine/scene/Resources.hpp"

#include <deque>
#include <future>
#include <sstream>
#include <thread>

#include "engine/core/Log.hpp"
#include "engine/io/Environment.hpp"
#include "engine/io/Files.hpp"
#include "engine/scene/Singleton.hpp"
#include "engine/scene/Time.hpp"

namespace orvalin {
namespace {

constexpr int kMaxAtlasSide = 8192;
/// Far above the largest that the build packs.
constexpr std::size_t kResourceLimit = std::size_t{256} << 20;
/// Strips decoded at the same time; so many of them are in memory at once, besides the texture.
constexpr std::size_t kMaxDecoders = 4;

std::string AtlasStripName(std::size_t index) {
    return fmt::format("Art/atlas{}.png", index);
}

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

/// How many rows of the part of the atlas lie in the strip whose top row is `top`, all of them opaque white; nothing
/// when one is not.
std::optional<int> SolidRows(const Bitmap& strip, float top, const Rect& part) {
    if (part.Min.x >= part.Max.x || part.Min.y >= part.Max.y) return std::nullopt;
    const int first = static_cast<int>(std::max(part.Min.y - top, 0.0f));
    const int end = static_cast<int>(std::min(part.Max.y - top, static_cast<float>(strip.Height)));
    for (int y = first; y < end; ++y) {
        const auto row =
            strip.Pixels.begin() + (static_cast<std::ptrdiff_t>(y) * strip.Width + static_cast<int>(part.Min.x)) * 4;
        const auto rowEnd = row + static_cast<std::ptrdiff_t>(part.Max.x - part.Min.x) * 4;
        if (std::any_of(row, rowEnd, [](std::uint8_t channel) { return channel != 0xFF; })) return std::nullopt;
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
    for (const std::string& folder : Environment::Instance().ResourceFolders) {
        if (auto content = Files::Instance().Read(fmt::format("{}/{}", folder, name), kResourceLimit)) return content;
    }
    return std::nullopt;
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

void Resources::FindSolidMiddles(const Bitmap& strip, float top) {
    for (const auto& [name, sprite] : _sprites) {
        const Sprite::Borders& slice = sprite.Slice;
        if (slice.Left + slice.Top + slice.Right + slice.Bottom == 0) continue;
        // A middle may cross from one strip into the next, so the rows found solid add up over the strips.
        for (const Sprite* copy = &sprite; copy; copy = copy->Half) {
            const std::optional<int> rows = SolidRows(strip, top, MiddleOfCopy(sprite, *copy));
            const std::scoped_lock lock(_solidMiddlesLock);
            int& found = _solidMiddleRows[copy];
            found = rows && found >= 0 ? found + *rows : -1;
        }
    }
}

Texture& Resources::Atlas() {
    if (_atlas) return *_atlas;
    if (_sprites.empty()) LoadSpriteIndex();

    // It comes in strips of one size, so that its many megabytes are never in memory a second time.
    std::vector<Bytes> strips{Require(AtlasStripName(0))};
    while (std::optional<Bytes> strip = LoadBytes(AtlasStripName(strips.size()))) strips.push_back(std::move(*strip));

    // Decoding is most of the start's work. A few strips are decoded at once, and each is uploaded as its turn comes.
    Graphics& graphics = Graphics::Instance();
    const std::size_t decoders = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, kMaxDecoders);
    std::deque<std::future<std::optional<Bitmap>>> decoding;
    std::size_t started = 0;
    std::unique_ptr<Texture> atlas;
    for (int i = 0; i < std::ssize(strips); ++i) {
        for (; started < strips.size() && decoding.size() < decoders; ++started) {
            decoding.push_back(std::async(std::launch::async, [this, &graphics, &strip = strips[started], started] {
                std::optional<Bitmap> pixels = graphics.Decode(strip, kMaxAtlasSide);
                if (pixels) FindSolidMiddles(*pixels, static_cast<float>(started * pixels->Height));
                return pixels;
            }));
        }
        const std::optional<Bitmap> pixels = decoding.front().get();
        decoding.pop_front();
        if (!pixels) throw FileError(fmt::format("The packaged resource '{}' is damaged", AtlasStripName(i)));
        if (!atlas) atlas = graphics.CreateTarget(pixels->Width, pixels->Height * static_cast<int>(strips.size()));
        atlas->Update(0, i * pixels->Height, *pixels);
    }
    for (auto& [name, sprite] : _sprites) {
        bool isSolid = _solidMiddleRows.contains(&sprite);
        for (const Sprite* copy = &sprite; copy && isSolid; copy = copy->Half) {
            isSolid = _solidMiddleRows[copy] == static_cast<int>(MiddleOfCopy(sprite, *copy).Size().y);
        }
        sprite.HasSolidMiddle = isSolid;
    }
    _solidMiddleRows.clear();
    _atlas = std::move(atlas);
    return *_atlas;
}

const Sprite* SpriteNamed(std::string_view name) {
    const Sprite* sprite = Resources::Instance().FindSprite(name);
    if (!sprite) Log::Error("There is no sprite '{}'", name);
    return sprite;
}

}  // namespace orvalin
