#include <array>

#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "screens/ingame/UIGameIntroHelpPanel.hpp"
#include "screens/kit/BoardArea.hpp"
#include "screens/kit/Motion.hpp"
#include "screens/kit/Palette.hpp"
#include "screens/kit/Pictures.hpp"
#include "screens/kit/Texts.hpp"

namespace orvalin::screens {

using namespace kit;

namespace {

// The moments of the demonstration, which repeats.
constexpr float kPress = 0.4f;
constexpr float kDrag = 1.1f;
constexpr float kRelease = 3.1f;
constexpr float kFlown = 4.2f;
constexpr float kEnd = 4.6f;

/// From the first ball to the fingertip: clear of the hint's card and of the first stage's bricks.
constexpr float kReach = 310;

struct Step {
    const char* Key;
    const char* Picture;
    float Begin;
    float End;
};

constexpr std::array<Step, 3> kSteps{{
    {"INTRO_PRESS", "hud/mouse_press", 0, kDrag},
    {"INTRO_DRAG", "hud/mouse_drag", kDrag, kRelease},
    {"INTRO_RELEASE", "hud/mouse_release", kRelease, kEnd},
}};

/// The aim's swing from side to side and back; a sign of -1 undoes it.
AnimationTrack Swing(std::string path, float sign) {
    constexpr Ease kCurve = Ease::InOutSine;
    return {std::move(path),
            Animated::Rotation,
            {{kDrag, -25 * sign},
             {kDrag + 0.9f, 38 * sign, kCurve},
             {kRelease - 0.2f, -25 * sign, kCurve},
             {kEnd, -25 * sign}}};
}

/// A hand that presses, drags and lets go, and the balls that then fly. It turns around the first ball.
SceneObject& AddDemonstration(SceneObject& page) {
    constexpr int kBallCount = 5;
    SceneObject& pivot = AddNode(page, "IndicAnimTrans", Bottom(0, 12, 0, 0));
    AnimationClip clip{Swing("", 1), Swing("Finger", -1)};
    for (int index = 0; index < kBallCount; ++index) {
        const std::string name = fmt::format("Ball{}", index);
        const float start = kRelease + 0.09f * static_cast<float>(index);
        const float end = start + 0.6f;
        AddImage(pivot, name, "ui/circle", Center(0, 0, 22, 22));
        clip.push_back({name, Animated::OffsetY, {{start, 0}, {end, 450}}});
        clip.push_back({name, Animated::Alpha, {{0, 0}, {start, 1, Ease::Step}, {end - 0.15f, 1}, {end, 0}}});
    }

    SceneObject& finger = AddNode(pivot, "Finger", Center(0, kReach, 0, 0));
    AddImage(finger, "Touch", "ui/ring", Center(0, 0, 68, 68), kGold);
    AddImage(finger, "Hand", "icons/hand", Center(10, -48, 106, 106));
    clip.push_back({"Finger/Touch",
                    Animated::Scale,
                    {{kPress, 0}, {kPress + 0.25f, 1, Ease::OutBack}, {kRelease - 0.1f, 1}, {kRelease, 0}}});
    clip.push_back(
        {"Finger/Hand",
         Animated::Scale,
         {{0, 1.25f}, {kPress, 1, Ease::InQuad}, {kRelease - 0.1f, 1}, {kRelease + 0.15f, 1.25f, Ease::OutQuad}}});
    clip.push_back({"Finger/Hand", Animated::Alpha, {{0, 0}, {0.2f, 1}, {kRelease + 0.3f, 1}, {kFlown, 0}}});
    AddLoop(pivot, std::move(clip));
    return pivot;
}

/// Each lights up while the demonstration is at that step.
void AddSteps(SceneObject& tray) {
    constexpr float kDimmed = 0.5f;
    constexpr float kFade = 0.15f;
    const int count = static_cast<int>(kSteps.size());
    for (int index = 0; index < count; ++index) {
        const Step& step = kSteps[index];
        SceneObject& tile =
            AddBox(tray, "Step", Center(Spread(index, count, 232), 0, 216, 176), kRaised, Corner::Large).Object();
        tile.Add<CanvasGroup>();
        AddBadge(tile, "Number", std::to_string(index + 1), TopLeft(30, 30, 36, 36), kGold);
        AddImage(tile, "Picture", step.Picture, Top(0, 58, 128, 96));
        AddText(tile, "Text", step.Key, Bottom(0, 38, 196, 62), {23, kText, TextAlign::Center, true});
        AddLoop(tile, {{"",
                        Animated::Alpha,
                        {{step.Begin, kDimmed},
                         {step.Begin + kFade, 1},
                         {step.End - kFade, 1},
                         {step.End, kDimmed},
                         {kEnd, kDimmed}}}});
    }
}

}  // namespace

UIGameIntroHelpPanel& UIGameIntroHelpPanel::Build(SceneObject& parent) {
    // A name with "Tutorial" in it holds off the automatic pause.
    SceneObject& root = AddNode(parent, "UIGameIntroHelpPanel_Tutorial");
    root.SetActive(false);
    auto& panel = root.Add<UIGameIntroHelpPanel>();

    // No veil over the board, which is what the lesson is about.
    SceneObject& board = AddBoardArea(root);
    // A press beside the board goes to this idle button, so that it neither ends the lesson nor reaches the HUD.
    SceneObject& surroundings = AddNode(board, "Surroundings", Fill(-kOffScreen));
    AddTouchArea(surroundings);
    surroundings.Add<Button>();
    AddTouchArea(AddNode(board, "TouchArea"));
    SceneObject& page = AddNode(board, "Page");
    page.Add<CanvasGroup>();
    AddBox(page, "UpperVeil", kAboveBoard, kBackground.WithAlpha(0.6f), Corner::Square);
    AddBox(page, "LowerVeil", kBelowBoard, kPanel, Corner::Square);
    AddSteps(AddNode(page, "Steps", TrayPlace()));
    panel.IndicAnimTrans = AddDemonstration(page);
    panel.ContentRoots = {page};

    const AnimationClip fadeIn{{"BoardArea/Page", Animated::Alpha, {{0, 0}, {0.25f, 1}}}};
    root.Add<Animator>(AnimatorController{{.Name = "Open", .Triggers = {"Open"}, .Clip = fadeIn}}).IsUnscaled = true;
    return panel;
}

}  // namespace orvalin::screens
