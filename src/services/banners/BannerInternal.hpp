/*
 * Describes the JSON that `BannerManager` sends to the banner server and gets back. Each type
 * lists its keys once in `Fields`, which serves both directions: the response is decoded from the
 * reply, encoded again for the cache file and decoded from there on a later run. A key changed
 * here therefore affects the server exchange and the cached replies alike.
 */
#pragma once

#include <string>
#include <vector>

#include "data/codec/Named.hpp"
#include "services/Market.hpp"

// The exchange with the banner server about house banners.

namespace orvalin::services {

// `BannerManager` fills in the bundle and the nation and leaves the market at its default.
struct BannerInternalRequest {
    std::string market_div = kMarketDivision;
    std::string bundle_id;
    std::string nation = "AA";

    // `self` is deduced, so the same list works on a const object being encoded and on a mutable
    // one being decoded.
    static void Fields(auto& self, auto& codec) {
        using data::Named;
        codec.NameKeyed(Named{"market_div", self.market_div}, Named{"bundle_id", self.bundle_id},
                        Named{"nation", self.nation});
    }
};

/// The server has already chosen by the flags and dates; the game uses only the last two addresses.
struct BannerInternalBanner {
    int banner_seq_app = 0;
    std::string market_div;
    std::string bundle_id;
    std::string use_yn;
    int sort_period = 0;
    std::string app_url;
    /// The picture.
    std::string banner_url;
    /// The page to open.
    std::string target_url;
    // Both dates stay plain text: nothing here parses them, and they pass unchanged into the
    // cached copy.
    std::string start_date;
    std::string expire_date;

    static void Fields(auto& self, auto& codec) {
        using data::Named;
        codec.NameKeyed(Named{"banner_seq_app", self.banner_seq_app}, Named{"market_div", self.market_div},
                        Named{"bundle_id", self.bundle_id}, Named{"use_yn", self.use_yn},
                        Named{"sort_period", self.sort_period}, Named{"app_url", self.app_url},
                        Named{"banner_url", self.banner_url}, Named{"target_url", self.target_url},
                        Named{"start_date", self.start_date}, Named{"expire_date", self.expire_date});
    }
};

struct BannerInternalResData {
    // An empty list is meaningful: it makes `BannerManager` delete the cached reply.
    std::vector<BannerInternalBanner> BANNERS;

    static void Fields(auto& self, auto& codec) { codec.NameKeyed(data::Named{"BANNERS", self.BANNERS}); }
};

struct BannerInternalResponse {
    BannerInternalResData RESDATA;
    // Carried along with the cached copy; `BannerManager` decides by the list alone.
    std::string STATUS;

    static void Fields(auto& self, auto& codec) {
        codec.NameKeyed(data::Named{"RESDATA", self.RESDATA}, data::Named{"STATUS", self.STATUS});
    }
};

}  // namespace orvalin::services
