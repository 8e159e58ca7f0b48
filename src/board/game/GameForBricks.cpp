#include "board/game/GameForBricks.hpp"

#include "board/bricks/ObjectBrick.hpp"
#include "board/game/GameManager.hpp"

namespace orvalin::board {
namespace {

GameManager& Game() {
    return GameManager::Instance();
}

OVWorld& World() {
    return GameManager::Instance().TheWorld;
}

}  // namespace

int GameForBricks::TurnCount() const {
    return World().TurnCount;
}

bool GameForBricks::IsEndless() const {
    return World().IsEndless();
}

int GameForBricks::GroupColorDataIndex() const {
    return World().GroupColorDataIndex;
}

int GameForBricks::HighestBrickHP() const {
    return World().TheBTStageAppearanceParam.HighestBrickHP;
}

void GameForBricks::SendMessage(const framework::IMessage& message) {
    World().SendMessage(message);
}

ObjectBrick* GameForBricks::BrickAt(data::GridCoordinate cell) const {
    return World().BrickAt(cell);
}

void GameForBricks::EmptyCell(data::GridCoordinate cell) {
    World().TheBrickObjects(cell.X, cell.Y) = {};
}

void GameForBricks::ReleaseBrick(ObjectBrick& brick) {
    World().ReleaseBrick(brick);
}

ObjectBrick* GameForBricks::WarpExitBrickInst() const {
    return World().TheBTStageAppearanceParam.WarpExitBrickInst.Get();
}

void GameForBricks::OnProcessItemTypeBrick(int gridX, int gridY, const data::BlockData& aBlockData) {
    World().OnProcessItemTypeBrick(gridX, gridY, aBlockData);
}

bool GameForBricks::IsFirstTouchReturnBall() const {
    return World().TheBTBallShootingParam.IsFirstTouchReturnBall;
}

void GameForBricks::AddExtraBallWaitingBrick(ObjectBrick& brick) {
    World().ExtraBallWaitingBricks.emplace_back(brick);
}

Vec2 GameForBricks::BallReturnPoint() const {
    return Game().BallReturnPoint;
}

void GameForBricks::AddExtraBall(int count) {
    Game().AddExtraBall(count);
}

void GameForBricks::OnBeginGetCollectCoin() {
    Game().OnBeginGetCollectCoin();
}

void GameForBricks::OnEndGetCollectCoin(int quantity) {
    Game().OnEndGetCollectCoin(quantity);
}

void GameForBricks::OnEndGetMana(int quantity) {
    Game().OnEndGetMana(quantity);
}

}  // namespace orvalin::board
