/*
 * Plays pointer events on a board and checks the aim, the guide lines and the shot that follows.
 * `Do` posts an event and runs frames, because the aim moves by steps from frame to frame. The
 * tests then read the drag controller's direction, the points of its lines, or the direction the
 * ball was fired in.
 */
#include "BoardTest.hpp"
#include "board/aiming/BallDragController.hpp"
#include "data/constant/Layout.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Input.hpp"
#include "framework/windows/UIPopupPanel.hpp"

namespace orvalin::board {
namespace {

using Pointer = PointerInput::Kind;

class AimingTest : public BoardTest {
protected:
    AimingTest() { Start({{Kind::Plain, 7, 3, kTough}}); }

    /// At a point of the world.
    void Do(Pointer what, Vec2 point, int frames = 1) {
        // With 0 frames the event waits, so the next one posted falls in the same frame.
        Input::Instance().Post({what, WorldToScreen(point)});
        Board->Frames(frames);
    }

    static BallDragController& Aim() { return *BoardScene::Instance().TheBallDragController; }
    static bool IsGuideShown() { return Aim().TheLineRenderers[0]->IsEnabled(); }
    // The sign is turned so that a shot to the right of straight up is positive.
    float ShotAngle() { return -SignedAngle(kUp, World().TheBTBallShootingParam.ShootingDir); }
};

TEST_F(AimingTest, TheGuideRunsThroughBricksToTheWallAndTheReleaseFiresAlongIt) {
    const Vec2 start = Game().BallFirePoint;
    const Vec2 point = start + Vec2(1, 2);
    Do(Pointer::Press, point, 2);
    ASSERT_TRUE(IsGuideShown());
    const float reach = Constant::GameBoardXMidOffset - Game().SelectedBallData.Radius();
    // The centre of the ball stops one radius short of the wall. Aimed along (1, 2), it climbs
    // twice as far as it goes across.
    const Vec2 contact{reach, 2 * reach};
    EXPECT_NEAR(Length(Aim().TheLineRenderers[0]->Points.at(2) - contact), 0, 1e-3);
    // The second line leaves the contact point with x reversed and ends 2 units further on.
    EXPECT_NEAR(Length(Aim().TheLineRenderers[1]->Points.at(2) - contact - 2.0f * Normalize({-1, 2})), 0, 1e-3);

    Do(Pointer::Release, point);
    EXPECT_FALSE(IsGuideShown());
    // One across for two up is atan(1/2), or 26.565 degrees.
    EXPECT_NEAR(ShotAngle(), 26.565f, 1e-2);

    Do(Pointer::Press, point, 2);
    EXPECT_FALSE(IsGuideShown()) << "aimed during the volley";
}

TEST_F(AimingTest, TheMarkerBallAndItsRingStayOnTheBoardAtAWall) {
    Do(Pointer::Press, Game().BallFirePoint + Vec2(2, 1), 3);
    SpriteRenderer& marker = *BoardScene::Instance().ReflectBallRenderer;
    ASSERT_TRUE(marker.IsEnabled());
    const Vec2 centre = marker.Object().Position();
    ASSERT_NEAR(centre.x, Constant::GameBoardXMidOffset - Game().SelectedBallData.Radius(), 1e-3);
    const SpriteRenderer* const pieces[] = {&marker, marker.Object().Find("Ring")->Get<SpriteRenderer>()};
    for (const SpriteRenderer* piece : pieces) {
        // A sprite without a size of its own is drawn at its picture's size, converted from pixels
        // to world units.
        const float width = piece->Size ? piece->Size->x : piece->Picture->NativeSize().x / kPixelsPerUnit;
        EXPECT_LE(centre.x + width / 2, Constant::GameBoardXMidOffset + 1e-3) << piece->Object().Name;
    }
}

TEST_F(AimingTest, FollowsAJumpOfTheFingerGraduallyAndNeverLiesFlat) {
    const Vec2 start = Game().BallFirePoint;
    Do(Pointer::Press, start + Vec2(0, 2));
    Do(Pointer::Move, start + Vec2(2, 2));
    // The finger is now at x/y = 1, but a single frame brings the aim only about a third of the
    // way there.
    EXPECT_NEAR(Aim().Direction.x / Aim().Direction.y, 0.334f, 1e-3);

    for (const float side : {-1.0f, 1.0f}) {
        // The finger is below the firing point, and 30 frames let the aim settle at its limit of
        // 85 degrees from straight up.
        Do(Pointer::Move, start + Vec2(3 * side, -0.3f), 30);
        EXPECT_NEAR(SignedAngle(kUp, Aim().Direction), -85 * side, 1e-3);
    }
}

TEST_F(AimingTest, AQuickTapFiresThePreviousAimAndLeavesNoGuideBehind) {
    Do(Pointer::Press, Game().BallFirePoint + Vec2(-2, 2));
    Do(Pointer::Cancel, {0, 0});
    // Press and release arrive in one frame, which leaves the aim no time to turn to the new
    // point. It keeps the 45 degrees to the left from the cancelled drag.
    Do(Pointer::Press, {3, 0}, 0);
    Do(Pointer::Release, {3, 0}, 3);
    EXPECT_NEAR(ShotAngle(), -45, 1e-2);
    EXPECT_FALSE(IsGuideShown());
}

TEST_F(AimingTest, DraggingBelowTheBoardLosingTheTouchOrAPopupCancelsInEitherMode) {
    // The popup stands last because nothing here closes it, and it would still be open at a
    // further press.
    const std::function<void()> cancels[] = {
        [&] {
            Do(Pointer::Move, {0, -6}, 30);
        },
        [&] {
            Do(Pointer::Cancel, {0, 0});
        },
        [&] { SceneObject::Create("Popup").Add<framework::UIPopupPanel>().Open(); },
    };
    for (const bool isEndless : {false, true}) {
        if (isEndless) {
            Restart({});
            ASSERT_TRUE(Board->StartEndless());
        }
        for (const auto& cancel : cancels) {
            Do(Pointer::Press, {1, 0}, 2);
            ASSERT_TRUE(IsGuideShown());
            cancel();
            EXPECT_FALSE(IsGuideShown());
            // A release after the cancel must not fire. The turn would not be ready if a volley
            // were under way.
            Do(Pointer::Release, {1, 0}, 40);
            EXPECT_TRUE(Board->IsTurnReady());
        }
    }
}

}  // namespace
}  // namespace orvalin::board
