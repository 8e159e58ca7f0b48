#include <gmock/gmock.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <ostream>

#include "BusyGame.hpp"
#include "WindowTest.hpp"
#include "engine/render/SceneRenderer.hpp"
#include "engine/scene/Input.hpp"
#include "framework/windows/UIPopup.hpp"
#include "platform/sdl/WindowEvents.hpp"

namespace orvalin::platform {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

/// How two pictures of the same moment differ.
struct Difference {
    /// Pixels that differ at all, and by more than a step of 1/255 in a colour.
    int Pixels = 0;
    int Large = 0;
    /// Of the first picture, black where the second is not.
    double BlackShare = 0;
};

Difference Compare(const Picture& built, const Picture& whole) {
    Difference difference;
    if (built.Width != whole.Width || built.Height != whole.Height) return {1 << 30, 1 << 30, 1};
    int black = 0;
    for (std::size_t i = 0; i < built.Pixels.size(); ++i) {
        const auto& a = built.Pixels[i];
        const auto& b = whole.Pixels[i];
        int most = 0;
        for (int c = 0; c < 3; ++c) most = std::max(most, std::abs(a[c] - b[c]));
        difference.Pixels += most > 0 ? 1 : 0;
        difference.Large += most > 1 ? 1 : 0;
        black += a == std::array<std::uint8_t, 3>{} && b != a ? 1 : 0;
    }
    difference.BlackShare = static_cast<double>(black) / static_cast<double>(built.Pixels.size());
    return difference;
}

/// The busy volley, its HUD and all, in the real window.
class WindowPictureTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) return;
        _window = &Open({kWidth, kHeight});
        _events.emplace(*_window);
        _game.emplace(0.0f, _window);
        Play(10);
    }

    /// Frames as the main loop runs them; a window that lost its picture first shows the last frame again whole.
    void Play(int frames, bool isPumped = true) {
        for (int i = 0; i < frames; ++i) {
            if (isPumped) _events->Pump();
            if (isPumped && _events->TakeDamage()) ShowWhole();
            _game->Frame();
        }
    }

    void ShowWhole() {
        SceneRenderer::Instance().Draw();
        _window->Present(true);
    }

    /// What the window shows now, against the same moment drawn whole.
    Difference ShownAgainstWhole() {
        const Picture shown = Shown().Capture();
        ShowWhole();
        return Compare(shown, Shown().Capture());
    }

private:
    GameWindow* _window = nullptr;
    std::optional<WindowEvents> _events;
    std::optional<bench::BusyGame> _game;
};

void PrintTo(const Difference& difference, std::ostream* out) {
    *out << difference.Pixels << " pixels differ, " << difference.Large << " by more than 1/255; black "
         << difference.BlackShare * 100 << " %";
}

/// Partial frames may differ from whole ones by a step of 1/255 in a few pixels where a glyph's or an outline's
/// filtered edge is drawn again within a clip: 3 of half a million in play here.
MATCHER(IsTheSameToAStep, "") {
    return arg.Large == 0 && arg.Pixels <= kWidth * kHeight / 10'000;
}

TEST_F(WindowPictureTest, APictureBuiltFromPartialFramesIsTheWholeFrameInPlayAfterAResizeACoverAndAPopup) {
    ScreensDrawn();
    Play(40);
    EXPECT_LT(ScreensDrawn(), 40 * 0.8) << "the frames are not drawn in part";
    EXPECT_THAT(ShownAgainstWhole(), IsTheSameToAStep()) << "in play";

    // The X server resizes the window before the game reads of it.
    Shown().Resize(kWidth + 100, kHeight + 40);
    Play(1, false);
    EXPECT_THAT(ShownAgainstWhole(), IsTheSameToAStep()) << "as the window is resized";
    Play(30);
    EXPECT_THAT(ShownAgainstWhole(), IsTheSameToAStep()) << "after a resize";

    Shown().Cover(true);
    Play(10);
    Shown().Cover(false);
    Play(20);
    EXPECT_THAT(ShownAgainstWhole(), IsTheSameToAStep()) << "after the window was covered";

    Input::Instance().Post(Key::Back);
    Play(70);
    ASSERT_THAT(framework::UIPopup::LastPopupStack(), testing::SizeIs(1)) << "the pause popup did not open";
    Input::Instance().Post(Key::Back);
    Play(70);
    ASSERT_THAT(framework::UIPopup::LastPopupStack(), testing::IsEmpty());
    EXPECT_LT(ScreensDrawn(), 270 * 0.8) << "the frames are not drawn in part";
    EXPECT_THAT(ShownAgainstWhole(), IsTheSameToAStep()) << "after a popup closed";
}

}  // namespace
}  // namespace orvalin::platform
