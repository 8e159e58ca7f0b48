#pragma once

#include <vector>

#include "engine/core/Color.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Singleton.hpp"

namespace orvalin {
class Animator;
class Camera;
class Label;
class ObjectPool;
class ParticleSystem;
class SpriteRenderer;
}  // namespace orvalin

namespace orvalin::board {

class BallDragController;

/// The board's part of the main scene's registry. The application's registry derives from it; without screens it is
/// added to an object as it is.
struct BoardScene : Component {
    /// The registered one. Throws while there is none.
    static BoardScene& Instance() { return *Registered<BoardScene>(); }

    /// Makes this the instance until it is destroyed. Call it while the scene is being built, before it is activated.
    void Register() { Registered<BoardScene>() = this; }

    // Geometry

    /// Where a new game's smallest ball is fired from.
    Vec2 BallStartPoint{0, 0};
    /// The centre of cell (0, 0).
    Vec2 BricksStartPoint{0, 0};

    // Objects

    Handle<Camera> TheCamera;
    Handle<BallDragController> TheBallDragController;
    Handle<SpriteRenderer> GameStretchBGSprRender;
    /// The parents of the balls, of the bricks and of the iron bar.
    Handle<SceneObject> BallTransform;
    Handle<SceneObject> BricksTransform;
    Handle<SceneObject> GameEnvironmentTransform;
    /// Active while a brick is one turn from ending the game.
    Handle<SceneObject> WarningRootTrans;
    /// Has a sprite renderer and a collider on its root.
    Template ItemIronBrickPref;
    /// What a brick's body flashes toward when it is hit.
    Color TriggerColor;

    // The first ball, which marks where the volley is fired from

    Handle<SceneObject> FirstBallIndicTrans;
    Handle<SpriteRenderer> FirstBallOriginRenderer;
    /// The ball count, and the animator that pops it.
    Handle<Label> FirstBallOriginTMText;
    Handle<Animator> BallOverlayCountTextAnim;
    /// The aim's marker at the first wall.
    Handle<SpriteRenderer> ReflectBallRenderer;
    std::vector<Handle<ParticleSystem>> EffUseImpactBall;

    // The coin counter

    Handle<SceneObject> CollectCoinTargetTransform;
    Handle<Animator> CollectCoinAnim;
    Handle<Label> CollectGoldText;
    Handle<SpriteRenderer> CollectGoldIconRenderer;

    // The first stage's hint

    Handle<Animator> Stage1HelpTextAnim;
    Handle<Label> Stage1HelpTextMesh;

    // Pools. All but the first hold decoration, and the board plays on without any that is absent.

    Handle<ObjectPool> ObjectBallPool;
    Handle<ObjectPool> ScoreTextPool;
    Handle<ObjectPool> ExtraBallTextPool;
    Handle<SceneObject> ExtraBallTextInstRoot;
    Handle<ObjectPool> BlockDestroyPool;
    Handle<ObjectPool> ItemLaserHorzPool;
    Handle<ObjectPool> ItemLaserVertPool;
    Handle<ObjectPool> ItemLaserCirclePool;
    Handle<ObjectPool> ItemLaserPlusPool;
    Handle<ObjectPool> ItemLaserXPool;
    Handle<ObjectPool> BlockBombHorzPool;
    Handle<ObjectPool> BlockBombVertPool;
    Handle<ObjectPool> BlockBombCirclePool;
    Handle<ObjectPool> BlockBombPlusPool;
    Handle<ObjectPool> BlockBombXPool;
    Handle<ObjectPool> ItemThunderPool;
    Handle<ObjectPool> ItemFirstChancePool;
    Handle<ObjectPool> EffThunderLinePool;
    Handle<ObjectPool> EffThunderPolyPool;
    Handle<ObjectPool> EffCollectItemShowPool;
    Handle<ObjectPool> EffFlyTrailPool;
};

}  // namespace orvalin::board
