/*
 * Builds the popup of a won stage as a tree of nodes on one card, and hands the parts that change
 * later to the panel's public fields. AddStar makes one star with its own animator; Build places
 * three of them, then the heading, the star meter, the coin row and the two buttons. No amounts
 * and no tap handlers are set here.
 */
#include "screens/kit/Particles.hpp"
#include "screens/kit/PopupFrame.hpp"
#include "screens/kit/Row.hpp"
#include "screens/results/ResultLayout.hpp"
#include "screens/results/UIGameResultSuccessPanel.hpp"

namespace orvalin::screens {
namespace {

using namespace kit;

/// "On" slams the golden star down onto the empty one, in a burst of sparks.
Animator& AddStar(SceneObject& card, float x, float up, float size) {
    // `up` is negated because offsets from the top grow downward: the middle star's 26 becomes -26
    // and lifts it above its neighbours.
    SceneObject& star = AddNode(card, "ScoreStar", Top(x, -up, size, size));
    AddImage(star, "Empty", "icons/star", Fill(), kLine);
    SceneObject& lit = AddNode(star, "Lit");
    lit.Add<CanvasGroup>();
    AddGlow(lit, Fill(-size * 0.3f), kGold.WithAlpha(0.55f));
    AddImage(lit, "Gold", "icons/star", Fill(), kGold);
    // The sparks hang on the star and not on "Lit", so the fade, scale and turn of "Lit" are not
    // applied to them.
    AddSparkBurst(star, "Sparks", Center(0, 0, 0, 0), kGold, size);

    // "On" starts at 2.6 times the size, turned by 40, and lands at 0.15 s, when the sparks switch
    // on. Keep those times equal, or the burst and the impact drift apart.
    return star.Add<Animator>(AnimatorController{
        {.Name = "Off",
         .Triggers = {"Off"},
         .Clip = {{"Lit", Animated::Active, {{0, 0}}}, {"Sparks", Animated::Active, {{0, 0}}}}},
        {.Name = "On",
         .Triggers = {"On"},
         .Clip = {{"Lit", Animated::Active, {{0, 1}}},
                  {"Lit", Animated::Alpha, {{0, 0}, {0.1f, 1}}},
                  {"Lit", Animated::Scale, {{0, 2.6f}, {0.15f, 0.9f, Ease::InQuad}, {0.4f, 1, Ease::OutBack}}},
                  {"Lit", Animated::Rotation, {{0, 40}, {0.15f, 0, Ease::InQuad}}},
                  {"Sparks", Animated::Active, {{0, 0}, {0.15f, 1, Ease::Step}}}}},
    });
}

}  // namespace

UIGameResultSuccessPanel& UIGameResultSuccessPanel::Build(SceneObject& parent) {
    auto [panel, card] = AddPopup<UIGameResultSuccessPanel>(parent, "UIGameResultSuccessPanel", {kResultWidth, 600});
    panel.TheCanvasGroup = panel.Object().Add<CanvasGroup>();
    panel.CloseBtn = AddCloseButton(card);

    AddConfetti(card, "Confetti", Top(0, 0, 420, 40));
    // The order is left, middle, right, and it is the index by which a star is reached later.
    panel.ScoreStarAnims = {AddStar(card, -136, 0, 128), AddStar(card, 0, 26, 168), AddStar(card, 136, 0, 128)};
    panel.StageText = AddResultHeading(card, "RESULT_CLEARED", 112);

    panel.TheStarMeter = AddStarMeter(card, Top(0, 270, kResultRowWidth, 72), kBackground);
    SceneObject& coins = AddBox(card, "Coins", Top(0, 356, kResultRowWidth, 72), kBackground, Corner::Card).Object();
    panel.CollectCoinText = AddAmount(coins, "CollectCoinText", "pictures/coin", {}, Fill(), {32});
    // The path begins with the name given to AddAmount above, so renaming one means changing the
    // other.
    panel.CollectCoinIconImg = coins.Find("CollectCoinTextRow/Icon")->Get<Image>();

    SceneObject& buttons = AddRow(card, "Buttons", Bottom(0, 100, kResultRowWidth, 110), 20);
    const LabelledButton video = AddVideoGoldButton(buttons, "ADGoldBtn", Center(0, 0, 200, 110));
    panel.ADGoldBtn = video.Control;
    panel.AdFreeGoldRewardText = video.Text;
    panel.NextBtn = AddTextButton(buttons, "NextBtn", "RESULT_NEXT", Center(0, 0, 280, 110));
    return panel;
}

}  // namespace orvalin::screens
