/*
 * Builds the star reward popup, with the prize above, the amount and the claim buttons below it,
 * and the confetti last. The amount is left empty, because Open fills it in.
 */
#include "screens/kit/Motion.hpp"
#include "screens/kit/Particles.hpp"
#include "screens/kit/PopupFrame.hpp"
#include "screens/rewards/RewardLayout.hpp"
#include "screens/rewards/UIRewardGetPanel.hpp"

namespace orvalin::screens {
namespace {

using namespace kit;

constexpr int kConfettiBursts = 3;

framework::ParticleSystemSet AddConfettiBurst(SceneObject& card) {
    ParticleSystem& paper = AddConfetti(card, "Confetti", Center(0, 0, 0, 0));
    paper.Settings.Direction = {0, 360};
    // The paper is both the root and the first system, and the sparks hang below it. Moving the
    // root therefore moves both, while each still gets its own start delay.
    return {paper, {paper, AddSparkBurst(paper.Object(), "Sparks", Fill(), kGold, 130)}};
}

}  // namespace

UIRewardGetPanel& UIRewardGetPanel::Build(SceneObject& parent) {
    auto [panel, card] = AddPopup<UIRewardGetPanel>(parent, "UIRewardGetPanel", {kRewardWidth, 750});
    SceneObject& prize = AddNode(card, "Prize", Top(0, 350, 320, 280));
    AddRays(prize, Center(0, 0, 480, 480), kGold);
    // The bobbing belongs to this node and the growing to the icon inside it, so the two motions
    // don't write to the same object.
    SceneObject& floating = AddNode(prize, "Floating");
    AddLoop(floating, Bob(8, 2));
    panel.IconImg = AddImage(floating, "IconImg", "rewards/open_chest", Center(0, 0, 140, 140));
    AddTwinkles(prize, "Sparkles", Fill(), kGold);

    AddRewardHeader(card, "icons/star", "STAR_REWARD_TITLE", "STAR_REWARD_NOTE", kGold);
    panel.RewardGoldQuantityTextLoc =
        AddText(card, "RewardGoldQuantityTextLoc", {}, Top(0, 546, kRewardRowWidth, 84), {58, kGold});
    AddClaimButtons(card, panel);

    for (int i = 0; i < kConfettiBursts; ++i) panel.ConfettiEffSets.push_back(AddConfettiBurst(card));
    return panel;
}

}  // namespace orvalin::screens
