#pragma once

#include <fmt/format.h>

#include <optional>
#include <string_view>
#include <type_traits>

#include "data/codec/PackedEncoding.hpp"
#include "engine/core/Bytes.hpp"
#include "engine/scene/Resources.hpp"

namespace orvalin::data {

/// Resolves the paths that rows name to sprites or templates of the packaged resources. An unknown path gives null.
template <class View>
struct ViewDictionary {
    const View* operator[](std::string_view path) const {
        if constexpr (std::is_same_v<View, Sprite>) {
            return Resources::Instance().FindSprite(path);
        } else {
            return Resources::Instance().FindTemplate(path);
        }
    }
};

/// What a player can do about a packaged resource that is missing or damaged.
inline constexpr char kReinstall[] = "build or install the game again";

/// The packaged resource that carries a table.
struct RawDataBytesCollection {
    const char* Name;

    /// Throws DecodeError when the resource is missing.
    orvalin::Bytes Bytes() const;
};

struct RawBlockDataBytesCollection : RawDataBytesCollection {
    ViewDictionary<Template> ViewDict;
    ViewDictionary<Template> PreviewDict;
};

struct RawBallDataBytesCollection : RawDataBytesCollection {
    ViewDictionary<Sprite> ViewDict;
    ViewDictionary<Template> ParticleDict;
};

using RawItemDataBytesCollection = RawBallDataBytesCollection;

/// Decodes the table of a resource and builds its look-up by ID, if it has one. What it throws names the resource.
template <class Collection>
Collection ReadTable(const RawDataBytesCollection& asset) try {
    std::optional<Collection> decoded = PackedEncoding::Decode<Collection>(asset.Bytes());
    if (!decoded) throw DecodeError("the resource holds no table");
    if constexpr (requires { decoded->DataDict; }) decoded->BuildDataDict();
    return std::move(*decoded);
} catch (const DecodeError& error) {
    throw DecodeError(fmt::format("{}: {}", asset.Name, error.what()));
}

}  // namespace orvalin::data
