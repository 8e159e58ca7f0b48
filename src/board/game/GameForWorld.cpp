/*
 * Answers the world's questions and carries out its requests by passing each one to the
 * GameManager that owns both. Nothing is cached here, so every getter gives the controller's value
 * at that moment. Two getters return writable references, through which the world changes the
 * controller's fields directly.
 */
#include "board/game/GameForWorld.hpp"

#include "board/game/GameManager.hpp"

namespace orvalin::board {

data::PackedGameTurnData& GameForWorld::TheGameTurnData() {
    return _game.TheGameTurnData;
}

int GameForWorld::StageIndex() const {
    return _game.StageIndex;
}

float GameForWorld::ManaBrickCreateProb() const {
    return _game.ManaBrickCreateProb;
}

const data::BallData& GameForWorld::SelectedBallData() const {
    return _game.SelectedBallData;
}

int GameForWorld::BallCount() const {
    return _game.BallCount;
}

int GameForWorld::ExtraBallCount() const {
    return _game.ExtraBallCount;
}

int GameForWorld::SingleTurnBallCount() const {
    return _game.SingleTurnBallCount;
}

// A write through this reference lasts until the next ready turn, when the controller overwrites
// the point with BallReturnPoint.
Vec2& GameForWorld::BallFirePoint() {
    return _game.BallFirePoint;
}

Vec2 GameForWorld::BallReturnPoint() const {
    return _game.BallReturnPoint;
}

bool GameForWorld::IsUndoProcessing() const {
    return _game.IsUndoProcessing;
}

bool GameForWorld::ADRetryUsing() const {
    return _game.ADRetryUsing;
}

void GameForWorld::SendMessage(const framework::IMessage& message) {
    _game.SendMessage(message);
}

void GameForWorld::SetReturnPoint(Vec2 point) {
    _game.SetReturnPoint(point);
}

void GameForWorld::SetADRetryUsing(bool isOn) {
    _game.SetADRetryUsing(isOn);
}

// With 10 balls and 3 won, this leaves 13 and 0, so a repeated call adds nothing.
void GameForWorld::AbsorbExtraBallCount() {
    _game.AbsorbExtraBallCount();
}

// Lent balls leave with the volley: 15 balls with 5 lent become 10 and 0.
void GameForWorld::ReturnSingleTurnBallCount() {
    _game.ReturnSingleTurnBallCount();
}

void GameForWorld::ShowBallCount(int count) {
    GameManager::ShowBallCount(count);
}

void GameForWorld::DoScoreDirector(int addScore, Vec2 position) {
    GameManager::DoScoreDirector(addScore, position);
}

void GameForWorld::DoCameraShake(float period) {
    _game.DoCameraShake(period);
}

void GameForWorld::DoItemIronBlockDirector(bool isLeft) {
    _game.DoItemIronBlockDirector(isLeft);
}

void GameForWorld::OnGameOver(bool isSuccess) {
    _game.OnGameOver(isSuccess);
}

}  // namespace orvalin::board
