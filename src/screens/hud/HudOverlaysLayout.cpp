/*
 * Builds what plays over the board: a banner that sweeps across, a clock that turns back, and an
 * icon with the target it flies to. Banner and clock are switched-off objects with a one-shot
 * clip, while the icon's object stays on and only its image is off. All are handed to the panel
 * through its fields, and each has to be switched on before it can be seen.
 */
#include "screens/hud/HudSections.hpp"
#include "screens/kit/IconRow.hpp"
#include "screens/kit/Palette.hpp"
#include "screens/kit/Pictures.hpp"
#include "screens/kit/Texts.hpp"

namespace orvalin::screens {

using namespace kit;

namespace {

/// Fades in, stays, and has faded out again after `seconds`.
AnimationTrack FadeInAndOut(float seconds, float fadeOut) {
    // The keys must stay in order, so `seconds - fadeOut` has to be later than 0.15. With 1.4 and
    // 0.25 the alpha is full from 0.15 s to 1.15 s and back at 0 by 1.4 s.
    return {"", Animated::Alpha, {{0, 0}, {0.15f, 1}, {seconds - fadeOut, 1}, {seconds, 0}}};
}

/// A hidden object, whose clip plays once on "Open".
Animator& MakeOneShot(SceneObject& object, std::string state, AnimationClip clip) {
    object.SetActive(false);
    object.Add<CanvasGroup>();
    return object.Add<Animator>(AnimatorController{
        {.Name = std::move(state), .Triggers = {"Open"}, .Clip = std::move(clip), .Next = "Done"},
        {.Name = "Done"},
    });
}

Animator& AddSpeedUpBanner(SceneObject& board) {
    constexpr float kSeconds = 1.4f;
    SceneObject& banner =
        AddBox(board, "BallSpeedUp", Bottom(0, 150, 400, 80), kPanel.WithAlpha(0.92f), Corner::Card).Object();
    SceneObject& row = AddNode(banner, "Row", Fill(24, 4, 24, 4));
    Label& label = *AddText(row, "Text", "HUD_SPEED_UP", Fill(), {36, kGold}).Object().Get<Label>();
    IconRow::AddTo(row, "icons/fast_forward", label).Tint = kGold;

    // The banner drifts only from -12 to 12 while it is readable, then speeds off to 260 as the
    // fade-out begins at 1.15 s.
    Animator& animator = MakeOneShot(
        banner, "play_speedup",
        {
            FadeInAndOut(kSeconds, 0.25f),
            {"",
             Animated::OffsetX,
             {{0, -260}, {0.3f, -12, Ease::OutCubic}, {kSeconds - 0.25f, 12}, {kSeconds, 260, Ease::InQuad}}},
        });
    // It must be as easy to read at double speed.
    animator.IsUnscaled = true;
    return animator;
}

/// A clock that runs backward, for long enough that the gathered balls are home before it ends.
Animator& AddUndoClock(SceneObject& board) {
    constexpr float kSeconds = 1.3f;
    SceneObject& undo = AddNode(board, "UndoTurnItem");
    AddBox(undo, "Veil", Fill(), kWell.WithAlpha(0.6f), Corner::Small);
    SceneObject& clock = AddNode(undo, "Clock", Center(0, 30, 300, 300));
    AddGlow(clock, Fill(-130), kVideo.WithAlpha(0.45f));
    AddImage(clock, "Arrow", "hud/rewind", Fill());
    AddImage(clock, "Face", "hud/clock_face", Fill(50));
    AddImage(clock, "HourHand", "hud/clock_hand", Fill(84), kRaised);
    AddImage(clock, "MinuteHand", "hud/clock_hand", Fill(50), kBlue);
    AddText(undo, "Text", "HUD_UNDO", Center(0, -170, 600, 60), {40});

    const auto turn = [](std::string path, float degrees) {
        return AnimationTrack{std::move(path), Animated::Rotation, {{0, 0}, {kSeconds, degrees, Ease::InOutSine}}};
    };
    // The paths start at the undo object and must match the node names above. Arrow and hands
    // share one length and easing, so they start and stop together; the minute hand makes three
    // full turns to the arrow's one.
    return MakeOneShot(undo, "Play_Undo",
                       {
                           FadeInAndOut(kSeconds, 0.08f),
                           {"Clock", Animated::Scale, {{0, 0.4f}, {0.3f, 1, Ease::OutBack}}},
                           turn("Clock/Arrow", 360),
                           turn("Clock/HourHand", 120),
                           turn("Clock/MinuteHand", 1080),
                       });
}

}  // namespace

void BuildHudOverlays(UIGameMainPanel& hud, SceneObject& boardArea) {
    constexpr float kItemArrivalScale = 3.5f;
    hud.BallSpeedUpAnim = AddSpeedUpBanner(boardArea);
    hud.UndoTurnItemAnim = AddUndoClock(boardArea);
    hud.ItemActionOrigin = boardArea.AddChild("ItemActionOrigin").SetLocalScale(kItemArrivalScale);
    hud.ItemActionIconImg = AddImage(boardArea, "ItemActionIconImg", {}, Center(0, 0, 0, 0));
    hud.ItemActionIconImg->SetEnabled(false);
}

}  // namespace orvalin::screens
