#pragma once

#include "board/game/GameManager.hpp"

namespace orvalin::screens {

/// Shorthands for the game on the board.
inline board::GameManager& CurrentGame() {
    return board::GameManager::Instance();
}
inline board::OVWorld& CurrentWorld() {
    return CurrentGame().TheWorld;
}

inline bool IsTurnReady() {
    return CurrentWorld().TheState == board::OVWorld::State::AllBallReady;
}

inline bool IsPlayingStage(int stageIndex) {
    return !CurrentWorld().IsEndless() && CurrentWorld().TheStageData.DataIndex == stageIndex;
}

/// The index of the present mode, for what there is one of for each.
inline std::size_t ModeIndex() {
    return static_cast<std::size_t>(CurrentWorld().LastGameModeType);
}

}  // namespace orvalin::screens
