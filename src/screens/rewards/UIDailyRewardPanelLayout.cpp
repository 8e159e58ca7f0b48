/*
 * Lays out the daily gifts: a header, six cells in a grid, a wide cell for the last day, and the
 * claim buttons. Build makes a node for each day, AddDay fills it and returns the handles, and
 * AddSparkles adds the twinkles on top. Cells are built with both a gold and an item prize, and
 * with the looks of today and of other days; UIDailyRewardPanel::Open chooses among them.
 */
#include "screens/kit/Particles.hpp"
#include "screens/kit/PopupFrame.hpp"
#include "screens/rewards/RewardLayout.hpp"
#include "screens/rewards/UIDailyRewardPanel.hpp"

namespace orvalin::screens {
namespace {

using namespace kit;

constexpr int kColumns = 3;
// Three cells and two gaps, 3 * 176 + 2 * 14, make exactly the row width of 556. Change them
// together.
constexpr Vec2 kCellSize{176, 188};
constexpr float kCellGap = 14;
constexpr float kCaptionHeight = 42;
constexpr float kGridTop = kRewardHeaderHeight + 6;

/// The first six days make a grid, and the last takes a whole row.
Place PlaceOf(int day) {
    const int row = day / kColumns;
    // `down` is the middle of the cell, hence the half height. Day 4 is in row 1: 196 + 94 + 202 =
    // 492. Day 6 falls in row 2, at 694, which it has to itself.
    const float down = kGridTop + kCellSize.y / 2 + static_cast<float>(row) * (kCellSize.y + kCellGap);
    if (day == UIDailyRewardPanel::kLastDay) return Top(0, down, kRewardRowWidth, kCellSize.y);
    return Top(Spread(day % kColumns, kColumns, kCellSize.x + kCellGap), down, kCellSize.x, kCellSize.y);
}

/// The amount stands below the picture, or beside it in the wide cell of the last day.
UIRewardByTypeAsset AddPrize(SceneObject& area, int day) {
    const bool isWide = day == UIDailyRewardPanel::kLastDay;
    const Place picture = isWide ? Center(-76, 4, 132, 132) : Top(0, 54, 96, 96);
    const float fontSize = isWide ? 60 : 30;
    const Place amount = isWide ? Center(84, 0, 160, 72) : Bottom(0, 24, 140, 38);
    if (isWide) AddRays(area, Center(-76, 0, 210, 210), kGold);

    UIRewardByTypeAsset prize;
    prize.GoldRoot = AddNode(area, "GoldRoot");
    // Days 0 to 6 give sizes 0, 0, 1, 1, 2, 2, 3, which stays within the four pictures.
    AddImage(*prize.GoldRoot, "Coins", CoinsPicture(day / 2), picture);
    prize.GoldQuantityText = AddLabel(*prize.GoldRoot, "GoldQuantityText", {}, amount, {fontSize, kGold});

    prize.ItemRoot = AddNode(area, "ItemRoot");
    prize.ItemIconImage = AddImage(AddNode(*prize.ItemRoot, "Item", picture), "ItemIconImage", {}, Fill(8));
    SceneObject& count = AddNode(*prize.ItemRoot, "Count", amount);
    // The "x" is aligned right and the number left, so they meet at the middle whatever the
    // number's length.
    AddLabel(count, "Times", "x", Center(-31, 0, 60, 0), {fontSize, kText, TextAlign::Right});
    prize.ItemQuantityText =
        AddLabel(count, "ItemQuantityText", {}, Center(31, 0, 60, 0), {fontSize, kText, TextAlign::Left});
    return prize;
}

/// A golden frame that glows, with its caption on a tab.
Image& AddTodayFrame(SceneObject& cell) {
    Image& frame = AddBox(cell, "TodayImage", Fill(), kGold);
    // The highlight and the caption are children of the frame, so switching `TodayImage` shows or
    // hides them together. The caption is added last, to lie on the golden band.
    AddHighlight(frame.Object(), kCaptionHeight);
    AddText(frame.Object(), "Caption", "DAILY_TODAY", Top(0, 23, kCellSize.x - 20, 36), {25, InkOn(kGold)});
    return frame;
}

UIDailyRewardAsset AddDay(SceneObject& cell, int day) {
    UIDailyRewardAsset asset;
    asset.DisableImgComponents = {AddBox(cell, "Ground", Fill(), kRaised)};
    asset.FrameImage =
        AddImage(cell, "FrameImage", "ui/outline_16", Fill(), day == UIDailyRewardPanel::kLastDay ? kViolet : kLine);
    asset.TodayImage = AddTodayFrame(cell);
    asset.DayTextLoc = AddText(cell, "DayTextLoc", {}, Top(0, 26, kCellSize.x - 20, 36), {23, kDim});

    // This group is what turns grey on a taken day. The tick is added to the cell instead, so it
    // keeps its colour.
    SceneObject& area = AddNode(cell, "Prize", Fill(2, kCaptionHeight, 2, 2));
    asset.DisableEffComponents = {area.Add<CanvasGroup>()};
    asset.TheUIRewardByTypeAsset = AddPrize(area, day);

    asset.GetAnimator = AddTickMark(cell, "GetAnimator", Right(38, -22, 56, 56));
    // The tick would show from the start otherwise; ShowDay and the claim switch it on.
    asset.GetAnimator->Object().SetActive(false);
    return asset;
}

framework::ParticleSystemSet AddSparkles(SceneObject& cell) {
    ParticleSystem& twinkles = AddTwinkles(cell, "Sparkles", Fill(14, kCaptionHeight + 14, 14, 30), kGold);
    // The same system is both root and sole member: ShowSparkles switches the first six days by
    // the root, and fades the last through the list.
    return {twinkles, {twinkles}};
}

}  // namespace

UIDailyRewardPanel& UIDailyRewardPanel::Build(SceneObject& parent) {
    auto [panel, card] = AddPopup<UIDailyRewardPanel>(parent, "UIDailyRewardPanel", {kRewardWidth, 950});
    AddRewardHeader(card, "pictures/calendar", "DAILY_TITLE", "DAILY_NOTE");
    panel.EnableImgColor = kRaised;
    panel.DisableImgColor = kBackground;

    // TodayPartEffSets has one entry fewer than there are days. The last day goes to
    // Day7PartEffSets, and the choice is made before the array is indexed.
    for (int day = 0; day < kDayCount; ++day) {
        SceneObject& cell = AddNode(card, "Day", PlaceOf(day));
        panel.TheUIDailyRewardAssets[day] = AddDay(cell, day);
        (day == kLastDay ? panel.Day7PartEffSets : panel.TodayPartEffSets[day]) = AddSparkles(cell);
    }
    AddClaimButtons(card, panel);
    return panel;
}

}  // namespace orvalin::screens
