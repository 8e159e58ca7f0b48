/*
 * Stands in for the game's servers: the assignments point its addresses to one host, and canned
 * replies answer the requests.
 */
#include "soak/PretendServers.hpp"

#include <string_view>

namespace orvalin::soak::PretendServers {
namespace {

/// By a part of the address.
constexpr std::pair<std::string_view, std::string_view> kReplies[] = {
    {"/LevelSet/", R"({"STATUS": true})"},
    {"/brivane/", R"({"goldBonusPercent": 15, "adshowplaycount": 1, "time": 1,
                      "androad": [{"adlink": "http://server.invalid/a", "adimgurl": "http://server.invalid/a.png"}]})"},
    {"/HouseBannerGet", R"({"RESDATA": {"BANNERS": [{"target_url": "http://server.invalid/b",
                                                     "banner_url": "http://server.invalid/b.png"}]}})"},
    {"/ReferurlGet", R"({"RESDATA": {"REFFERURL": [{"targeturl": "http://server.invalid/new?app"}]}})"},
    {"/pubvendors", R"({"is_request_in_eea_or_unknown": true})"},
};

}  // namespace

// Gives settings as key=value. The host is under the reserved name "invalid", which never
// resolves, so a request that slipped through to a real network would reach no one.
std::vector<std::string> Assignments() {
    std::vector<std::string> assignments;
    for (const std::string key : {"servers.game", "servers.banner", "servers.promotion", "servers.consent",
                                  "links.rating", "links.share", "links.more_games", "links.terms"}) {
        assignments.push_back(key + "=http://server.invalid");
    }
    return assignments;
}

// The first entry whose part occurs anywhere in the address gives the body, so the order of the
// table decides if several match. An address with none of them still gets status 200, with an
// empty JSON object.
WebReply Answer(const WebRequest& request) {
    constexpr int kOk = 200;
    for (const auto& [part, body] : kReplies) {
        if (request.Url.find(part) != std::string::npos) return {.Status = kOk, .Body = std::string(body)};
    }
    // Blank rendering takes anything for a picture.
    return {.Status = kOk, .Body = "{}"};
}

}  // namespace orvalin::soak::PretendServers
