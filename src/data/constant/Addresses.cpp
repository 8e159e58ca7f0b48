/*
 * Looks each address up in the settings on every call and keeps no copy here. The iOS functions
 * forward to their Android twins, so one settings key serves both platforms. The editor's address
 * comes from ServerAddress instead of a direct text lookup.
 */
#include "data/constant/Addresses.hpp"

#include "engine/io/Settings.hpp"

namespace orvalin::Constant {

std::string URL_RatingGameAndroid() {
    return Settings::Instance().Text("links.rating");
}

std::string URL_RatingGameIOS() {
    return URL_RatingGameAndroid();
}

std::string URL_ShareGameAndroid() {
    return Settings::Instance().Text("links.share");
}

std::string URL_ShareGameIOS() {
    return URL_ShareGameAndroid();
}

std::string URL_MoreGameAndroid() {
    return Settings::Instance().Text("links.more_games");
}

std::string URL_MoreGameIOS() {
    return URL_MoreGameAndroid();
}

std::string URL_Terms() {
    return Settings::Instance().Text("links.terms");
}

std::string EditorServerURL() {
    return ServerAddress("servers.editor");
}

}  // namespace orvalin::Constant
