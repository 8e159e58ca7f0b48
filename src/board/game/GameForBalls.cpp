/*
 * Answers the balls by asking the GameManager singleton anew on each call. No value is kept here,
 * so a ball sees changes at once, even between two calls in the same step. Start and return points
 * come from the manager itself, shooting figures and bricks from its world.
 */
#include "board/game/GameForBalls.hpp"

#include <algorithm>

#include "board/bricks/ObjectBrick.hpp"
#include "board/game/GameManager.hpp"

namespace orvalin::board {

bool GameForBalls::ImpactBallState() const {
    return GameManager::Instance().ImpactBallState;
}

float GameForBalls::ReflectRandomAngle() const {
    return GameManager::Instance().TheWorld.TheBTBallShootingParam.ReflectRandomAngle;
}

int GameForBalls::BallReturnCount() const {
    return GameManager::Instance().TheWorld.TheBTBallShootingParam.BallReturnCount;
}

Vec2 GameForBalls::BallStartPoint() const {
    return GameManager::Instance().BallStartPoint;
}

Vec2 GameForBalls::BallReturnPoint() const {
    return GameManager::Instance().BallReturnPoint;
}

void GameForBalls::SetReturnPoint(Vec2 point) {
    GameManager::Instance().SetReturnPoint(point);
}

void GameForBalls::OnBallReturn(ObjectBall& aBall) {
    GameManager::Instance().OnBallReturn(aBall);
}

// The world's brick is handed out as a BallTarget, a conversion that needs the full definition of
// ObjectBrick and hence its header.
BallTarget* GameForBalls::BrickAt(data::GridCoordinate cell) const {
    return GameManager::Instance().TheWorld.BrickAt(cell);
}

BallTarget* GameForBalls::WarpExitBrickInst() const {
    return GameManager::Instance().TheWorld.TheBTStageAppearanceParam.WarpExitBrickInst.Get();
}

std::vector<data::GridCoordinate> GameForBalls::GetNearBrickGrid(int originX, int originY, int beginDepth,
                                                                 bool needInfinityDepth) const {
    const std::vector<GridCoord> coords =
        GameManager::Instance().TheWorld.GetNearBrickGrid(originX, originY, beginDepth, needInfinityDepth);
    // Sized beforehand because transform overwrites elements and doesn't append. The order of the
    // world's list is kept.
    std::vector<data::GridCoordinate> cells(coords.size());
    std::ranges::transform(coords, cells.begin(), ToCell);
    return cells;
}

}  // namespace orvalin::board
