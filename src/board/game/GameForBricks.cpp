/*
 * Gives bricks their access to the game by passing each call to the GameManager singleton or its
 * world. Cells, turn and colour data belong to the world; ball credits, coins, mana and the return
 * point belong to the manager. Nothing is cached, so each answer is the current one.
 */
#include "board/game/GameForBricks.hpp"

#include "board/bricks/ObjectBrick.hpp"
#include "board/game/GameManager.hpp"

namespace orvalin::board {

int GameForBricks::TurnCount() const {
    return GameManager::Instance().TheWorld.TurnCount;
}

bool GameForBricks::IsEndless() const {
    return GameManager::Instance().TheWorld.IsEndless();
}

int GameForBricks::GroupColorDataIndex() const {
    return GameManager::Instance().TheWorld.GroupColorDataIndex;
}

// Serves as the top of the scale when UpdateColorize picks a colour.
int GameForBricks::HighestBrickHP() const {
    return GameManager::Instance().TheWorld.TheBTStageAppearanceParam.HighestBrickHP;
}

void GameForBricks::SendMessage(const framework::IMessage& message) {
    GameManager::Instance().TheWorld.SendMessage(message);
}

ObjectBrick* GameForBricks::BrickAt(data::GridCoordinate cell) const {
    return GameManager::Instance().TheWorld.BrickAt(cell);
}

// Clears the cell's entry and does nothing to the brick, which may still be flying to a counter.
void GameForBricks::EmptyCell(data::GridCoordinate cell) {
    GameManager::Instance().TheWorld.TheBrickObjects(cell.X, cell.Y) = {};
}

void GameForBricks::ReleaseBrick(ObjectBrick& brick) {
    GameManager::Instance().TheWorld.ReleaseBrick(brick);
}

ObjectBrick* GameForBricks::WarpExitBrickInst() const {
    return GameManager::Instance().TheWorld.TheBTStageAppearanceParam.WarpExitBrickInst.Get();
}

void GameForBricks::OnProcessItemTypeBrick(int gridX, int gridY, const data::BlockData& aBlockData) {
    GameManager::Instance().TheWorld.OnProcessItemTypeBrick(gridX, gridY, aBlockData);
}

bool GameForBricks::IsFirstTouchReturnBall() const {
    return GameManager::Instance().TheWorld.TheBTBallShootingParam.IsFirstTouchReturnBall;
}

// The brick sets its own state to None after this call.
void GameForBricks::AddExtraBallWaitingBrick(ObjectBrick& brick) {
    GameManager::Instance().TheWorld.ExtraBallWaitingBricks.emplace_back(brick);
}

// Read when an extra ball starts to fall and again when its absorption starts, so a move of the
// point in between is picked up.
Vec2 GameForBricks::BallReturnPoint() const {
    return GameManager::Instance().BallReturnPoint;
}

void GameForBricks::AddExtraBall(int count) {
    GameManager::Instance().AddExtraBall(count);
}

void GameForBricks::OnBeginGetCollectCoin() {
    GameManager::Instance().OnBeginGetCollectCoin();
}

// Comes when the coin's flight ends, so the begin call precedes it by the length of the flight.
void GameForBricks::OnEndGetCollectCoin(int quantity) {
    GameManager::Instance().OnEndGetCollectCoin(quantity);
}

void GameForBricks::OnEndGetMana(int quantity) {
    GameManager::Instance().OnEndGetMana(quantity);
}

}  // namespace orvalin::board
