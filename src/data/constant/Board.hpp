#pragma once

#include <array>

/// The board's physics layers, its balls and aiming, and the reach of brick effects. Times are seconds.
namespace orvalin::Constant {

// Physics layers
inline constexpr int LayerBrick = 9;
inline constexpr int LayerSideUpBound = 10;
inline constexpr int LayerReturnBound = 11;
inline constexpr int LayerItemIronBlock = 14;
inline constexpr int CastBrickLayerMask =
    1 << LayerBrick | 1 << LayerSideUpBound | 1 << LayerReturnBound | 1 << LayerItemIronBlock;
inline constexpr int CapacityActorCount = 200;

// Balls, aiming and bricks
inline constexpr float DefaultBallSpeed = 15.0f;
inline constexpr float WorldBallShootingDelay = 0.0667f;
inline constexpr float WorldBlockAppearanceDelay = 0.00001f;
inline constexpr float ShootingMinAngle = 5.0f;
inline constexpr float ReflectThresholdsAngle = 0.05f;
inline constexpr float ReflectThresholdsDirElement = 0.998f;
inline constexpr float ReflectRotateVelocity = 1080.0f;
inline constexpr float PhysicReturnDamp = 0.96f;
inline constexpr float PhysicReturnMinSpeed = 6.0f;
inline constexpr float BallCloseReturnPointSqrDist = 0.1f;
inline constexpr float ReturnBallClampOffsetX = 3.45f;
inline constexpr float BallGatherGravity = 50.0f;
inline constexpr float BricksGravity = -0.2f;
inline constexpr int BallDotLineCount = 2;
inline constexpr int BallDotLineRendererPointCount = 3;

/// From each of these moments of a volley (in unscaled time) the game runs at the matching scale.
inline constexpr std::array GameSpeedUpTimes = {8.0f, 12.0f};
inline constexpr std::array GameSpeedUpScales = {1.667f, 2.334f};

// The reach of brick effects, in cells
inline constexpr int BrickShieldOpenOdd = 1;
inline constexpr int BrickBombAffectCount = 1;
inline constexpr int BrickBombHVAffectCount = 13;
inline constexpr int BrickBombXAffectCount = 11;
inline constexpr int BrickCLaserAffectCount = 1;
inline constexpr int BrickLaserHVAffectCount = 13;
inline constexpr int BrickLaserXAffectCount = 11;
inline constexpr float BrickFanUpAngleRange = 60.0f;

}  // namespace orvalin::Constant
