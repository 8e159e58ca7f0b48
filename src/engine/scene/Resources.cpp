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
        if (auto content = Files::Instance().Read(fmt::format("{}/{}", folder, name))) return content;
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
    if (!_atlas) {
        const std::optional<Bitmap> pixels = Graphics::Instance().Decode(Require("Art/atlas.png"), kMaxAtlasSide);
        if (!pixels) throw FileError("The packaged resource 'Art/atlas.png' is damaged");
        _atlas = Graphics::Instance().CreateTexture(*pixels);
    }
    return *_atlas;
}

const Sprite* SpriteNamed(std::string_view name) {
    const Sprite* sprite = Resources::Instance().FindSprite(name);
    if (!sprite) Log::Error("There is no sprite '{}'", name);
    return sprite;
}

}  // namespace orvalin
