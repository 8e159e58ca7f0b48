#pragma once

#include <array>
#include <map>
#include <vector>

#include "board/world/GridCoord.hpp"
#include "data/constant/Layout.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"

/// The working data of the world's states.
namespace orvalin::board {

class ObjectBrick;

struct BTStageAppearanceParam {
    /// The cells of the map, and the next of them to appear, counted row by row from the bottom.
    int TotalBlockCount = 0;
    int BlockAppearIndex = 0;
    int ExitAppearanceBrickCount = 0;

    int TotalObjectiveBlockCount = 0;
    /// Every destroyed brick that is no item, steel included.
    int DestroyedObjectiveBlockCount = 0;

    /// The hit points of the strongest objective, which the bricks' colours are scaled to.
    int HighestBrickHP = 0;
    /// The same for each column, on screen only.
    std::array<int, Constant::GameGridXCount> HighestBrickVertHPs{};

    Handle<ObjectBrick> WarpEnterBrickInst;
    Handle<ObjectBrick> WarpExitBrickInst;
    GridCoord ManaBrickGridCoord = kNoGridCoord;
    Handle<ObjectBrick> ManaBrickInst;
    GridCoord CoinBrickGridCoord = kNoGridCoord;
    Handle<ObjectBrick> CoinBrickInst;
    /// The plain bricks that may become the mana or the coin brick, shuffled.
    std::vector<GridCoord> NormalBlockGridCoords;
};

struct BTAllBallReadyParam {
    /// The cells that each thunder item strikes in this turn, by its `GridIndex`.
    std::map<int, std::vector<GridCoord>> ObjectIDRandomPickBlockGridDict;
};

struct BTBallShootingParam {
    /// Real seconds since the shot, pauses left out.
    float ShootingRealElapsed = 0;
    /// Game time toward the next ball.
    float Elapsed = 0;
    int BallShootingCount = 0;
    Vec2 ShootingDir{0, 0};
    int BallReturnCount = 0;
    /// Whether any ball is back.
    bool IsFirstTouchReturnBall = false;
    int ComboCount = 0;
    /// How far randomly reflecting balls stray in this volley, in degrees.
    float ReflectRandomAngle = 0;
};

struct BTCollectBallParam {
    bool ResultSuccess = false;
    /// The next collection follows a last chance, and drops nothing.
    bool UseLastChance = false;
};

}  // namespace orvalin::board
