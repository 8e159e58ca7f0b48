#include "engine/scene/Resources.hpp"

#include <sstream>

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

std::string AtlasStripName(std::size_t index) {
    return fmt::format("Art/atlas{}.png", index);
}

template <class Map>
const typename Map::mapped_type* Lookup(const Map& map, std::string_view name) {
    const auto found = map.find(name);
    return found == map.end() ? nullptr : &found->second;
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

Texture& Resources::Atlas() {
    if (_atlas) return *_atlas;

    // It comes in strips of one size, so that its many megabytes are never in memory a second time.
    std::vector<Bytes> strips{Require(AtlasStripName(0))};
    while (std::optional<Bytes> strip = LoadBytes(AtlasStripName(strips.size()))) strips.push_back(std::move(*strip));

    Graphics& graphics = Graphics::Instance();
    std::unique_ptr<Texture> atlas;
    for (int i = 0; i < std::ssize(strips); ++i) {
        const std::optional<Bitmap> pixels = graphics.Decode(strips[i], kMaxAtlasSide);
        if (!pixels) throw FileError(fmt::format("The packaged resource '{}' is damaged", AtlasStripName(i)));
        if (!atlas) atlas = graphics.CreateTarget(pixels->Width, pixels->Height * static_cast<int>(strips.size()));
        atlas->Update(0, i * pixels->Height, *pixels);
    }
    _atlas = std::move(atlas);
    return *_atlas;
}

const Sprite* SpriteNamed(std::string_view name) {
    const Sprite* sprite = Resources::Instance().FindSprite(name);
    if (!sprite) Log::Error("There is no sprite '{}'", name);
    return sprite;
}

}  // namespace orvalin
