#pragma once

#include <string_view>
#include <type_traits>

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

}  // namespace orvalin::data
