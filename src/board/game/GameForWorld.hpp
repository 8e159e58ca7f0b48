/*
 * Declares the world's view of its controller, so that the world depends on the WorldController
 * interface and not on GameManager. The controller holds this object as a member, declared before
 * the world, and hands it to the world's constructor.
 */
#pragma once

#include "board/world/WorldController.hpp"

namespace orvalin::board {

// A forward declaration is enough for the reference, and it avoids an include cycle, since
// GameManager.hpp includes this header.
class GameManager;

/// Hands what the world asks on to the game controller that owns them both.
class GameForWorld final : public WorldController {
public:
    // Runs while the controller is still under construction, so it may only bind the reference and
    // must not read from it.
    explicit GameForWorld(GameManager& game) : _game(game) {}

    data::PackedGameTurnData& TheGameTurnData() override;
    int StageIndex() const override;
    float ManaBrickCreateProb() const override;
    const data::BallData& SelectedBallData() const override;
    int BallCount() const override;
    int ExtraBallCount() const override;
    int SingleTurnBallCount() const override;
    Vec2& BallFirePoint() override;
    Vec2 BallReturnPoint() const override;
    bool IsUndoProcessing() const override;
    bool ADRetryUsing() const override;

    void SendMessage(const framework::IMessage& message) override;
    void SetReturnPoint(Vec2 point) override;
    void SetADRetryUsing(bool isOn) override;
    void AbsorbExtraBallCount() override;
    void ReturnSingleTurnBallCount() override;
    void ShowBallCount(int count) override;
    void DoScoreDirector(int addScore, Vec2 position) override;
    void DoCameraShake(float period) override;
    void DoItemIronBlockDirector(bool isLeft) override;
    void OnGameOver(bool isSuccess) override;

private:
    GameManager& _game;
};

}  // namespace orvalin::board
