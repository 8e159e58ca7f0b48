#pragma once

#include <string>
#include <string_view>

namespace orvalin::bot {

/// An SVG plot of the difficulty curve, from the bot's lines for the careful and for the random player.
std::string PlotDifficulty(std::string_view carefulLines, std::string_view randomLines);

}  // namespace orvalin::bot
