/*
 * Spawns pooled effects and gives their auto destroyers an action that returns them to the pool.
 * The score text variants build on this and also set the animator state to wait for.
 */
#include "framework/components/SpawnEffect.hpp"

#include "framework/components/AutoParticleDestroyer.hpp"
#include "framework/components/ScoreTextInst.hpp"

namespace orvalin::framework {
namespace {

// Does nothing for an effect without this kind of destroyer, so both kinds can be tried on each.
template <class Destroyer>
void HandBackWhenOver(SceneObject& effect, ObjectPool& pool) {
    auto* destroyer = effect.Get<Destroyer>();
    if (!destroyer) return;
    destroyer->DestroyAction = [home = Handle(pool)](Destroyer& finished) {
        // `Destroy` runs a copy of the action, so clearing it here is fine. It must come first: if
        // the pool is gone, the second `Destroy` then removes the object instead of calling this
        // again.
        finished.DestroyAction = nullptr;
        home ? home->Despawn(finished.Object()) : finished.Destroy();
    };
}

}  // namespace

SceneObject& SpawnEffect(ObjectPool& pool, Vec2 position, SceneObject& parent) {
    SceneObject& effect = pool.Spawn(position, parent);
    HandBackWhenOver<AutoParticleDestroyer>(effect, pool);
    HandBackWhenOver<AutoAnimatorDestroyer>(effect, pool);
    return effect;
}

SceneObject& SpawnEffect(ObjectPool& pool, Vec2 position) {
    return SpawnEffect(pool, position, *pool.Object().Parent());
}

ScoreTextInst& SpawnScoreText(ObjectPool& pool, Vec2 position, std::string_view state, SceneObject& parent) {
    const Handle<ScoreTextInst> text = SpawnEffect(pool, position, parent).Get<ScoreTextInst>();
    text->TheAutoAnimatorDestroyer->FullNameStringHash = HashState(state);
    return *text;
}

ScoreTextInst& SpawnScoreText(ObjectPool& pool, Vec2 position, std::string_view state) {
    return SpawnScoreText(pool, position, state, *pool.Object().Parent());
}

}  // namespace orvalin::framework
