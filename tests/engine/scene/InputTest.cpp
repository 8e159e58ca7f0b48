/*
 * Checks when posted touches and keys become visible to the game, and who receives a key, by
 * posting input and running single frames.
 */
#include "engine/scene/Input.hpp"
#include "support/EngineTest.hpp"
#include "support/Scripted.hpp"

namespace orvalin {
namespace {

using InputTest = EngineTest;

TEST_F(InputTest, ATouchShowsFromTheNextFrameAndIsLostOnPause) {
    Input& input = Input::Instance();
    input.Post({PointerInput::Kind::Press, {10, 20}});
    input.Post({PointerInput::Kind::Move, {30, 40}});
    EXPECT_FALSE(input.Touch());
    Frames(1);
    // Both events were posted before the same frame, so only the later position shows.
    EXPECT_EQ(input.Touch(), Vec2(30, 40));

    Runtime::Current().SetPaused(true);
    Frames(1);
    EXPECT_FALSE(input.Touch());
    // Pausing ends the touch, but the pointer keeps its last position.
    EXPECT_EQ(input.PointerPosition(), Vec2(30, 40));
}

TEST_F(InputTest, AKeyGoesToTheLastLiveCaptureOrElseToTheGameForOneFrame) {
    std::string receivers;
    const auto press = [&] {
        Input::Instance().Post(Key::Back);
        Frames(1);
        if (Input::Instance().WasPressed(Key::Back)) receivers += 'g';
    };
    auto& lower = SceneObject::Create("Lower").Add<Scripted>();
    auto& upper = SceneObject::Create("Upper").Add<Scripted>();
    Input::Instance().CaptureKeys(lower, [&](Key) { receivers += 'l'; });
    Input::Instance().CaptureKeys(upper, [&](Key) { receivers += 'u'; });

    press();
    upper.Object().DestroyNow();
    press();
    lower.SetEnabled(false);
    press();
    // The later capture wins; once its component is destroyed the earlier one gets the key, and
    // with that one disabled the game does.
    EXPECT_EQ(receivers, "ulg");
    Frames(1);
    EXPECT_FALSE(Input::Instance().WasPressed(Key::Back));
}

}  // namespace
}  // namespace orvalin
