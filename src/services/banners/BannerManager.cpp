/*
 * Supplies two sets of banners: house banners requested from a server, and cross-promotion banners
 * handed in through `SetBannerData`. Both put missing pictures into one queue, which `Update`
 * works off one download at a time. The picture files on disk are the link between the halves: a
 * download writes one, and `GetNextBanner` offers only banners whose file exists. House banners
 * come first from the cached reply and then from the network.
 */
#include "services/banners/BannerManager.hpp"

#include "data/codec/Json.hpp"
#include "engine/core/Log.hpp"
#include "engine/io/Environment.hpp"
#include "engine/io/Graphics.hpp"
#include "engine/io/Settings.hpp"
#include "engine/scene/Scenes.hpp"
#include "services/ServiceHost.hpp"
#include "services/SettingKeys.hpp"
#include "services/banners/BannerCache.hpp"
#include "services/banners/BannerInternal.hpp"
#include "services/banners/Trim.hpp"
#include "services/web/Requests.hpp"

namespace orvalin::services {
namespace {

// 4 << 20 is 4,194,304 bytes. Keep it no larger than the read limit in `BannerCache`, which has to
// read the same pictures back.
constexpr std::size_t kMaxPictureBytes = 4 << 20;

std::string ReplyCachePath() {
    return BannerCache::PathOf("tdorvbn.bin");
}

// For these three codes `RequestBannerInternal` sends nothing and deletes the cached reply.
bool HasHouseBanners(const std::string& country) {
    return country != "KR" && country != "JP" && country != "AA";
}

WebRequest HouseBannerRequest() {
    const std::string server =
        WithPort(ServerAddress(SettingKeys::kBannerServer), Settings::Instance().Number(SettingKeys::kBannerPort));
    const BannerInternalRequest body{.bundle_id = Environment::Instance().AppIdentifier,
                                     .nation = ServiceHost::Instance().GetCountryCode()};
    return JsonPost(server + "/api/HouseBannerGet_OV3", data::Json::Encode(body, data::Json::Layout::Indented));
}

/// A file is only written for a picture that has arrived whole and that can be shown.
Routine DownloadPicture(BrivaneBannerData banner) {
    // The banner is a parameter by value because the routine continues after its caller has
    // returned, when a reference could dangle. A failed download is logged and not queued again
    // here.
    Log::Info("Download {}", banner.adimgurl);
    const WebRequest request{.Url = banner.adimgurl, .MaxReplyBytes = kMaxPictureBytes};
    WebReply reply;
    co_await Fetch(request, reply);
    if (reply.IsFailure()) {
        Log::Warning("{}", reply.ErrorText());
    } else if (!Graphics::Instance().Decode(AsBytes(reply.Body), BrivaneBannerData::kMaxPictureSide)) {
        Log::Warning("A banner's picture is damaged or too large");
    } else {
        BannerCache::Write(banner.PicturePath(), reply.Body);
    }
}

}  // namespace

BannerManager& BannerManager::Instance() {
    return SceneSingleton<BannerManager>("BannerManager");
}

void BannerManager::SetBannerData(std::vector<BrivaneBannerData> bannerData) {
    _currentBanner = std::move(bannerData);
    // Only waiting entries are dropped; a download already running goes on. `_currentIdx` is kept
    // too, and `GetNextBanner` copes if it lies beyond a shorter new list.
    _downloads.clear();
    for (const BrivaneBannerData& banner : _currentBanner) {
        if (!banner.adlink.empty() && !banner.HasTextureOnDisk()) AddLoadBanner(banner);
    }
}

std::optional<BrivaneBannerData> BannerManager::GetNextBanner() {
    if (_currentBanner.empty()) return std::nullopt;
    const int count = static_cast<int>(_currentBanner.size());
    lastBanner.reset();
    for (int tried = 0; tried < count && !lastBanner; ++tried) {
        // Starts after the last choice and wraps. With three banners, -1 gives 0, 2 gives 0, and a
        // leftover 5 also gives 0. After `count` steps each entry has been tried once, the
        // previous choice last, so a lone ready banner is offered again.
        _currentIdx = _currentIdx + 1 < count ? _currentIdx + 1 : 0;
        if (_currentBanner[_currentIdx].HasTextureOnDisk()) lastBanner = _currentBanner[_currentIdx];
    }
    return lastBanner;
}

void BannerManager::RequestBannerInternal() {
    if (!HasHouseBanners(ServiceHost::Instance().GetCountryCode())) {
        BannerCache::Remove(ReplyCachePath());
    } else if (!ServerAddress(SettingKeys::kBannerServer).empty()) {
        StartRoutine(etorRequestHouseBanners());
    }
}

Routine BannerManager::etorRequestHouseBanners() {
    internalBanner.clear();
    if (const auto cached = data::Json::TryDecode<BannerInternalResponse>(BannerCache::Read(ReplyCachePath()))) {
        // Passes false because this reply was just read from the file that would be written.
        CheckNLoadBannerInternalResponse(*cached, false);
    }

    const WebRequest request = HouseBannerRequest();
    WebReply reply;
    co_await Fetch(request, reply);
    // The cached banners end here even if the request failed. Their file is left alone in that
    // case, so the next request can start from it.
    internalBanner.clear();
    if (reply.IsFailure()) {
        Log::Warning(": Error: {}", reply.ErrorText());
    } else if (auto response = data::Json::TryDecode<BannerInternalResponse>(reply.Body)) {
        // Trimmed before the reply is cached, so the copy on disk holds clean addresses. The
        // picture's file name is derived from its address, and stray spaces would change it.
        for (BannerInternalBanner& banner : response->RESDATA.BANNERS) {
            Trim(banner.app_url);
            Trim(banner.banner_url);
            Trim(banner.target_url);
        }
        CheckNLoadBannerInternalResponse(*response, true);
    }
}

void BannerManager::CheckNLoadBannerInternalResponse(const BannerInternalResponse& response, bool needWrite) {
    internalBanner.clear();
    // An empty answer also removes the cached reply; otherwise withdrawn banners would return on
    // the next request.
    if (response.RESDATA.BANNERS.empty()) return BannerCache::Remove(ReplyCachePath());

    if (needWrite) BannerCache::Write(ReplyCachePath(), data::Json::Encode(response));
    for (const BannerInternalBanner& entry : response.RESDATA.BANNERS) {
        internalBanner.push_back({.adlink = entry.target_url, .adimgurl = entry.banner_url});
        if (!internalBanner.back().HasTextureOnDisk()) AddLoadBanner(internalBanner.back());
    }
}

void BannerManager::Update(float /*delta*/) {
    // Waits while a download runs. An entry whose picture has arrived since it was queued is
    // simply dropped, and the one after it waits for the next update.
    if (_downloads.empty() || _download.IsRunning()) return;
    BrivaneBannerData banner = std::move(_downloads.front());
    _downloads.pop_front();
    // The cached list and the fresh one often queue the same picture.
    if (!banner.HasTextureOnDisk()) _download = StartRoutine(DownloadPicture(std::move(banner)));
}

}  // namespace orvalin::services
