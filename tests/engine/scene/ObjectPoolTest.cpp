/*
 * Checks that a pool hands returned objects out again, reset and placed anew, and replaces those
 * destroyed meanwhile.
 */
#include "engine/scene/ObjectPool.hpp"
#include "support/EngineTest.hpp"
#include "support/NearVector.hpp"

namespace orvalin {
namespace {

class ObjectPoolTest : public EngineTest {
protected:
    ObjectPool& Pool = SceneObject::Create("Pool").Add<ObjectPool>([](SceneObject&) {}, 1);
};

TEST_F(ObjectPoolTest, ReusesWhatComesBackAndHandsNothingOutTwice) {
    SceneObject& first = Pool.Spawn({0, 0}).SetLocalRotation(45);
    Pool.Despawn(first);
    // The second return must be ignored, or two later spawns would share this object.
    Pool.Despawn(first);
    EXPECT_FALSE(first.IsActive());

    SceneObject& parent = SceneObject::Create("Parent").SetPosition({5, 5}).SetLocalScale(2);
    EXPECT_EQ(&Pool.Spawn({1, 2}, parent), &first);
    // The position is in the world, untouched by the parent's offset and scale.
    EXPECT_THAT(first.Position(), NearVector(1, 2));
    EXPECT_EQ(first.Rotation(), 0);
    EXPECT_NE(&Pool.Spawn({0, 0}), &first);
    EXPECT_EQ(Pool.Size(), 2u);
}

TEST_F(ObjectPoolTest, ReplacesObjectsThatWereDestroyed) {
    SceneObject& idle = Pool.Spawn({0, 0});
    Pool.Spawn({0, 0}).Destroy();
    Pool.Despawn(idle);
    idle.Destroy();
    Frames(1);

    Pool.DespawnAll();
    EXPECT_TRUE(Pool.Spawn({0, 0}).IsActiveInHierarchy());
    // The two destroyed objects no longer count; only the new one does.
    EXPECT_EQ(Pool.Size(), 1u);
}

}  // namespace
}  // namespace orvalin
