#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.hpp"
#include "services/banners/BrivaneBannerData.hpp"

namespace orvalin::services {

struct BannerInternalResponse;

/// The pictures of the stage list: the house banners, and the cross-promotion banners that take turns.
class BannerManager final : public Component {
public:
    static BannerManager& Instance();

    /// The house banners; empty when there are none. Their pictures may not have arrived yet.
    std::vector<BrivaneBannerData> internalBanner;
    /// What `GetNextBanner` chose last.
    std::optional<BrivaneBannerData> lastBanner;

    /// Takes the cross-promotion banners, and downloads their missing pictures in place of any that still wait.
    void SetBannerData(std::vector<BrivaneBannerData> bannerData);
    /// The next cross-promotion banner whose picture is on disk.
    std::optional<BrivaneBannerData> GetNextBanner();

    /// Asks for the house banners of the player's country; those of the last reply serve meanwhile.
    void RequestBannerInternal();

    /// Queues the download of a banner's picture.
    void AddLoadBanner(BrivaneBannerData banner) { _downloads.push_back(std::move(banner)); }

private:
    void Update(float delta) override;
    Routine etorRequestHouseBanners();
    void CheckNLoadBannerInternalResponse(const BannerInternalResponse& response, bool needWrite);

    std::vector<BrivaneBannerData> _currentBanner;
    int _currentIdx = -1;
    std::deque<BrivaneBannerData> _downloads;
    RoutineHandle _download;
};

}  // namespace orvalin::services
