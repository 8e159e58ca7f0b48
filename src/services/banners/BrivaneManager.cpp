/*
 * Holds the cross-promotion record, which sets the gold bonus, the interstitial spacing and the
 * banners given to `BannerManager`. The cache file is the single way in: a download is written
 * there, and `LoadCachedConfig` then reads it back. The getters work at any time, with defaults
 * until the first load.
 */
#include "services/banners/BrivaneManager.hpp"

#include <algorithm>
#include <cmath>

#include "data/codec/Json.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Saturate.hpp"
#include "engine/io/Clock.hpp"
#include "engine/io/Settings.hpp"
#include "engine/scene/Scenes.hpp"
#include "services/SettingKeys.hpp"
#include "services/banners/BannerCache.hpp"
#include "services/banners/BannerManager.hpp"
#include "services/banners/Trim.hpp"
#include "services/web/Requests.hpp"

namespace orvalin::services {
namespace {

constexpr char kCacheName[] = "bn.bin";
// Applies only while there is no record at all. The fallback record of `CachedOrDefault` has a
// bonus of 0.
constexpr int kGoldBonusPercentBeforeLoad = 20;
/// Keeps the sums made from a server's numbers far from overflowing.
constexpr int kLargestSetting = 1'000'000;

// A setting of 5,000,000 becomes 1,000,000, and negative values are kept down to the same
// distance.
int Bounded(int setting) {
    return std::clamp(setting, -kLargestSetting, kLargestSetting);
}

BrivaneConfig CachedOrDefault() {
    // The clock's ticks are counted from the Unix epoch and cut to whole seconds, which gives the
    // fallback a current `time`.
    const BrivaneConfig fallback{.time = (Clock::Instance().UtcNow() - kUnixEpochTicks) / kTicksPerSecond};
    return data::Json::TryDecode<BrivaneConfig>(BannerCache::Read(BannerCache::PathOf(kCacheName))).value_or(fallback);
}

void TrimAll(std::vector<BrivaneBannerData>& banners) {
    for (BrivaneBannerData& banner : banners) {
        Trim(banner.adlink);
        Trim(banner.adimgurl);
    }
}

}  // namespace

BrivaneManager& BrivaneManager::Instance() {
    return SceneSingleton<BrivaneManager>("BrivaneManager");
}

int BrivaneManager::AdShowPlayCount() const {
    // The bound comes before the addition, since adding 1 to the largest int would overflow. A
    // setting of 2 gives 3.
    return _currentConfig ? Bounded(_currentConfig->adshowplaycount) + 1 : 1;
}

int BrivaneManager::GoldBonusPercent() const {
    return _currentConfig ? Bounded(_currentConfig->goldBonusPercent) : kGoldBonusPercentBeforeLoad;
}

int BrivaneManager::GoldBonusOf(int quantity) const {
    // A bonus above 100 % of a large quantity is beyond an int.
    return Saturate<int>(std::rint(static_cast<float>(GoldBonusPercent()) / 100 * static_cast<float>(quantity)));
}

void BrivaneManager::Started() {
    StartRoutine(etorUpdateConfig());
}

Routine BrivaneManager::etorUpdateConfig() {
    // Loads before the network is asked, so a cached record is in use during the download and
    // remains when no server is set.
    LoadCachedConfig();
    const std::string server = ServerAddress(SettingKeys::kPromotionServer);
    if (server.empty()) co_return;

    const WebRequest request{.Url = server +
                                    "/brivane/?cfg=" + UrlEncode(Settings::Instance().Text(SettingKeys::kPromotionID))};
    WebReply reply;
    co_await Fetch(request, reply);
    if (reply.IsFailure()) {
        // The JSON of an error page would read as a record of zeros, and wipe out the last good one.
        Log::Warning(": Error: {}", reply.ErrorText());
    } else if (const auto config = data::Json::TryDecode<BrivaneConfig>(reply.Body)) {
        // Written untrimmed; `LoadCachedConfig` trims on each read.
        BannerCache::Write(BannerCache::PathOf(kCacheName), data::Json::Encode(*config));
    }
    LoadCachedConfig();
}

void BrivaneManager::LoadCachedConfig() {
    BrivaneConfig config = CachedOrDefault();
    TrimAll(config.androad);
    TrimAll(config.iosad);
    // An unchanged record stops here, because `SetBannerData` would drop the pictures still
    // waiting for download.
    if (_currentConfig && _currentConfig->time == config.time) return;
    _currentConfig = std::move(config);
    // Passes a copy, as `_currentConfig` keeps its own list.
    BannerManager::Instance().SetBannerData(_currentConfig->androad);
}

}  // namespace orvalin::services
