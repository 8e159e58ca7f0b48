/*
 * Creates the board's pools of balls, effects and floating texts below one "Effects" object and
 * enters each in the scene. A pool pairs a blueprint, which builds one instance on an empty root,
 * with the number it starts with.
 */
#include "board/view/Effects.hpp"
#include "board/view/Sections.hpp"
#include "engine/scene/ObjectPool.hpp"

namespace orvalin::board::view {

void BuildPools(SceneObject& parent, BoardScene& scene) {
    SceneObject& effects = parent.AddChild("Effects");
    // Each starts with about what a lively turn needs at once, and grows from there.
    const auto pool = [&effects](std::string name, Template blueprint, int count) -> ObjectPool& {
        // The pool belongs to its new child object, so the returned reference outlives this
        // helper.
        return effects.AddChild(std::move(name)).Add<ObjectPool>(std::move(blueprint), count);
    };
    // By far the largest start, as a whole volley of balls can be in flight together.
    scene.ObjectBallPool = pool("ObjectBallPool", BuildBall, 64);
    scene.BlockDestroyPool = pool("BlockDestroyPool", BuildBreakEffect, 16);
    // LaserEffect is called here and returns the blueprint for one reach, whereas BuildBall above
    // is itself the blueprint. Each reach needs a pool of its own, because its instances are built
    // differently.
    scene.ItemLaserHorzPool = pool("ItemLaserHorzPool", LaserEffect(Reach::Horizontal), 4);
    scene.ItemLaserVertPool = pool("ItemLaserVertPool", LaserEffect(Reach::Vertical), 4);
    scene.ItemLaserCirclePool = pool("ItemLaserCirclePool", LaserEffect(Reach::Round), 4);
    scene.ItemLaserPlusPool = pool("ItemLaserPlusPool", LaserEffect(Reach::Plus), 4);
    scene.ItemLaserXPool = pool("ItemLaserXPool", LaserEffect(Reach::X), 4);
    // Bombs start with a single instance for each reach, against four for the lasers.
    scene.BlockBombHorzPool = pool("BlockBombHorzPool", BombEffect(Reach::Horizontal), 1);
    scene.BlockBombVertPool = pool("BlockBombVertPool", BombEffect(Reach::Vertical), 1);
    scene.BlockBombCirclePool = pool("BlockBombCirclePool", BombEffect(Reach::Round), 1);
    scene.BlockBombPlusPool = pool("BlockBombPlusPool", BombEffect(Reach::Plus), 1);
    scene.BlockBombXPool = pool("BlockBombXPool", BombEffect(Reach::X), 1);
    scene.ItemThunderPool = pool("ItemThunderPool", BuildThunderboltEffect, 1);
    scene.ItemFirstChancePool = pool("ItemFirstChancePool", BuildFirstChanceEffect, 1);
    scene.EffThunderLinePool = pool("EffThunderLinePool", BuildLightningLine, 10);
    scene.EffThunderPolyPool = pool("EffThunderPolyPool", BuildLightningOutline, 18);
    scene.EffCollectItemShowPool = pool("EffCollectItemShowPool", BuildCollectShowEffect, 7);
    scene.EffFlyTrailPool = pool("EffFlyTrailPool", BuildFlyTrail, 4);
    scene.ScoreTextPool = pool("ScoreTextPool", BuildScoreText, 16);
    scene.ExtraBallTextPool = pool("ExtraBallTextPool", BuildExtraBallText, 2);
    // A plain object and not a pool: it offers the extra ball texts a parent of their own.
    scene.ExtraBallTextInstRoot = effects.AddChild("ExtraBallTexts");
}

}  // namespace orvalin::board::view
