#pragma once

#include <string>
#include <vector>

#include "engine/io/Web.hpp"

/// Every server of the game, each with something to offer.
namespace orvalin::soak::PretendServers {

/// The settings that lead to them, as "KEY=VALUE".
std::vector<std::string> Assignments();

WebReply Answer(const WebRequest& request);

}  // namespace orvalin::soak::PretendServers
