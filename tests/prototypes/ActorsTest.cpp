/*
 * Checks small parts of the prototypes: an actor manager that puts off removals until a flush, a
 * generator of rising ids, a ball that gets its body when created, and a carrier that turns a
 * dictionary into two lists and back.
 */
#include "prototypes/Serialization.hpp"
#include "prototypes/actors/ActorBall.hpp"
#include "prototypes/actors/ActorManager.hpp"
#include "prototypes/actors/IActorComponent.hpp"
#include "prototypes/actors/IView.hpp"
#include "support/EngineTest.hpp"

namespace orvalin::prototypes {
namespace {

using testing::ElementsAre;
using testing::Pair;
using ActorsTest = EngineTest;

struct MockActor : IActor {
    MOCK_METHOD(ActorPhysic*, PhysicInst, (), (const, override));
    MOCK_METHOD(void, Update, (float), (override));
    MOCK_METHOD(void, Destroy, (), (override));
    MOCK_METHOD(void, OnDestroy, (), (override));
    MOCK_METHOD(void, SendMessage, (const framework::IMessage&), (override));
};

TEST_F(ActorsTest, ManagerSkipsTheDyingAndRemovesEachOnceAtTheFlush) {
    Deprecated001 world;
    // The strict mock fails on any call that was not expected, so updating the doomed actor would
    // fail the test.
    ActorManager<testing::StrictMock<MockActor>> actors;
    actors.Init(world);
    std::int64_t doomedId = 0;
    std::int64_t keptId = 0;
    auto& doomed = actors.CreateObjectInstance(doomedId);
    auto& kept = actors.CreateObjectInstance(keptId);

    doomed.IsDestroying = true;
    actors.Destroy(doomed);
    // Asking twice must still lead to a single OnDestroy at the flush.
    actors.Destroy(doomed);
    EXPECT_CALL(kept, Update(0.5f));
    actors.Update(0.5f);
    // The update only skips the doomed actor, which stays in the list until the flush.
    EXPECT_EQ(actors.AllObject.size(), 2u);

    EXPECT_CALL(doomed, OnDestroy());
    actors.FlushDestroys();
    EXPECT_EQ(actors.AllObject.size(), 1u);
    EXPECT_THAT(actors.ObjectByUID, ElementsAre(Pair(keptId, &kept)));
}

TEST_F(ActorsTest, IdsRiseThroughAFullMillisecondAndAClockSetBack) {
    VEXUIDGenerator generator;
    std::int64_t last = generator.GetUID();
    EXPECT_EQ(last & 0xFFF, 1) << "the first id is discarded";
    // The low twelve bits hold 4096 values, so 10,000 ids overrun them unless the clock moves on.
    // The generator then has to go on to a later millisecond by itself.
    for (int i = 0; i < 10'000; ++i) {
        if (i == 5000) Outside.TheClock.Advance(-60);
        const std::int64_t id = generator.GetUID();
        ASSERT_GT(id, last);
        // Bits 12 to 21 stay zero, so an overrun of the counter must not spill into them.
        ASSERT_EQ(id >> 12 & 0x3FF, 0);
        last = id;
    }
}

TEST_F(ActorsTest, ABallHasABodyOnceItIsCreated) {
    ActorBall ball;
    EXPECT_EQ(ball.PhysicInst(), nullptr);
    ball.Create();
    EXPECT_EQ(ball.PhysicInst()->Direction * ball.PhysicInst()->Speed, Vec2(0, 1));
    ball.Destroy();
    EXPECT_TRUE(ball.IsDestroying);
}

TEST(SerializationTest, PairsTheListsUpToTheShorter) {
    Serialization<int, char> carrier({{1, 'a'}, {2, 'b'}, {3, 'c'}});
    carrier.OnBeforeSerialize();
    // Leaves three keys and two values, so key 3 has no partner and is dropped.
    carrier.Values.pop_back();
    carrier.OnAfterDeserialize();
    EXPECT_THAT(carrier.ToDictionary(), ElementsAre(Pair(1, 'a'), Pair(2, 'b')));
}

}  // namespace
}  // namespace orvalin::prototypes
