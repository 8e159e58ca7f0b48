#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/TextRasterizer.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/TextMaterial.hpp"
#include "engine/scene/AtlasStrips.hpp"
#include "engine/scene/ResourceReader.hpp"
#include "engine/scene/SceneObject.hpp"

namespace orvalin {

/// An asynchronous load. It is done from the frame after it was made; then ask `Resources` for it by name, as the kind
/// that is expected.
struct ResourceRequest {
    std::string Name;
    int Frame = 0;

    bool IsDone() const;
};

/// The packaged resources by name: files of the resource folders, sprites of the atlas, and the templates, fonts and
/// text materials that the application registers. Pointers to them last as long as the runtime; a missing one is null.
class Resources {
public:
    static Resources& Instance();

    /// A file such as "MapData/stage0001", from the first resource folder that has it.
    std::optional<Bytes> LoadBytes(std::string_view name) const;

    /// Reads as `LoadBytes` does, from any thread.
    ResourceReader Reader() const;

    ResourceRequest LoadAsync(std::string name) const;

    const Sprite* FindSprite(std::string_view name);
    const Template* FindTemplate(std::string_view name) const;
    const Font* FindFont(std::string_view name) const;
    const TextMaterial* FindMaterial(std::string_view name) const;

    void AddTemplate(std::string name, Template blueprint) { _templates[std::move(name)] = std::move(blueprint); }
    void AddFont(std::string name, Font font) { _fonts[std::move(name)] = std::move(font); }
    void AddMaterial(std::string name, TextMaterial material) { _materials[std::move(name)] = material; }

    /// The texture of every sprite, loaded on first use.
    Texture& Atlas();

    /// Gives the atlas strips that a start began to load before the runtime existed, for `Atlas` to take.
    void LoadAtlasFrom(std::unique_ptr<AtlasStrips> strips) { _atlasStrips = std::move(strips); }

    /// What a label without a font of its own is drawn in.
    Font DefaultFont{"Manrope ExtraBold", "en"};

private:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    Bytes Require(std::string_view name) const;
    void LoadSpriteIndex();
    /// Adds up, for each copy of a sliced sprite, the rows of its middle that lie in the strip and are opaque white,
    /// and those that are wholly transparent.
    void FindPlainMiddles(const Bitmap& strip, float top);

    ByName<Sprite> _sprites;
    /// Of the middle of a copy of a sliced sprite, the rows found so far to be all opaque white and all transparent;
    /// each -1 once one is not.
    struct MiddleRows {
        int Solid = 0;
        int Clear = 0;
    };
    std::map<const Sprite*, MiddleRows> _middleRows;
    std::unique_ptr<AtlasStrips> _atlasStrips;
    ByName<Template> _templates;
    ByName<Font> _fonts;
    ByName<TextMaterial> _materials;
    std::unique_ptr<Texture> _atlas;
};

/// The sprite of that name, such as "icons/gear". A missing one is logged as an error and is drawn as nothing.
const Sprite* SpriteNamed(std::string_view name);

}  // namespace orvalin
