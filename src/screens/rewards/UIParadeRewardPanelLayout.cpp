/*
 * Builds the parade popup: a header, a countdown and one row for each step, laid out from the top
 * down. ParadeStep::At supplies a row's contents and its kind of price, and AddStep gathers the
 * row's button and animators into the ItemAsset of the same index. How a row looks while it is
 * locked, next or taken is kept here as animator states, which are entered by trigger name. The
 * tracks find their targets by name as well, so renaming a child means renaming it in the clips
 * too.
 */
#include "data/constant/Economy.hpp"
#include "data/tables/DataManager.hpp"
#include "engine/scene/Resources.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "framework/text/NumberText.hpp"
#include "screens/kit/ControlLook.hpp"
#include "screens/kit/PopupFrame.hpp"
#include "screens/kit/SparkTrail.hpp"
#include "screens/rewards/ParadeStep.hpp"
#include "screens/rewards/RewardLayout.hpp"
#include "screens/rewards/UIParadeRewardPanel.hpp"
#include "screens/shop/RewardItem.hpp"

namespace orvalin::screens {
namespace {

using namespace kit;

constexpr float kRowHeight = 116;
constexpr float kRowGap = 26;
constexpr float kButtonWidth = 188;
constexpr float kButtonMargin = 16;

/// Pictures from the left. One alone is large with its amount beside it; several are small, with theirs below.
void AddContents(SceneObject& area, const data::RewardBundle& contents, int coinsSize) {
    const bool isAlone = contents.size() == 1;
    float x = isAlone ? 66 : 54;
    const auto add = [&](std::string amount, Color ink) -> Image& {
        constexpr float kPitch = 80;
        // `x` is the centre of the next picture. Three contents sit at 54, 134 and 214, so
        // pictures 66 wide leave 14 between them. One alone is centred at 66 and ends at 110, and
        // its text, 200 wide around 226, starts at 126.
        const float at = std::exchange(x, x + kPitch);
        if (isAlone) {
            AddLabel(area, "QuantityText", std::move(amount), Left(at + 160, 0, 200, 60), {42, ink, TextAlign::Left});
            return AddImage(area, "Picture", {}, Left(at, 0, 88, 88));
        }
        AddLabel(area, "QuantityText", std::move(amount), Left(at, -36, kPitch, 30), {23, ink});
        return AddImage(area, "Picture", {}, Left(at, 13, 66, 66));
    };
    // Gold goes to the first function and items to the second. Both choose the sprite through the
    // Image that `add` returns.
    RewardItem::DispatchWith(
        contents,
        [&](int quantity) {
            add(framework::NumberText(quantity), kGold).Picture = SpriteNamed(CoinsPicture(coinsSize));
        },
        [&](const std::string& itemID, int quantity) {
            add(framework::CountText(quantity), kText).Picture = data::DataManager::Instance().ItemSprite(itemID);
        });
}

Animator& AddListAnimator(SceneObject& row) {
    // Each state is built from the same three tracks, so a row that changes state keeps no light
    // or dimming from the one before.
    const auto look = [](bool isLit, float contentsAlpha, float groundAlpha) -> AnimationClip {
        return {ShownTrack("Highlight", isLit),
                {"Contents", Animated::Alpha, {{0, contentsAlpha}}},
                {"Ground", Animated::Alpha, {{0, groundAlpha}}}};
    };
    AnimationClip will = look(true, 1, 1);
    // The highlight is shown from the start of the clip, and this track brings it in from nothing
    // over 0.3 s.
    will.push_back({"Highlight", Animated::Alpha, {{0, 0}, {0.3f, 1, Ease::OutQuad}}});
    return row.Add<Animator>(AnimatorController{
        {.Name = "Default", .Triggers = {"Default"}, .Clip = look(false, 1, 1)},
        {.Name = "Will", .Triggers = {"Will"}, .Clip = std::move(will)},
        {.Name = "Obtain", .Triggers = {"Obtain"}, .Clip = look(false, 0.35f, 0.6f)},
    });
}

/// A padlock hangs on the button until its turn comes, and then springs off. A claimed step has no button.
Animator& AddButtonDeco(SceneObject& slot) {
    // The tracks with an empty target name act on the slot itself. Its CanvasGroup lets one alpha
    // fade the button, the shade and the padlock together.
    slot.Add<CanvasGroup>();
    AddBox(slot, "Shade", Fill(), kWell);
    SceneObject& lock = AddImage(slot, "Lock", "ui/circle", TopRight(4, 4, 36, 36), kWell).Object();
    AddImage(lock, "Icon", "icons/lock", Fill(7), kDim);

    constexpr float kShadeAlpha = 0.45f;
    const AnimationTrack shown{"", Animated::Alpha, {{0, 1}}};
    // In "Will" the shade has cleared by 0.2 s, just as the button starts to swell, and the
    // padlock has shrunk to nothing by 0.3 s. The button peaks at 1.1 at 0.32 s and is back to its
    // size at 0.55 s.
    return slot.Add<Animator>(AnimatorController{
        {.Name = "Lock",
         .Triggers = {"Lock"},
         .Clip = {shown, {"Lock", Animated::Scale, {{0, 1}}}, {"Shade", Animated::Alpha, {{0, kShadeAlpha}}}}},
        {.Name = "Will",
         .Triggers = {"Will"},
         .Clip = {shown,
                  {"Lock", Animated::Scale, {{0, 1}, {0.3f, 0, Ease::InBack}}},
                  {"Shade", Animated::Alpha, {{0, kShadeAlpha}, {0.2f, 0}}},
                  {"GetBtn", Animated::Scale, {{0.2f, 1}, {0.32f, 1.1f, Ease::OutQuad}, {0.55f, 1, Ease::OutBack}}}}},
        {.Name = "Obtain", .Triggers = {"Obtain"}, .Clip = {{"", Animated::Alpha, {{0, 0}}}}},
    });
}

Button& AddGetButton(UIParadeRewardPanel& panel, SceneObject& slot, ParadeStep::Price price) {
    constexpr Place kPlace = Center(0, 0, kButtonWidth, 84);
    if (price == ParadeStep::Price::Free) return AddTextButton(slot, "GetBtn", "GIFTS_FREE", kPlace);
    if (price == ParadeStep::Price::Video)
        return AddTextButton(slot, "GetBtn", "GIFTS_FREE", kPlace, kVideo, "pictures/video");
    // The panel holds a single PriceText, so this relies on no more than one step costing money. A
    // second would replace the label of the first.
    const LabelledButton button = AddPriceButton(slot, "GetBtn", kPlace, kGold);
    panel.PriceText = button.Text;
    return button.Control;
}

UIParadeRewardPanel::ItemAsset AddStep(UIParadeRewardPanel& panel, SceneObject& row, int index) {
    const ParadeStep step = ParadeStep::At(index);
    AddBox(row, "Ground", Fill(), kBackground);
    AddHighlight(row);

    SceneObject& contents = AddNode(row, "Contents");
    contents.Add<CanvasGroup>();
    // The index also picks the size of the coins picture.
    AddContents(contents, step.Contents, index);
    // Centred 13 above the row's top edge, which is the middle of the gap of 26. The first row has
    // no row above it to point from.
    if (index > 0) AddImage(row, "Arrow", "rewards/chevron_down", Top(0, -kRowGap / 2, 28, 16), kDim);

    UIParadeRewardPanel::ItemAsset item;
    const float buttonX = kButtonMargin + kButtonWidth / 2;
    SceneObject& slot = AddNode(row, "GetBtnDecoAnim", Right(buttonX, 0, kButtonWidth, 84));
    item.GetBtn = AddGetButton(panel, slot, step.Costs);
    // The shade and the padlock show that a step is locked, so the button's own greying is turned
    // off.
    item.GetBtn->Object().Get<ControlLook>()->GreysOut = false;
    AddSparkTrail(*item.GetBtn);
    // Added after the button, so that the shade and the padlock lie over it.
    item.GetBtnDecoAnim = AddButtonDeco(slot);
    // Shares the button's place, which is free once "Obtain" has faded the slot out.
    item.CheckAnim = AddTickMark(row, "CheckAnim", Right(buttonX, 0, 68, 68));
    item.ListAnim = AddListAnimator(row);
    return item;
}

}  // namespace

UIParadeRewardPanel& UIParadeRewardPanel::Build(SceneObject& parent) {
    auto [panel, card] = AddPopup<UIParadeRewardPanel>(parent, "UIParadeRewardPanel", {kRewardWidth, 914});
    panel.Note = AddRewardHeader(card, "pictures/gift", "PARADE_TITLE", "PARADE_NOTE");
    panel.TimeLeftText = AddCountdown(card);
    panel.CloseBtn = AddCloseButton(card);

    // Rows are placed by their centre, hence the half height. The first centre is 66 below the
    // header, and each one after it is 142 further down.
    float down = kRewardHeaderHeight + 8 + kRowHeight / 2;
    for (int step = 0; step < Constant::ParadeRewardMaxCount; ++step) {
        panel.TheItemAssets[step] =
            AddStep(panel, AddNode(card, "Step", Top(0, down, kRewardRowWidth, kRowHeight)), step);
        down += kRowHeight + kRowGap;
    }
    return panel;
}

}  // namespace orvalin::screens
