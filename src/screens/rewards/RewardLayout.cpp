/*
 * Supplies the building blocks that the reward popups assemble their cards from: header,
 * countdown, claim buttons, tick and highlight. The functions add nodes under a given parent and
 * return or store what the popup must reach later. The names of nodes, states and triggers are a
 * contract, since clips and popups address them by string.
 */
#include "screens/rewards/RewardLayout.hpp"

#include "engine/ui/CanvasGroup.hpp"
#include "screens/kit/Buttons.hpp"
#include "screens/kit/Motion.hpp"
#include "screens/kit/Particles.hpp"
#include "screens/kit/Row.hpp"
#include "screens/kit/SparkTrail.hpp"
#include "screens/rewards/DoubleRewardPopup.hpp"

namespace orvalin::screens {
namespace {

using namespace kit;

// The note and the countdown share this place, so a popup that has both must show one at a time.
constexpr Place kNotePlace = Top(0, 162, kRewardRowWidth, 42);

// "GetEnd" also sets alpha, scale and rotation, so that a tick whose stamp was cut short still
// ends upright and at full size. "Get" moves on to "Stamped" when its clip is over, which lets the
// daily popup wait for the stamp by watching for the end of "Get".
AnimatorController TickStates() {
    // The moment the tick hits: scale, rotation and sparks share it, so they stay in step.
    constexpr float kLanding = 0.16f;
    return {
        {.Name = "GetEnd",
         .Triggers = {"GetEnd"},
         .Clip = {ShownTrack("Tick", true),
                  ShownTrack("Sparks", false),
                  {"Tick", Animated::Alpha, {{0, 1}}},
                  {"Tick", Animated::Scale, {{0, 1}}},
                  {"Tick", Animated::Rotation, {{0, 0}}}}},
        {.Name = "Default", .Triggers = {"Default"}, .Clip = {ShownTrack("Tick", false), ShownTrack("Sparks", false)}},
        {.Name = "Get",
         .Triggers = {"Get"},
         .Clip = {ShownTrack("Tick", true),
                  {"Tick", Animated::Alpha, {{0, 0}, {0.1f, 1}}},
                  {"Tick", Animated::Scale, {{0, 3}, {kLanding, 0.8f, Ease::InQuad}, {0.42f, 1, Ease::OutBack}}},
                  {"Tick", Animated::Rotation, {{0, 35}, {kLanding, 0, Ease::InQuad}}},
                  {"Sparks", Animated::Active, {{0, 0}, {kLanding, 1, Ease::Step}}}},
         .Next = "Stamped"},
        // It changes nothing, so that the sparks fly on.
        {.Name = "Stamped"},
    };
}

}  // namespace

SceneObject& AddRewardHeader(SceneObject& card, std::string_view sprite, std::string titleKey, std::string noteKey,
                             Color tint) {
    SceneObject& emblem = AddNode(card, "Emblem", Top(0, 0, 136, 136));
    AddRays(emblem, Fill(-56), kGold);
    AddLoop(AddImage(emblem, "Picture", sprite, Fill(), tint).Object(), Wiggle());
    AddText(card, "Title", std::move(titleKey), Top(0, 104, kRewardRowWidth - 40, 64), kTitleStyle);
    return AddText(card, "Note", std::move(noteKey), kNotePlace, {24, kDim}).Object();
}

Label& AddCountdown(SceneObject& card) {
    SceneObject& holder = AddBox(card, "Countdown", kNotePlace, kWell, Corner::Card).Object();
    AddImage(holder, "Clock", "icons/clock", Left(26, 0, 28, 28), kGold);
    AddText(holder, "Caption", "GIFTS_NEXT_IN", Fill(52, 0, 160, 0), {24, kText, TextAlign::Left});
    // The label must stay a direct child of the holder, because the parade popup shows and hides
    // the whole box through the label's parent.
    return AddLabel(holder, "TimeLeftText", {}, Right(86, 0, 128, 40), {26, kGold, TextAlign::Right});
}

void AddClaimButtons(SceneObject& card, DoubleRewardPopup& popup) {
    constexpr float kGap = 16;
    // Each button is (556 - 16) / 2 = 270 wide, so that the two and their gap fill the row.
    constexpr Place kButton = Center(0, 0, (kRewardRowWidth - kGap) / 2, 104);
    SceneObject& row = AddRow(card, "Buttons", Bottom(0, 84, kRewardRowWidth, 104), kGap);
    // DoubleRewardPopup::OnCreate binds taps through these two handles, so they must be set before
    // it runs.
    popup.AD2XGetBtn = AddTextButton(row, "AD2XGetBtn", "REWARD_DOUBLE", kButton, kVideo, "pictures/video");
    popup.GetBtn = AddTextButton(row, "GetBtn", "REWARD_CLAIM", kButton);
    AddSparkTrail(*popup.AD2XGetBtn);
}

Animator& AddTickMark(SceneObject& parent, std::string name, const Place& place) {
    SceneObject& mark = AddNode(parent, std::move(name), place);
    // The icon's inset and the burst follow the mark's width: at 56, the inset is 11.2 and the
    // burst 100.8.
    const float size = mark.Size().x;
    SceneObject& tick = AddImage(mark, "Tick", "ui/circle", Fill(), Darkened(kGo, 0.5f)).Object();
    tick.Add<CanvasGroup>();
    AddImage(tick, "Disc", "ui/circle", Fill(3), kGo);
    AddImage(tick, "Icon", "icons/check", Fill(size * 0.2f), kText);
    AddSparkBurst(mark, "Sparks", Center(0, 0, 0, 0), kGold, size * 1.8f);
    return mark.Add<Animator>(TickStates());
}

void AddHighlight(SceneObject& box, float topEdge) {
    SceneObject& highlight = AddNode(box, "Highlight");
    highlight.Add<CanvasGroup>();
    // The pulse begins and ends at 0.3, so it repeats without a jump.
    AddLoop(AddImage(highlight, "Glow", "ui/glow_box", Fill(-16), kGold).Object(),
            {{"", Animated::Alpha, {{0, 0.3f}, {0.8f, 0.9f, Ease::InOutSine}, {1.6f, 0.3f, Ease::InOutSine}}}});
    AddBox(highlight, "Edge", Fill(), kGold);
    // The ground covers the gold box except for a rim of 3. A larger `topEdge` leaves a golden
    // band at the top, which the daily popup uses as a tab for its caption.
    AddBox(highlight, "Ground", Fill(3, topEdge, 3, 3), kRaised);
}

std::string CoinsPicture(int size) {
    // Pictures count from 1: size 0 gives "pictures/coins_1" and size 3 gives "pictures/coins_4".
    return "pictures/coins_" + std::to_string(size + 1);
}

AnimationTrack ShownTrack(std::string path, bool isShown) {
    return {std::move(path), Animated::Active, {{0, isShown ? 1.0f : 0.0f}}};
}

}  // namespace orvalin::screens
