#pragma once

#include "bot/Trial.hpp"
#include "content/maps/Map.hpp"
#include "data/tables/BlockData.hpp"

namespace orvalin::bot {

struct TunedStage {
    content::Map Text;
    Stage Playable;
    /// The careful player's games on the finished stage, from which its star scores come.
    Trial Proof;
};

/// Scales the hit points to the stage's place on the difficulty curve, keeping their proportions, trades balls for hit
/// points where the numbers grow too large or small, and sets the star scores from `plays` games.
TunedStage TuneStage(const content::Map& drawn, int number, const data::BlockDataCollection& bricks, const Setup& setup,
                     int plays);

/// Three stars for the best quarter or so of these winning scores, which ascend, and two for all but the worst.
content::Setting ChooseStarScores(const std::vector<int>& scores);

}  // namespace orvalin::bot
