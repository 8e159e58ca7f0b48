/*
 * Builds the menu's objects in code and stores handles to them in the panel, which its other
 * methods then use without searching the scene. Build adds the panel component first, then the
 * backgrounds, the header, the stage list and the footer, and last the opening animation. The
 * helpers above it each fill in their own share of the handles. The animation finds its objects by
 * path, so the names given here are part of how it works.
 */
#include "engine/ui/CanvasGroup.hpp"
#include "screens/kit/Motion.hpp"
#include "screens/kit/Row.hpp"
#include "screens/kit/Sortings.hpp"
#include "screens/menu/UIMainMenuPanel.hpp"

namespace orvalin::screens {
namespace {

using namespace kit;

constexpr float kColumnWidth = 720;

/// A picture on a tile, with its caption below.
Button& AddOffer(SceneObject& row, std::string name, std::string_view picture, std::string captionKey) {
    Button& button = AddIconButton(row, std::move(name), picture, Center(0, 0, 86, 84));
    AddText(button.Object(), "Caption", std::move(captionKey), Bottom(0, -21, 126, 34), {20, kDim});
    return button;
}

/// For an offer that shows only while there is something to take.
Button& AddGift(SceneObject& row, std::string name, std::string_view picture, std::string captionKey) {
    Button& button = AddOffer(row, std::move(name), picture, std::move(captionKey));
    // The dot hangs on the button's face, so it disappears with the button and needs no switching
    // of its own.
    AddLoop(AddImage(FaceOf(button), "Dot", "ui/circle", TopRight(4, 4, 20, 20), kDanger).Object(), Pulse(1.2f, 1.4f));
    return button;
}

void AddHeader(UIMainMenuPanel& menu, SceneObject& top) {
    menu.SettingBtn = AddIconButton(top, "SettingBtn", "icons/gear", Top(-306, 58, 72, 76));
    AddImage(top, "Logo", "ui/logo", Top(-12, 56, 264, 44), kText);

    const GoldCounter gold =
        AddGoldCounter(top, "GoldShopBtn", Top(250, 56, kGoldCounterSize.x, kGoldCounterSize.y), kMenuGoldSorting);
    // This canvas is the one whose sorting OverayGoldBtn changes; it starts at the same value that
    // call puts back.
    menu.GoldBtnCanvas = gold.OwnCanvas;
    menu.GoldShopBtn = gold.ShopButton;
    menu.GoldQuantityText = gold.Amount;
    menu.GoldIconImage = gold.Coin;
    menu.MyGoldAnimator = gold.PopAnimator;

    SceneObject& offers = AddRow(top, "Offers", Top(0, 156, 664, 84), 48);
    menu.ParadeRewardBtn = AddGift(offers, "ParadeRewardBtn", "pictures/gift", "MENU_GIFTS");
    // The icon is looked up by name and dereferenced at once, so it relies on AddIconButton making
    // a child called "Icon".
    AddLoop(*FaceOf(*menu.ParadeRewardBtn).Find("Icon"), Wiggle());
    menu.SequentialRewardBtn = AddGift(offers, "SequentialRewardBtn", "pictures/video", "MENU_VIDEOS");
    menu.ADFreeGoldBtn = AddGift(offers, "ADFreeGoldBtn", "pictures/coins_1", "MENU_FREE_GOLD");
    // Has to start hidden, because UpdateFreeGold leaves the button alone while a reward ladder
    // still has something to give.
    menu.ADFreeGoldBtn->Object().SetActive(false);
    menu.StarterKitBtn = AddOffer(offers, "StarterKitBtn", "pictures/pack_1", "MENU_STARTER");
    menu.SubscriptionBtn = AddOffer(offers, "SubscriptionBtn", "pictures/crown", "MENU_VIP");
    menu.RemoveADBtn = AddOffer(offers, "RemoveADBtn", "pictures/no_ads", "MENU_NO_ADS");

    menu.TheStarMeter = AddStarMeter(top, Top(-78, 285, 492, 64), kPanel);
    menu.ShareBtn = AddIconButton(top, "ShareBtn", "icons/share", Top(215, 286, 64, 66));
    menu.MoregameBtn = AddIconButton(top, "MoregameBtn", "icons/more_games", Top(292, 286, 64, 66));
}

Button& AddFooterButton(SceneObject& footer, std::string name, std::string_view picture, std::string captionKey,
                        float x) {
    Button& button = AddButton(footer, std::move(name), Center(x, 0, 150, 100));
    AddImage(FaceOf(button), "Icon", picture, Top(0, 32, 42, 42));
    AddText(FaceOf(button), "Caption", std::move(captionKey), Bottom(0, 22, 132, 34), {22});
    return button;
}

void AddFooter(UIMainMenuPanel& menu, SceneObject& root) {
    SceneObject& footer = AddBox(root, "Footer", BottomBand(150), kPanel, Corner::Square).Object();
    // The footer is symmetrical: the side buttons are 150 wide and centred at 261 either way, so
    // they begin 186 from the middle. The 332 wide button between them ends at 166, which leaves
    // gaps of 20.
    menu.ShopBtn = AddFooterButton(footer, "ShopBtn", "pictures/coin", "MENU_SHOP", -261);
    menu.BallShopBtn = AddFooterButton(footer, "BallShopBtn", "balls/bal001", "MENU_BALLS", 261);
    menu.InfinityModeBtn =
        AddTextButton(footer, "InfinityModeBtn", "MENU_ENDLESS", Center(0, 0, 332, 100), kViolet, "icons/infinity");

    menu.GoldShopBoostText = AddBadge(FaceOf(*menu.ShopBtn), "GoldShopBoostText", {}, TopRight(22, 0, 76, 34), kPink);
    // The pill is the label's parent, so switching it hides the text and its background together.
    // It stays hidden until UpdateGoldBonus finds a bonus above zero.
    menu.GoldShopBoostRoot = menu.GoldShopBoostText->Object().Parent();
    menu.GoldShopBoostRoot->SetActive(false);
}

void AddStageList(UIMainMenuPanel& menu, SceneObject& root) {
    // These two names are part of the path that the opening clip uses to reach the list.
    SceneObject& area = AddNode(AddNode(root, "AnchorC2"), "root");
    Canvas::AddTo(area, kStageListSorting);
    // Both horizontal anchors are at the middle and the vertical ones at bottom and top, so the
    // list is as high as its area but stays 720 wide, 360 to each side, on any screen.
    SceneObject& list =
        AddNode(area, "StageList", {{0.5f, 0}, {0.5f, 1}, {-kColumnWidth / 2, 0}, {kColumnWidth / 2, 0}});
    // Gives the list the single alpha that the opening clip fades.
    list.Add<CanvasGroup>();
    menu.StageList = RecyclingList::AddTo(list);
}

}  // namespace

UIMainMenuPanel& UIMainMenuPanel::Build(SceneObject& parent) {
    SceneObject& root = AddNode(parent, "UIMainMenuPanel");
    auto& menu = root.Add<UIMainMenuPanel>();

    // The board stays in the scene, so the menu covers it, and the frame covers what lies outside the safe area.
    Image& frame = AddBox(root, "Frame", Fill(-400), kBackground, Corner::Square);
    // Presses that miss the menu's controls stop at the frame instead of reaching the board behind
    // it.
    frame.TakesPointer = true;
    // UpdateSkin tints the images in this list black when no game is running.
    menu.ExceptMainOverlayFrameImages = {frame};
    AddBox(root, "Ground", Fill(), kBackground, Corner::Square);

    AddHeader(menu, AddNode(root, "AnchorCT"));
    AddStageList(menu, root);
    AddFooter(menu, root);

    // The paths start from the panel's root. The list fades in over 0.25 s, while the endless
    // button grows from 0.9 to full size in 0.35 s, with an ease that overshoots slightly before
    // it settles.
    const AnimationClip enter{
        {"AnchorC2/root/StageList", Animated::Alpha, {{0, 0}, {0.25f, 1, Ease::OutQuad}}},
        {"Footer/InfinityModeBtn", Animated::Scale, {{0, 0.9f}, {0.35f, 1, Ease::OutBack}}},
    };
    root.Add<Animator>(AnimatorController{{.Name = "Open", .Triggers = {"Open"}, .Clip = enter}}).IsUnscaled = true;
    return menu;
}

}  // namespace orvalin::screens
