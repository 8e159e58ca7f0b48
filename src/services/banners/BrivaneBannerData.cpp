/*
 * Ties a banner to its picture file, whose name is the MD5 of the picture's address. Banners with
 * the same address share one file, and a picture replaced under an unchanged address isn't fetched
 * again while the old file exists.
 */
#include "services/banners/BrivaneBannerData.hpp"

#include "engine/io/Graphics.hpp"
#include "services/banners/BannerCache.hpp"
#include "services/web/Crypto.hpp"

namespace orvalin::services {

std::string BrivaneBannerData::PicturePath() const {
    return BannerCache::PathOf(Crypto::Md5Sum(adimgurl));
}

bool BrivaneBannerData::HasTextureOnDisk() const {
    return BannerCache::Has(PicturePath());
}

std::shared_ptr<orvalin::Texture> BrivaneBannerData::LoadTextureToFile(const std::string& filename) {
    Graphics& graphics = Graphics::Instance();
    const std::optional<Bitmap> pixels = graphics.Decode(AsBytes(BannerCache::Read(filename)), kMaxPictureSide);
    return pixels ? graphics.CreateTexture(*pixels) : nullptr;
}

}  // namespace orvalin::services
