#pragma once

#include <cstdint>
#include <vector>

#include "services/banners/BrivaneBannerData.hpp"

namespace orvalin::services {

/// The record of the cross-promotion service.
struct BrivaneConfig {
    int goldBonusPercent = 0;
    /// The plays between two interstitials, less one.
    int adshowplaycount = 0;
    std::vector<BrivaneBannerData> androad;
    /// For the other platform; never shown.
    std::vector<BrivaneBannerData> iosad;
    int result = 0;
    int cfgver = 0;
    /// Records with the same time count as the same.
    std::int64_t time = 0;

    static void Fields(auto& self, auto& codec) {
        using data::Named;
        codec.NameKeyed(Named{"goldBonusPercent", self.goldBonusPercent},
                        Named{"adshowplaycount", self.adshowplaycount}, Named{"androad", self.androad},
                        Named{"iosad", self.iosad}, Named{"result", self.result}, Named{"cfgver", self.cfgver},
                        Named{"time", self.time});
    }
};

}  // namespace orvalin::services
