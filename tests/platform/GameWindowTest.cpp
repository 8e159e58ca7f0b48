#include <SDL.h>

#include "engine/scene/SceneObject.hpp"
#include "platform/sdl/GameWindow.hpp"
#include "platform/sdl/MainLoop.hpp"
#include "platform/sdl/MixerAudio.hpp"
#include "platform/sdl/WindowEvents.hpp"
#include "support/EngineTest.hpp"

namespace orvalin::platform {
namespace {

/// A 400 x 800 screen in a 600 x 400 window: half its size, between bars of 200 pixels.
class GameWindowTest : public EngineTest {
protected:
    GameWindowTest() {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", SDL_TRUE);
        Window.emplace(WindowPlan{.ScreenSize = {400, 800}, .OpensAsLargeAsFits = false});
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_WINDOWEVENT) _windowId = event.window.windowID;
        }
        SDL_SetWindowSize(SDL_GetWindowFromID(_windowId), 600, 400);
    }

    static void Mouse(SDL_EventType type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        const Uint8 state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        SDL_Event event{.button = {.type = type, .button = button, .state = state, .x = x, .y = y}};
        SDL_PushEvent(&event);
    }

    static void Change(Uint8 change) {
        SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = change}};
        SDL_PushEvent(&event);
    }

    std::optional<GameWindow> Window;

private:
    Uint32 _windowId = 0;
};

TEST_F(GameWindowTest, OnlyTheLeftButtonOnTheScreenTouchesItAndAClickLastsAFrame) {
    WindowEvents events(*Window);
    const auto touchInNextFrame = [&] {
        events.Pump();
        Frames(1);
        return Input::Instance().Touch();
    };
    EXPECT_EQ(Window->OutputSize(), Vec2(200, 400));

    Mouse(SDL_MOUSEBUTTONDOWN, 50, 100);
    Mouse(SDL_MOUSEBUTTONDOWN, 300, 100, SDL_BUTTON_RIGHT);
    EXPECT_EQ(touchInNextFrame(), std::nullopt);

    Mouse(SDL_MOUSEBUTTONDOWN, 225, 50);
    Mouse(SDL_MOUSEBUTTONUP, 225, 50);
    EXPECT_EQ(touchInNextFrame(), Vec2(50, 100));
    EXPECT_EQ(touchInNextFrame(), std::nullopt);
}

TEST_F(GameWindowTest, LosingTheFocusPausesAndClosingStillRunsALastFrame) {
    struct Witness : Component {
        std::string Story;

        void Update(float /*delta*/) override {
            if (Story.empty()) Change(SDL_WINDOWEVENT_FOCUS_LOST);
            Story += "frame ";
        }
        void AppPaused(bool isPaused) override {
            Story += isPaused ? "paused " : "resumed ";
            SDL_Event close{.type = SDL_QUIT};
            SDL_PushEvent(&close);
        }
        void AppQuitting() override { Story += "quit"; }
    };
    const Witness& witness = SceneObject::Create("Witness").Add<Witness>();
    MixerAudio audio;
    RunMainLoop(Runtime::Current(), *Window, audio);
    EXPECT_THAT(witness.Story, testing::MatchesRegex("(frame )+paused (frame ){2,}quit"));
}

}  // namespace
}  // namespace orvalin::platform
