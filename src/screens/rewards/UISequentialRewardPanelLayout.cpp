#include "screens/kit/Meters.hpp"
#include "screens/kit/Motion.hpp"
#include "screens/kit/PopupFrame.hpp"
#include "screens/kit/SparkTrail.hpp"
#include "screens/rewards/RewardLayout.hpp"
#include "screens/rewards/UISequentialRewardPanel.hpp"

namespace orvalin::screens {
namespace {

using namespace kit;

/// The bar runs from the count at its left end past one stop for each gift, whose tile stands above it.
constexpr float kBarLeft = -244;
constexpr float kStopPitch = 150;
constexpr float kBarUp = 206;
constexpr float kTileWidth = 138;

Animator& AddTileAnimator(SceneObject& tile) {
    AnimationClip notify = Bob(8, 1, "Coins");
    notify.push_back(ShownTrack("Highlight", true));
    return tile.Add<Animator>(AnimatorController{
        {.Name = "Default",
         .Triggers = {"Default"},
         .Clip = {ShownTrack("Highlight", false), {"Coins", Animated::OffsetY, {{0, 0}}}}},
        {.Name = "Notify", .Triggers = {"Notify"}, .Clip = std::move(notify), .Loops = true},
    });
}

/// Each tile is taller than the one before, like a stair.
UISequentialRewardPanel::ItemAsset AddGift(SceneObject& card, int gift) {
    const float x = kBarLeft + kStopPitch * static_cast<float>(gift + 1);
    const float height = 170 + 26 * static_cast<float>(gift);
    SceneObject& tile =
        AddBox(card, "RewardIconAnim", Bottom(x, kBarUp + 44 + height / 2, kTileWidth, height), kBackground).Object();
    AddHighlight(tile);
    AddImage(tile, "Coins", CoinsPicture(gift), Center(0, 22, 108, 108));
    AddLabel(tile, "QuantityText", std::to_string(UISequentialRewardPanel::kGiftGold[gift]),
             Bottom(0, 32, kTileWidth - 16, 44), {36, kGold});

    SceneObject& stop = AddImage(card, "Stop", "ui/circle", Bottom(x, kBarUp, 52, 52), kWell).Object();
    AddImage(stop, "Icon", "icons/play", Fill(14), kDim);
    return {AddTileAnimator(tile), AddTickMark(stop, "CheckAnim", Fill(-2))};
}

}  // namespace

UISequentialRewardPanel& UISequentialRewardPanel::Build(SceneObject& parent) {
    auto [panel, card] = AddPopup<UISequentialRewardPanel>(parent, "UISequentialRewardPanel", {kRewardWidth, 680});
    panel.Note = AddRewardHeader(card, "pictures/video", "SEQUENTIAL_TITLE", "SEQUENTIAL_NOTE");
    panel.TimeLeftText = AddCountdown(card);
    panel.CloseBtn = AddCloseButton(card);

    constexpr float kBarWidth = kStopPitch * kGiftCount;
    panel.TheSlider = AddProgressBar(card, "TheSlider", Bottom(kBarLeft + kBarWidth / 2, kBarUp, kBarWidth, 16));
    panel.RewardCountText = AddBadge(card, "RewardCountText", {}, Bottom(kBarLeft + 20, kBarUp, 108, 50), kGold);
    for (int gift = 0; gift < kGiftCount; ++gift) panel.TheItemAssets[gift] = AddGift(card, gift);

    panel.GetBtn = AddTextButton(card, "GetBtn", "SEQUENTIAL_WATCH", Bottom(0, 88, 420, 104), kVideo, "pictures/video");
    AddSparkTrail(*panel.GetBtn);
    return panel;
}

}  // namespace orvalin::screens
