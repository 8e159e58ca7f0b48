/*
 * Removes one of three pooled objects from inside its own running code and checks that it goes
 * quiet while the other two miss nothing. The paths meet in Reach: the steps of Scripted come to
 * it through the pool's blueprint, the routine, tween and listener through Wire. It counts visits
 * by Tag and carries out the removal once, at the place and in the way that the test's parameters
 * name.
 */
#include "engine/anim/Tween.hpp"
#include "engine/core/Event.hpp"
#include "engine/physics/CircleCast.hpp"
#include "engine/scene/ObjectPool.hpp"
#include "support/EngineTest.hpp"
#include "support/Scripted.hpp"

namespace orvalin {
namespace {

/// Every way of removing an object, from every place within it. The sanitizers judge most of it.
class SelfRemovalTest : public EngineTest, public testing::WithParamInterface<std::tuple<std::string, std::string>> {
protected:
    void Reach(Scripted& self, std::string_view place) {
        ++Visits[self.Object().Tag];
        // The exchange stands last, so HasActed is set only by the victim at the chosen place.
        // Visits by the neighbours or at other places return before it and leave the removal still
        // to come.
        if (place != std::get<0>(GetParam()) || &self.Object() != Victim.Get() || std::exchange(HasActed, true)) return;

        const std::string& removal = std::get<1>(GetParam());
        if (removal == "Destroy") Victim->Destroy();
        if (removal == "DestroyNow") Victim->DestroyNow();
        if (removal == "Despawn") Pool->Despawn(*Victim);
        if (removal == "SwitchOff") Victim->SetActive(false);
        // Its memory must last while its own code runs on.
        self.Object().Name = std::string(100, 'x');
    }

    Routine Loop(Scripted* self) {
        while (true) {
            co_await NextFrame();
            Reach(*self, "Routine");
        }
    }

    void Wire(Scripted& self) {
        // Ticked knows nothing of the object and goes on calling after its removal. The handle,
        // held by value, tells whether the object still exists, and IsLive whether it is in use,
        // as it may be despawned or switched off.
        const auto reachWhileLive = [this, owner = Handle(self)](std::string_view place) {
            if (owner && owner->IsLive()) Reach(*owner, place);
        };
        self.StartRoutine(Loop(&self));
        Tween::Value(0, 1, 9, [=](float) { reachWhileLive("Tween"); }).BoundTo(self.Object());
        Ticked.Add([=] { reachWhileLive("Listener"); });
    }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            // The listener is reached before the round's frame, so a removal from it comes even
            // before the object's first frame.
            Ticked.Raise();
            Frames(1);
        }
    }

    Handle<ObjectPool> Pool;
    Handle<SceneObject> Victim;
    Event<> Ticked;
    std::map<std::string, int> Visits;
    bool HasActed = false;
};

TEST_P(SelfRemovalTest, TheObjectFallsSilentAndItsNeighboursMissNothing) {
    const Template blueprint = [this](SceneObject& root) {
        root.Add<Scripted>([this](Scripted& self, std::string_view step) { Reach(self, step); });
        root.Add<Collider>(Collider::Shape::Box({1, 1}));
    };
    Pool = SceneObject::Create("Pool").Add<ObjectPool>(blueprint, 0);
    float height = 0;
    for (const char* tag : {"before", "victim", "after"}) {
        SceneObject& object = Pool->Spawn({0, height += 2});
        object.Tag = tag;
        if (object.Tag == "victim") Victim = object;
        Wire(*object.Get<Scripted>());
    }

    Run(2);
    ASSERT_TRUE(HasActed);
    // Read after two whole rounds, so a visit in any of the three that follow shows up as a
    // difference.
    const int visitsAtRemoval = Visits["victim"];
    Run(3);
    EXPECT_EQ(Visits["victim"], visitsAtRemoval);
    EXPECT_EQ(Visits["before"], 1 + 5 * 6) << "one start, and six places a frame";
    EXPECT_EQ(Visits["after"], Visits["before"]);
    std::array<CastHit, 3> hits;
    // The boxes stand at heights 2, 4 and 6 in the path of the cast. There is room for three hits,
    // so a collider left behind by the victim would be counted.
    EXPECT_EQ(CircleCast({0, 0}, 0.1f, {0, 1}, 99, ~0u, hits), 2u);
}

// Six places by four removals make 24 tests, with names such as DestroyInStarted.
INSTANTIATE_TEST_SUITE_P(Everywhere, SelfRemovalTest,
                         testing::Combine(testing::Values("Started", "Update", "LateUpdate", "Routine", "Tween",
                                                          "Listener"),
                                          testing::Values("Destroy", "DestroyNow", "Despawn", "SwitchOff")),
                         [](const auto& test) { return std::get<1>(test.param) + "In" + std::get<0>(test.param); });

}  // namespace
}  // namespace orvalin
