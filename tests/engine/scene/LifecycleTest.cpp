/*
 * Checks the order in which components are created, enabled, updated and destroyed, and how
 * frames, pauses, failures and scene changes affect them. Scripted components and small routines
 * append the name of each step to one list, which a test compares with the expected order. Taking
 * the list empties it, so each check covers only what happened since the one before.
 */
#include "engine/anim/Tween.hpp"
#include "engine/io/Dispatcher.hpp"
#include "engine/scene/Scenes.hpp"
#include "support/EngineTest.hpp"
#include "support/Scripted.hpp"

namespace orvalin {
namespace {

using testing::ElementsAre;

class LifecycleTest : public EngineTest {
protected:
    // Returns a script that records its steps under the given prefix, which tells components apart
    // when several write to the same list.
    Scripted::Script Note(const std::string& who = {}) {
        return [this, who](Scripted&, std::string_view step) { _steps.push_back(who + std::string(step)); };
    }

    // The wait is taken by value, so the routine holds its own copy while it is suspended. The
    // step is only a pointer and must stay valid until then, as a literal does.
    Routine NoteAfter(Wait wait, const char* step) {
        co_await wait;
        _steps.emplace_back(step);
    }

    std::vector<std::string> TakeSteps() { return std::exchange(_steps, {}); }

    std::vector<std::string> _steps;
};

TEST_F(LifecycleTest, AnActivationCreatesAllBeforeItEnablesAny) {
    SceneObject& object = SceneObject::Create("Parent").Instantiate([&](SceneObject& root) {
        root.Add<Scripted>(Note("a."));
        root.AddChild("Child").Add<Scripted>(Note("b."));
        SceneObject& hidden = root.AddChild("Hidden");
        // Switched off before the component is added, so that component is not even created and no
        // "never." step may appear.
        hidden.SetActive(false);
        hidden.Add<Scripted>(Note("never."));
    });
    EXPECT_THAT(TakeSteps(), ElementsAre("a.Created", "b.Created", "a.Enabled", "b.Enabled"));

    object.SetActive(false);
    // The object is inactive during this frame, and no frame runs while it is active, so neither
    // Started nor Update shows up in the lists.
    Frames(1);
    object.SetActive(true);
    EXPECT_THAT(TakeSteps(), ElementsAre("a.Disabled", "b.Disabled", "a.Enabled", "b.Enabled"));

    object.DestroyNow();
    Frames(1);
    // Both components are disabled before either is destroyed, so a component can still reach its
    // neighbours while it is being disabled.
    EXPECT_THAT(TakeSteps(), ElementsAre("a.Disabled", "b.Disabled", "a.Destroyed", "b.Destroyed"));
}

TEST_F(LifecycleTest, AFrameRunsItsPassesInOrder) {
    auto& host = SceneObject::Create("Host").Add<Scripted>();
    // The waits are set up in another order than they should end in, so the result cannot come
    // from the order of registration.
    host.StartRoutine(NoteAfter(EndOfFrame(), "EndOfFrame"));
    host.StartRoutine(NoteAfter(NextFrame(), "Routine"));
    host.StartRoutine(NoteAfter(NextFixedStep(), "FixedStep"));
    CallNextFrame([&] { _steps.emplace_back("Tween"); });
    Dispatcher::Instance().Post([&] { _steps.emplace_back("Posted"); });
    // Destroy waits for the end of the frame: the component still gets its start and its updates,
    // and goes after LateUpdate.
    SceneObject::Create("Doomed").Add<Scripted>(Note()).Object().Destroy();
    // The 0.03 seconds have to cover a fixed step, or the FixedStep note would be missing.
    Frames(1, 0.03f);
    EXPECT_THAT(TakeSteps(), ElementsAre("Created", "Enabled", "Posted", "Started", "FixedStep", "Update", "Routine",
                                         "Tween", "Animate", "LateUpdate", "Disabled", "Destroyed", "EndOfFrame"));
}

TEST_F(LifecycleTest, SwitchingOffAndOnNeitherRestartsNorDoublesAComponent) {
    auto& component = SceneObject::Create("Object").Add<Scripted>(Note());
    // Covers switching back within the same frame (0) and after a frame spent off (1). Each round
    // adds one update, from the frame after switching on, so three rounds give three.
    for (const int framesOff : {0, 1, 0}) {
        component.SetEnabled(false);
        Frames(framesOff);
        component.SetEnabled(true);
        Frames(1);
    }
    EXPECT_THAT(_steps, testing::Contains("Started").Times(1));
    EXPECT_THAT(_steps, testing::Contains("Update").Times(3));
}

TEST_F(LifecycleTest, AComponentIsDisabledEvenWhenANeighbourDestroysTheObjectMidSwitch) {
    SceneObject& object = SceneObject::Create("Object");
    object.Add<Scripted>(Scripted::On("Disabled", [](Scripted& self) { self.Object().DestroyNow(); }));
    object.Add<Scripted>(Note());
    object.SetActive(false);
    // The first component destroys the object while it is being switched off. The second must
    // still hear Disabled before Destroyed, and each of them once.
    EXPECT_THAT(TakeSteps(), ElementsAre("Created", "Enabled", "Disabled", "Destroyed"));
}

TEST_F(LifecycleTest, AFailingStepIsLoggedAndTheFrameGoesOn) {
    SceneObject& object = SceneObject::Create("Object");
    object.Add<Scripted>(Scripted::On("Update", [](Scripted&) { throw std::runtime_error("broken"); }));
    object.Add<Scripted>(Note());
    Frames(1);
    // The throwing component comes first, so this update shows that its neighbour was still
    // reached.
    EXPECT_THAT(_steps, testing::Contains("Update"));
    EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
}

TEST_F(LifecycleTest, LiveComponentsHearOfEachPauseOnceAndOfTheEnd) {
    SceneObject::Create("Hidden").Add<Scripted>(Note("hidden.")).SetEnabled(false);
    SceneObject::Create("Shown").Add<Scripted>(Note());
    TakeSteps();
    // The second true changes nothing and must not be announced again. The disabled component
    // hears none of it.
    for (const bool isPaused : {true, true, false}) Runtime::Current().SetPaused(isPaused);
    Runtime::Current().Quit();
    Stop();
    EXPECT_THAT(TakeSteps(), ElementsAre("Paused", "Resumed", "Quitting"));
}

TEST_F(LifecycleTest, ALongFrameIsCappedForTheGameButNotForRealTime) {
    Time::SetScale(2);
    Frames(1, 3);
    // The cap applies before the scale: 3 seconds are cut to kMaxDelta and then doubled. Real time
    // takes the full 3 seconds.
    EXPECT_FLOAT_EQ(Time::Delta(), 2 * Time::kMaxDelta);
    EXPECT_DOUBLE_EQ(Time::RealNow(), 3);
}

TEST_F(LifecycleTest, UnloadingASceneTakesItsObjectsAndLeavesTheRest) {
    Scenes& scenes = Scenes::Instance();
    const int title = scenes.Register("Title", [](SceneObject&) {});
    const int main = scenes.Register("Main", [](SceneObject&) {});
    scenes.Load(title);
    const Handle<SceneObject> ofTitle = SceneObject::Create("Logo");
    const Handle<SceneObject> kept = SceneObject::Create("Kept");
    kept->KeepAcrossScenes();
    const Handle<Scripted> singleton = SceneSingleton<Scripted>("Single");

    scenes.LoadAdditiveAsync(main);
    EXPECT_FALSE(scenes.IsLoaded(main));
    Frames(1);
    // New objects join the active scene, so the board belongs to Main and survives the unloading
    // of Title, while the logo goes with it.
    scenes.SetActive(main);
    const Handle<SceneObject> ofMain = SceneObject::Create("Board");
    scenes.Unload(title);
    Frames(1);
    EXPECT_FALSE(ofTitle || scenes.IsLoaded(title));
    EXPECT_TRUE(kept && ofMain);
    EXPECT_EQ(&SceneSingleton<Scripted>("Single"), singleton.Get());

    Restart();
    // A restart clears even what was kept across scenes, and the singleton with it.
    EXPECT_FALSE(kept || Registered<Scripted>());
}

TEST_F(LifecycleTest, ASceneThatCannotBeBuiltEndsTheGameWithItsLine) {
    Scenes& scenes = Scenes::Instance();
    const int main = scenes.Register("Main", [](SceneObject&) { throw std::out_of_range("no row has the ID BLK001"); });
    scenes.LoadAdditiveAsync(main);
    // Unlike a failing component step, which is logged, a failing scene builder stops the frame,
    // and its message is carried on behind the scene's name.
    try {
        Frames(1);
        ADD_FAILURE() << "the frame went on";
    } catch (const FatalError& failure) {
        EXPECT_STREQ(failure.what(), "The scene Main could not be built: no row has the ID BLK001");
    }
}

}  // namespace
}  // namespace orvalin
