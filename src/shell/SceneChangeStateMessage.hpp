#pragma once

#include <string>

#include "data/Enumerations.hpp"
#include "framework/message/IMessage.hpp"

namespace orvalin::shell {

enum class SceneState { Title, Main, Game };

/// Asks the scene states for the menu or for a game.
struct SceneChangeStateMessage final : framework::IMessage {
    /// The `StringValue` that enters the menu without an interstitial.
    static constexpr char kNoInterstitialAds[] = "NoInterstitialAds";

    explicit SceneChangeStateMessage(SceneState state = SceneState::Title, int stageIndex = 0)
        : TheSceneState(state), IntValue(stageIndex) {}

    SceneState TheSceneState;
    std::string StringValue;
    /// The stage index.
    int IntValue;
    data::GameModeType TheGameModeType = data::GameModeType::Normal;
};

}  // namespace orvalin::shell
