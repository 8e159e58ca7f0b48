#pragma once

#include "engine/core/Math.hpp"
#include "engine/scene/Singleton.hpp"

namespace orvalin::board {

/// What the board tells the screens above it. This base does nothing, so that the board also runs without them.
class BoardScreens {
public:
    static BoardScreens& Instance() { return Singleton<BoardScreens>(); }

    static void Install(std::unique_ptr<BoardScreens> screens) {
        SingletonStore::Current().Drop<BoardScreens>();
        SingletonStore::Current().Adopt(std::move(screens));
    }

    virtual ~BoardScreens() = default;

    // The HUD

    /// A stage or an endless game has started.
    virtual void OpenHud() {}
    virtual void OnAllBallReady(int /*turnCount*/) {}
    virtual void OnShootingBall() {}
    virtual void UpdateScore() {}
    virtual void OnChargeMana() {}
    /// Called with false at each step of a long volley's speed-up, and with true when the speed is back to normal.
    virtual void DoGameSpeedAutoUp(bool /*needStop*/) {}
    virtual void OnReturnBallFirstTouch() {}
    virtual void OnReturnBallCommon() {}
    /// The bricks have begun to drop: the gather and undo controls stop being interactable.
    virtual void OnAllBlockDrop() {}
    /// Where collected mana flies to, in the world.
    virtual Vec2 ManaGaugePosition() const { return {0, 0}; }

    // The end of a game. Each activates its popup and opens it.

    /// The player's choice goes to `GameManager::OnLastChance`.
    virtual void OpenLastChance() {}
    virtual void OpenStageCleared(int /*clearRank*/, int /*getRankMedalCount*/) {}
    virtual void OpenStageFailed() {}
    virtual void OpenInfinityResult() {}
    /// A stage that could not begin, as when its map can't be played: the player goes back to the menu rather than
    /// wait before an empty board.
    virtual void OnStageCannotBegin() {}

    // The menu

    /// Endless mode cannot start before its maps have loaded.
    virtual void SetInfinityModeInteractable(bool /*isInteractable*/) {}
};

}  // namespace orvalin::board
