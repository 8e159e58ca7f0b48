#pragma once

#include <string>

/// Addresses from the settings; each is empty when none is set.
namespace orvalin::Constant {

// Addresses, read from the settings; empty when none is set
std::string URL_RatingGameAndroid();
std::string URL_RatingGameIOS();
std::string URL_ShareGameAndroid();
std::string URL_ShareGameIOS();
std::string URL_MoreGameAndroid();
std::string URL_MoreGameIOS();
std::string URL_Terms();
/// Without a slash at its end; empty when there is no editor.
std::string EditorServerURL();

}  // namespace orvalin::Constant
