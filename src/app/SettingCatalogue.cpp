#include "app/SettingCatalogue.hpp"

namespace orvalin::app {
namespace {

using enum SettingType;

constexpr SettingInfo kSettings[] = {
    {"servers.game", Address, "", "The server that takes progress reports"},
    {"servers.banner", Address, "", "The server of house banners and referrals"},
    {"servers.banner_port", Port, "8088", "The port of the house banners"},
    {"servers.promotion", Address, "", "The cross-promotion service"},
    {"servers.consent", Address, "", "The service that tells whether consent is needed"},
    {"servers.editor", Address, "", "The stage editor"},

    {"ads.banner", Flag, "false", "Whether the local ad provider has a banner"},
    {"ads.interstitial", Flag, "false", "Whether it has an ad to show between games"},
    {"ads.rewarded", Flag, "true", "Whether it has a rewarded video"},

    {"cloud.folder", Text, "", "The folder that keeps the cloud save"},

    {"links.rating", Address, "", "Where the game is rated"},
    {"links.share", Address, "", "The link that is shared with friends"},
    {"links.more_games", Address, "", "Where more games are found"},
    {"links.terms", Address, "", "The terms of use"},
};

}  // namespace

std::span<const SettingInfo> SettingCatalogue() {
    return kSettings;
}

}  // namespace orvalin::app
