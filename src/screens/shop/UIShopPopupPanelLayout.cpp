/*
 * Builds the shop popup: a card with a tab bar and one hidden page per tab, whose buttons, labels
 * and pictures are stored as handles in the panel. Build walks a table of tabs, makes a page for
 * each and calls the function in that row to fill it. The gold page pushes its entries in a fixed
 * order: the video strip, the four packs, then the strip that removes ads. ShowRemoveAdsEntry
 * relies on that strip being last and on the gold tab being first.
 */
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/ToggleGroup.hpp"
#include "screens/feedback/GoldOverlay.hpp"
#include "screens/kit/Motion.hpp"
#include "screens/kit/Particles.hpp"
#include "screens/kit/PopupFrame.hpp"
#include "screens/kit/Toggles.hpp"
#include "screens/shop/Products.hpp"
#include "screens/shop/UIShopPopupPanel.hpp"

namespace orvalin::screens {
namespace {

using namespace kit;

constexpr Vec2 kCardSize{672, 1060};
constexpr float kGap = 12;
constexpr float kStripHeight = 116;
constexpr int kGoldPackCount = 4;

/// The cell of a grid that fills its parent, counted along the rows from the top left.
Place GridCell(int index, int columns, int rows) {
    // Anchors count upwards while cells count downwards, hence the flipped row. In a 2 by 2 grid,
    // index 1 gives corner (0.5, 0.5), the top right, and index 3 gives (0.5, 0), the bottom
    // right. Each side is inset by half the gap, so neighbours end up 12 apart.
    const Vec2 span{1.0f / static_cast<float>(columns), 1.0f / static_cast<float>(rows)};
    const Vec2 corner = span * Vec2(index % columns, rows - 1 - index / columns);
    return {corner, corner + span, Vec2(kGap / 2), Vec2(-kGap / 2)};
}

/// The dark ground of an entry, edged in a hint of the accent.
Image& AddGround(SceneObject& entry, Color accent) {
    // The edge goes in first, and the ground, inset by 2, covers all but its rim. Callers get the
    // inner image.
    AddBox(entry, "Edge", Fill(), Lerp(kPanel, accent, 0.45f), Corner::Large);
    return AddBox(entry, "BGImage", Fill(2), Lerp(kBackground, accent, 0.07f), Corner::Large);
}

Label& AddBonusMark(SceneObject& entry, std::string name, const Place& place) {
    Label& mark = AddBadge(entry, std::move(name), {}, place, kPink);
    // The label sits inside the badge, so its parent is turned to tilt the ground along with the
    // text.
    mark.Object().Parent()->SetLocalRotation(8);
    return mark;
}

/// An entry across the whole page: a picture and two lines, with room for a button at the right.
SceneObject& AddStrip(SceneObject& page, std::string name, const Place& band, std::string_view picture,
                      std::string titleKey, std::string noteKey, Color accent, UIShopGoldPopupAsset& asset) {
    // The band takes the place on the page, and the strip inside it is inset by the same half gap
    // as a grid cell, so that the two line up.
    SceneObject& strip = AddNode(AddNode(page, name + "Band", band), name, Fill(kGap / 2));
    asset.BGImage = AddGround(strip, accent);
    AddImage(strip, "IconImage", picture, Left(60, 0, 76, 76));
    AddText(strip, "Title", std::move(titleKey), Fill(114, 12, 216, 50), {28, kText, TextAlign::Left});
    AddText(strip, "Note", std::move(noteKey), Fill(114, 52, 216, 14), {21, kDim, TextAlign::Left});
    return strip;
}

UIShopGoldPopupAsset AddGoldPack(SceneObject& grid, int index) {
    UIShopGoldPopupAsset asset;
    SceneObject& tile = AddNode(grid, fmt::format("GoldPack{}", index + 1), GridCell(index, 2, 2));
    asset.BGImage = AddGround(tile, kGold);

    SceneObject& stage = AddNode(tile, "Stage", Fill(0, 10, 0, 138));
    AddGlow(stage, Fill(20, -20, 20, -30), kGold.WithAlpha(0.16f + 0.07f * static_cast<float>(index)));
    // Pack 0 reads entry 1, so entry 0 is passed over and the array must hold at least five.
    AddImage(stage, "IconImage", PictureOf(Market().GoldTypeArray.at(index + 1)), Fill(0, -4, 0, 2));
    if (index + 1 == kGoldPackCount) AddTwinkles(stage, "Twinkles", Fill(60, 10, 60, 20), kGold);

    asset.RewardText = AddLabel(tile, "RewardText", {}, Bottom(0, 116, 260, 48), {38, kGold});
    asset.BonusMarkText = AddBonusMark(tile, "BonusMarkText", TopLeft(56, 32, 88, 38));
    asset.BoosterText = AddBadge(tile, "BoosterText", {}, BottomRight(64, 160, 104, 38), kViolet);
    asset.BoosterRoot = asset.BoosterText->Object().Parent();
    AddLoop(*asset.BoosterRoot, Pulse(1.08f, 1.2f));

    const LabelledButton buy = AddPriceButton(tile, "BuyBtn", Bottom(0, 52, 268, 72));
    asset.BuyBtn = buy.Control;
    asset.CostText = buy.Text;
    return asset;
}

void FillGoldPage(UIShopPopupPanel& shop, SceneObject& page) {
    constexpr Place kStripButton = Right(110, 0, 188, 72);
    std::vector<UIShopGoldPopupAsset>& entries = shop.TheUIShopGoldPopupAssets;

    // Only some handles are set on a strip: the video has a reward but no cost, the removal of ads
    // a cost but no reward, and neither has a bonus or booster label. Code that loops over the
    // entries must allow for that.
    UIShopGoldPopupAsset video;
    SceneObject& top = AddStrip(page, "FreeGold", TopBand(kStripHeight), "pictures/gift", "MENU_FREE_GOLD",
                                "SHOP_WATCH_VIDEO", kVideo, video);
    const LabelledButton watch = AddVideoGoldButton(top, "BuyBtn", kStripButton);
    AddLoop(*FaceOf(watch.Control).Find("Video"), Wiggle());
    video.BuyBtn = watch.Control;
    video.RewardText = watch.Text;
    entries.push_back(video);

    SceneObject& grid = AddNode(page, "GoldPacks", Fill(0, kStripHeight, 0, kStripHeight));
    for (int i = 0; i < kGoldPackCount; ++i) entries.push_back(AddGoldPack(grid, i));

    UIShopGoldPopupAsset noAds;
    SceneObject& bottom = AddStrip(page, "RemoveAds", BottomBand(kStripHeight), "pictures/no_ads", "MENU_NO_ADS",
                                   "OFFER_PAY_ONCE", kTeal, noAds);
    const LabelledButton buy = AddPriceButton(bottom, "BuyBtn", kStripButton);
    noAds.BuyBtn = buy.Control;
    noAds.CostText = buy.Text;
    entries.push_back(noAds);
}

void FillBallPage(UIShopPopupPanel& shop, SceneObject& page) {
    shop.BallList = RecyclingList::AddTo(AddNode(page, "BallList"));
}

void FillPackagePage(UIShopPopupPanel& shop, SceneObject& page) {
    constexpr std::array kAccents{kTeal, kBlue, kViolet};
    for (int i = 0; const Color accent : kAccents) {
        SceneObject& entry = AddNode(page, fmt::format("Package{}", i + 1), GridCell(i, 1, kAccents.size()));
        AddGround(entry, accent);
        SceneObject& stage = AddNode(entry, "Stage", Left(122, 0, 230, 230));
        AddRays(stage, Fill(), accent);
        SceneObject& picture =
            AddImage(stage, "IconImage", PictureOf(Market().PackageTypeArray.at(i)), Fill(22)).Object();
        // The second argument runs 2.2, 2.5, 2.8, which keeps the three pictures from moving in
        // step.
        AddLoop(picture, Bob(6, 2.2f + 0.3f * static_cast<float>(i)));

        const LabelledButton buy = AddPriceButton(entry, "BuyBtn", BottomRight(200, 50, 360, 72));
        shop.TheUIShopPackagePopupAssets.push_back({
            .Contents = BundleSlots::Build(entry, TopRight(200, 38, 360, 54), TopRight(200, 120, 370, 96), kWell),
            .BuyBtn = buy.Control,
            .CostText = buy.Text,
            .BonusText = AddBonusMark(entry, "BonusText", TopLeft(56, 32, 88, 38)),
        });
        ++i;
    }
}

/// A hidden page that slides in whenever it is shown.
Animator& AddPage(SceneObject& card, std::string name) {
    SceneObject& page = AddNode(card, std::move(name), Fill(18, 192, 18, 18));
    page.SetActive(false);
    // The clip's alpha curve fades the page as a whole through this group.
    page.Add<CanvasGroup>();
    const AnimationClip enter{{"", Animated::Alpha, {{0, 0}, {0.16f, 1}}},
                              {"", Animated::OffsetY, {{0, -16}, {0.22f, 0, Ease::OutQuad}}}};
    Animator& animator = page.Add<Animator>(AnimatorController{{.Name = "Show", .Clip = enter}});
    // Keeps the page sliding in while game time is slowed or stopped.
    animator.IsUnscaled = true;
    return animator;
}

}  // namespace

UIShopPopupPanel& UIShopPopupPanel::Build(SceneObject& parent) {
    auto [shop, card] = AddPopup<UIShopPopupPanel>(parent, "UIShopPopupPanel", kCardSize, "MENU_SHOP");
    KeepBelowGoldCounter(card);
    shop.CloseBtn = AddCloseButton(card);
    shop.TabSelectFontColor = kText;
    shop.TabUnselectFontColor = kDim;

    constexpr struct {
        const char* Name;
        const char* Key;
        const char* Picture;
        void (*FillPage)(UIShopPopupPanel&, SceneObject&);
    } kTabs[] = {{"Gold", "SHOP_TAB_GOLD", "pictures/coin", FillGoldPage},
                 {"Ball", "MENU_BALLS", "balls/bal003", FillBallPage},
                 {"Package", "SHOP_TAB_PACKS", "pictures/chest", FillPackagePage}};

    SceneObject& bar = AddBox(card, "Tabs", Top(0, 144, kCardSize.x - 48, 84), kWell, Corner::Large).Object();
    auto& group = bar.Add<ToggleGroup>();
    for (int i = 0; const auto& look : kTabs) {
        SceneObject& slot = AddNode(bar, fmt::format("{}Tab", look.Name), GridCell(i, std::size(kTabs), 1));
        const Tab tab = AddTab(slot, "TheToggle", look.Key, look.Picture, Fill());
        tab.Control.JoinGroup(group);
        Animator& page = AddPage(card, fmt::format("{}Page", look.Name));
        look.FillPage(shop, page.Object());
        // Slots are assigned by index, not appended, so the container must already have one for
        // every row of the table.
        shop.TheUIShopPopupTabAssets[i++] = {tab.Control, tab.Text, page};
    }
    return shop;
}

void UIShopPopupPanel::ShowRemoveAdsEntry(bool isShown) {
    // The ground's parent is the strip itself; the band around it stays active.
    TheUIShopGoldPopupAssets.back().BGImage->Object().Parent()->SetActive(isShown);
    // The grid is looked up by the name FillGoldPage gave it. Its lower offset drops from 116 to 0
    // when the strip is hidden, so the packs take over the freed room, while the upper offset
    // still leaves space for the video strip.
    SceneObject& grid = *TheUIShopPopupTabAssets.front().ThePanelAnimator->Object().Find("GoldPacks");
    grid.SetOffsets({0, isShown ? kStripHeight : 0}, grid.OffsetMax());
}

}  // namespace orvalin::screens
