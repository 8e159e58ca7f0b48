/*
 * Holds the single table of settings that the rest of the program consults. ReadSettings takes its
 * defaults from it and refuses keys that it lacks, and the help text lists its rows in order, so a
 * new row is enough to make a setting known to the file, to --set and to the help.
 */
#include "app/SettingCatalogue.hpp"

namespace orvalin::app {
namespace {

using enum SettingType;

// Defaults are written as text whatever their type, as in 8088 for a port, and pass the same check
// as a player's value. A default that breaks its type's rule would stop every start. The part
// before the dot is the table in the TOML file: banner under [ads] is ads.banner. Keep keys
// unique, since a lookup stops at the first match.
constexpr SettingInfo kSettings[] = {
    {"servers.game", Address, "", "The server that takes progress reports"},
    {"servers.banner", Address, "", "The server of house banners and referrals"},
    {"servers.banner_port", Port, "8088", "The port of the house banners"},
    {"servers.promotion", Address, "", "The cross-promotion service"},
    {"servers.promotion_id", Text, "5e1c07a93b4_d208f6c17ea", "This game's configuration at that service"},
    {"servers.consent", Address, "", "The service that tells whether consent is needed"},
    {"servers.editor", Address, "", "The stage editor"},
    {"servers.encryption_key", Text, "", "The key of texts that are encrypted for a server"},

    {"ads.banner", Flag, "true", "Whether the local ad provider has a banner"},
    {"ads.interstitial", Flag, "false", "Whether it has an ad to show between games"},
    {"ads.rewarded", Flag, "true", "Whether it has a rewarded video"},
    {"ads.gdpr", Flag, "false", "Whether it places the player where the GDPR applies"},
    {"ads.banner_unit", Text, "0a1b2c3d4e5f0001", "The ad unit of the banner"},
    {"ads.interstitial_unit", Text, "0a1b2c3d4e5f0002", "The ad unit between games"},
    {"ads.rewarded_unit", Text, "0a1b2c3d4e5f0003", "The ad unit of the rewarded video"},
    {"ads.mediation_name", Text, "local", "The ad platform's name in revenue records"},

    {"attribution.developer_key", Text, "LocalAttributionKey000", "The key of the attribution service"},

    {"cloud.folder", Text, "", "The folder that keeps the cloud save"},
    {"local.faults", Faults, "", "Steps of the local providers that fail, such as ad_load,purchase"},

    {"links.rating", Address, "", "Where the game is rated"},
    {"links.share", Address, "", "The link that is shared with friends"},
    {"links.more_games", Address, "", "Where more games are found"},
    {"links.terms", Address, "", "The terms of use"},
};

}  // namespace

std::span<const SettingInfo> SettingCatalogue() {
    // The table has static storage, so the span and the views in it stay valid for the whole run.
    return kSettings;
}

}  // namespace orvalin::app
