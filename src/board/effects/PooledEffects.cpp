/*
 * Starts the board's passing effects from the pools that BoardScene or the caller supplies.
 * Particles and texts go through the framework's spawn helpers, while lightning is started with
 * Init and given an action that returns it to its pool.
 */
#include "board/effects/PooledEffects.hpp"

#include "board/BoardScene.hpp"
#include "board/effects/LightningLineEffect.hpp"
#include "board/effects/LightningPolyEffect.hpp"
#include "data/constant/Layout.hpp"
#include "framework/components/ScoreTextInst.hpp"
#include "framework/components/SpawnEffect.hpp"

namespace orvalin::board {
namespace {

constexpr float kLineSeconds = 0.1f;
constexpr float kLineThreshold = 0.85f;
constexpr float kOutlineSeconds = 0.08f;
// A side of the outline no longer than this gets no steps of its own.
constexpr float kOutlineThreshold = 0.4f;

// Spawned at the origin because path points are world positions. The pool's template must carry
// the Lightning component, as the result of Get is dereferenced untested.
template <class Lightning>
Lightning& SpawnLightning(ObjectPool& pool) {
    return *pool.Spawn({0, 0}).Get<Lightning>();
}

// The handle is captured by copy, since the action runs long after the function that spawned the
// effect has returned.
LightningEffect::Action HandBackTo(Handle<ObjectPool> pool) {
    return [pool](LightningEffect& effect) { pool->Despawn(effect.Object()); };
}

}  // namespace

SceneObject* PlayEffect(const Handle<ObjectPool>& pool, Vec2 position) {
    return pool ? &framework::SpawnEffect(*pool, position) : nullptr;
}

void PlaySqueezedEffect(const Handle<ObjectPool>& pool, Vec2 position) {
    if (SceneObject* effect = PlayEffect(pool, position)) effect->SetLocalScale({1, Constant::ScreenYScaleFactor()});
}

void ShowScoreText(int score, Vec2 position) {
    if (const auto& pool = BoardScene::Instance().ScoreTextPool) {
        framework::SpawnScoreText(*pool, position, "Base Layer.ScoreTextInst_Open").Init(score, false);
    }
}

// A scene that sets ExtraBallTextPool must set ExtraBallTextInstRoot too, which is dereferenced
// without a test.
void ShowExtraBallText(int ballCount, Vec2 position) {
    const BoardScene& scene = BoardScene::Instance();
    if (const auto& pool = scene.ExtraBallTextPool) {
        framework::SpawnScoreText(*pool, position, "Base Layer.ExtraBallTextInst_Open", *scene.ExtraBallTextInstRoot)
            .Init(ballCount, true);
    }
}

void ShowLightningLine(Vec2 from, Vec2 to) {
    if (const auto& pool = BoardScene::Instance().EffThunderLinePool) {
        SpawnLightning<LightningLineEffect>(*pool).Init(from, to, kLineSeconds, HandBackTo(pool), kLineThreshold);
    }
}

void ShowLightningOutline(std::vector<Vec2> corners) {
    if (const auto& pool = BoardScene::Instance().EffThunderPolyPool) {
        SpawnLightning<LightningPolyEffect>(*pool).Init(std::move(corners), kOutlineSeconds, HandBackTo(pool),
                                                        kOutlineThreshold);
    }
}

}  // namespace orvalin::board
