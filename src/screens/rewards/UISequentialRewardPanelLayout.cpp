/*
 * Builds the popup from the bottom up: the button, the bar above it, and a tile over each stop of
 * the bar. The tiles, the stops and the bar's end all take their place across from Spread with the
 * same pitch, which keeps them in line. The texts that change are left empty until UpdateItems and
 * the countdown fill them.
 */
#include "engine/ui/ClipRect.hpp"
#include "framework/text/NumberText.hpp"
#include "screens/kit/Meters.hpp"
#include "screens/kit/Motion.hpp"
#include "screens/kit/PopupFrame.hpp"
#include "screens/kit/SparkTrail.hpp"
#include "screens/rewards/RewardLayout.hpp"
#include "screens/rewards/UISequentialRewardPanel.hpp"

namespace orvalin::screens {
namespace {

using namespace kit;

constexpr int kGiftCount = UISequentialRewardPanel::kGiftCount;

/// Each gift has a stop on the bar, and a tile above it.
constexpr float kStopPitch = 190;
// The height of the bar's middle above the card's lower edge. Stops and tiles are measured from
// it, so they move along with it.
constexpr float kBarUp = 206;
constexpr float kTileWidth = 176;

/// A whole step of the bar leads up to the first stop. Most of that is cut off, so that the stops can be centred.
Slider& AddBar(SceneObject& card) {
    constexpr float kThickness = 16;
    constexpr float kLength = kStopPitch * kGiftCount;
    constexpr float kShownWidth = kRewardRowWidth - 2 * kThickness;
    SceneObject& window = AddNode(card, "Bar", Bottom(0, kBarUp, kShownWidth, kThickness));
    window.Add<ClipRect>();
    // The bar ends at the last stop. With three gifts it is 570 long and centred at 190 - 285 =
    // -95, so it runs from -380 to 190, and its first step ends at -190, under the first tile.
    const float end = Spread(kGiftCount - 1, kGiftCount, kStopPitch);
    Slider& bar = AddProgressBar(window, "TheSlider", Center(end - kLength / 2, 0, kLength, kThickness));
    // Covers the cut end of the bar. It hangs on the card, because the window would clip it.
    AddImage(card, "BarStart", "ui/circle", Bottom(-kShownWidth / 2, kBarUp, 28, 28), kGold);
    return bar;
}

Animator& AddTileAnimator(SceneObject& tile) {
    AnimationClip notify = Bob(8, 1, "Coins");
    notify.push_back(ShownTrack("Highlight", true));
    // "Default" also sets the coins' offset to 0. Without that they would stay wherever the
    // bobbing was interrupted.
    return tile.Add<Animator>(AnimatorController{
        {.Name = "Default",
         .Triggers = {"Default"},
         .Clip = {ShownTrack("Highlight", false), {"Coins", Animated::OffsetY, {{0, 0}}}}},
        {.Name = "Notify", .Triggers = {"Notify"}, .Clip = std::move(notify), .Loops = true},
    });
}

/// Each tile is taller than the one before, like a stair.
UISequentialRewardPanel::ItemAsset AddGift(SceneObject& card, int gift) {
    const float x = Spread(gift, kGiftCount, kStopPitch);
    // The heights are 186, 210 and 234. Half the height goes into the place below, so all the
    // tiles stand on one line, 44 above the middle of the bar.
    const float height = 186 + 24 * static_cast<float>(gift);
    SceneObject& tile =
        AddBox(card, "RewardIconAnim", Bottom(x, kBarUp + 44 + height / 2, kTileWidth, height), kBackground).Object();
    AddHighlight(tile);
    AddImage(tile, "Coins", CoinsPicture(gift), Center(0, 24, 128, 128));
    AddLabel(tile, "QuantityText", framework::NumberText(UISequentialRewardPanel::kGiftGold[gift]),
             Bottom(0, 32, kTileWidth - 16, 44), {36, kGold});

    SceneObject& stop = AddImage(card, "Stop", "ui/circle", Bottom(x, kBarUp, 52, 52), kWell).Object();
    AddImage(stop, "Icon", "icons/play", Fill(14), kDim);
    return {AddTileAnimator(tile), AddTickMark(stop, "CheckAnim", Fill(-2))};
}

}  // namespace

UISequentialRewardPanel& UISequentialRewardPanel::Build(SceneObject& parent) {
    auto [panel, card] = AddPopup<UISequentialRewardPanel>(parent, "UISequentialRewardPanel", {kRewardWidth, 692});
    panel.Note = AddRewardHeader(card, "pictures/video", "SEQUENTIAL_TITLE", "SEQUENTIAL_NOTE");
    panel.TimeLeftText = AddCountdown(card);
    panel.CloseBtn = AddCloseButton(card);

    // The bar goes in before the gifts, whose stops sit on top of it.
    panel.TheSlider = AddBar(card);
    for (int gift = 0; gift < kGiftCount; ++gift) panel.TheItemAssets[gift] = AddGift(card, gift);

    panel.GetBtn = AddTextButton(card, "GetBtn", "SEQUENTIAL_WATCH", Bottom(0, 84, kRewardRowWidth, 104), kVideo,
                                 "pictures/video");
    AddSparkTrail(*panel.GetBtn);
    // Sits on the button's upper right corner: 36 in from its right edge, and 2 below its top edge
    // at 84 + 52 = 136.
    panel.RewardCountText = AddBadge(card, "RewardCountText", {}, Bottom(kRewardRowWidth / 2 - 36, 134, 92, 42));
    return panel;
}

}  // namespace orvalin::screens
