#pragma once

#include <memory>
#include <string>

#include "data/codec/Named.hpp"

namespace orvalin {
class Texture;
}

namespace orvalin::services {

/// A picture that advertises another game.
struct BrivaneBannerData {
    /// The longest side that a picture may have, in pixels.
    static constexpr int kMaxPictureSide = 2048;

    /// The page that a tap opens. It comes from a server: hand it only to `Device::OpenUrl`.
    std::string adlink;
    std::string adimgurl;

    /// Where the picture is kept once it has arrived whole.
    std::string PicturePath() const;
    bool HasTextureOnDisk() const;
    /// Decodes the picture anew; null on any failure.
    std::shared_ptr<orvalin::Texture> Texture() const { return LoadTextureToFile(PicturePath()); }

    static std::shared_ptr<orvalin::Texture> LoadTextureToFile(const std::string& filename);

    bool operator==(const BrivaneBannerData&) const = default;

    static void Fields(auto& self, auto& codec) {
        codec.NameKeyed(data::Named{"adlink", self.adlink}, data::Named{"adimgurl", self.adimgurl});
    }
};

}  // namespace orvalin::services
