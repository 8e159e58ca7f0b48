#include "board/game/GameForBalls.hpp"

#include <algorithm>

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

bool GameForBalls::ImpactBallState() const {
    return Game().ImpactBallState;
}

float GameForBalls::ReflectRandomAngle() const {
    return World().TheBTBallShootingParam.ReflectRandomAngle;
}

int GameForBalls::BallReturnCount() const {
    return World().TheBTBallShootingParam.BallReturnCount;
}

Vec2 GameForBalls::BallStartPoint() const {
    return Game().BallStartPoint;
}

Vec2 GameForBalls::BallReturnPoint() const {
    return Game().BallReturnPoint;
}

void GameForBalls::SetReturnPoint(Vec2 point) {
    Game().SetReturnPoint(point);
}

void GameForBalls::OnBallReturn(ObjectBall& aBall) {
    Game().OnBallReturn(aBall);
}

BallTarget* GameForBalls::BrickAt(data::GridCoordinate cell) const {
    return World().BrickAt(cell);
}

BallTarget* GameForBalls::WarpExitBrickInst() const {
    return World().TheBTStageAppearanceParam.WarpExitBrickInst.Get();
}

std::vector<data::GridCoordinate> GameForBalls::GetNearBrickGrid(int originX, int originY, int beginDepth,
                                                                 bool needInfinityDepth) const {
    const std::vector<GridCoord> coords = World().GetNearBrickGrid(originX, originY, beginDepth, needInfinityDepth);
    std::vector<data::GridCoordinate> cells(coords.size());
    std::ranges::transform(coords, cells.begin(), ToCell);
    return cells;
}

}  // namespace orvalin::board
