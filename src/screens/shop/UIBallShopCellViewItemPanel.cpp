/*
 * Shows one ball of the shop and lets the player buy or select it. Open binds the cell to a row of
 * the ball table and keeps a copy in TheBallData, from which the pictures, the buttons and the
 * bobbing all work. Buying and using both end in SelectBall, which stores the choice and has the
 * list refresh its active cells, because the cell that loses the selection changes too.
 */
#include "screens/shop/UIBallShopCellViewItemPanel.hpp"

#include "board/game/GameManager.hpp"
#include "data/constant/Sounds.hpp"
#include "data/save/UserData.hpp"
#include "data/tables/DataManager.hpp"
#include "engine/scene/Time.hpp"
#include "framework/random/Selector.hpp"
#include "framework/sound/SoundManager.hpp"
#include "framework/text/NumberText.hpp"
#include "screens/MainMenu.hpp"
#include "screens/ShowPopup.hpp"
#include "screens/shop/UIShopPopupPanel.hpp"
#include "shell/ApplicationManager.hpp"
#include "shell/SceneStateManager.hpp"

namespace orvalin::screens {
namespace {

using data::DataManager;
using data::UserData;

// A ball in the table logs its own count event, as BAL005 logs "orange_m". One that isn't there
// logs no count event, but its gold spend is logged all the same.
void LogBallPurchase(const std::string& ballID) {
    constexpr std::pair<std::string_view, const char*> kEvents[] = {
        {"BAL001", "green_l"},  {"BAL002", "green_s"},  {"BAL003", "green_xl"}, {"BAL004", "orange_s"},
        {"BAL005", "orange_m"}, {"BAL006", "orange_l"}, {"BAL007", "square_s"}, {"BAL008", "square_m"},
        {"BAL009", "square_l"}, {"BAL010", "star_s"},   {"BAL011", "star_m"},   {"BAL012", "star_l"},
    };
    for (const auto& [id, event] : kEvents) {
        if (id == ballID) shell::LogCountEvent(event);
    }
    shell::ApplicationManager::Instance().LogEventGoldSpend(ballID);
}

// The choice has to be stored first: ChangeSelectBall is not told which ball it is, and the cells
// compare their own ball with the stored one.
void SelectBall(const std::string& ballID) {
    UserData::Instance().Personal().SetSelectedBallID(ballID);
    if (shell::IsInGame()) board::GameManager::Instance().ChangeSelectBall();
    Scene().TheUIShopPopupPanel->BallList->RefreshActiveCellViews();
}

}  // namespace

void UIBallShopCellViewItemPanel::OnCreate() {
    BuyBtn->OnClick.Set([this] { OnClickBuyBtn(); });
    UseBtn->OnClick.Set([this] { OnClickUseBtn(); });
    UICellViewPanel::OnCreate();
}

void UIBallShopCellViewItemPanel::Open(int dataIndex) {
    UICellViewPanel::Open();
    TheBallData = DataManager::Instance().RawBallDataCollection.DataArray.at(dataIndex);
    Object().Name = "UIBallShopCellViewItemPanel_" + TheBallData.ID;
    UpdateInfo();

    // The cell may be opened again while it bobs. Without this stop, two routines would move the
    // same picture.
    _bobbing.Stop();
    if (IsSelected()) {
        _bobbing = StartRoutine(etorBallBobble());
    } else {
        // The picture may have been stopped halfway through a bob, so it is put back to the
        // middle.
        SetPictureHeight(0);
    }
}

void UIBallShopCellViewItemPanel::RefreshCellView() {
    UICellViewPanel::RefreshCellView();
    Open(DataIndex);
}

void UIBallShopCellViewItemPanel::UpdateInfo() {
    SpriteImage->Picture = DataManager::RawDataBallCollection.ViewDict[TheBallData.SpritePath];
    // Has to follow the change of picture, whose size it takes over; the layout gives the image no
    // size of its own.
    SpriteImage->SetNativeSize();

    const bool isSelected = IsSelected();
    const bool isOwned = UserData::Instance().OwnsBall(TheBallData.ID);
    BGSelectOnOffImages[0]->Object().SetActive(isSelected);
    BGSelectOnOffImages[1]->Object().SetActive(!isSelected);
    SelectedImage->Object().SetActive(isSelected);
    // Exactly one of three things shows: the mark on the selected ball, this button on another
    // owned ball, or the buy button on a ball not owned yet.
    UseBtn->Object().SetActive(!isSelected && isOwned);
    BuyBtn->Object().SetActive(!isSelected && !isOwned);
    BuyText->SetText(framework::NumberText(TheBallData.Price));

    // The comparison includes the size itself, so SizeInt 0 lights one pip and SizeInt 2 lights
    // three.
    for (int pip = 0; const Handle<Image>& image : SizeImage) image->Object().SetActive(pip++ <= TheBallData.SizeInt);
    const bool strays = TheBallData.TheBallReflectType == data::BallReflectType::Random;
    BounceTextLoc->ForceKeyChange(strays ? "SHOP_BOUNCE_WILD" : "SHOP_BOUNCE_TRUE");
}

void UIBallShopCellViewItemPanel::OnClickBuyBtn() {
    UserData& user = UserData::Instance();
    if (user.OwnsBall(TheBallData.ID)) return Log::Error("Item is exist!");
    // Payment comes before AddBall, so a ball is given only if the gold was there. Otherwise the
    // shop turns to its Gold tab and nothing is logged as bought.
    if (!user.TrySpendGold(TheBallData.Price)) {
        Scene().TheUIShopPopupPanel->Open(UIShopPopupPanel::TabType::Gold);
        MainMenu::Instance().ShowNotifyLocKey("COMMON_40");
        return;
    }
    LogBallPurchase(TheBallData.ID);
    user.AddBall(TheBallData.ID);
    SelectBall(TheBallData.ID);
    MainMenu::Instance().OnForceCurrencyGold();
    framework::SoundManager::Instance().PlaySFX(Constant::AudEffID_UIBuy);
}

void UIBallShopCellViewItemPanel::OnClickUseBtn() {
    if (!UserData::Instance().OwnsBall(TheBallData.ID)) return Log::Error("Item is not exist!");
    SelectBall(TheBallData.ID);
    if (shell::IsInGame()) MainMenu::Instance().OnForceCurrencyGold();
}

bool UIBallShopCellViewItemPanel::IsSelected() const {
    return UserData::Instance().Personal().SelectedBallID() == TheBallData.ID;
}

void UIBallShopCellViewItemPanel::SetPictureHeight(float y) const {
    SceneObject& picture = SpriteImage->Object();
    picture.SetLocalPosition({picture.LocalPosition().x, y});
}

// Never ends by itself; Open stops it through _bobbing.
Routine UIBallShopCellViewItemPanel::etorBallBobble() {
    constexpr float kReach = 20;
    constexpr float kGravity = -9.8f;
    constexpr float kCeilingPull = -90.8f;

    co_await NextFrame();
    float y = framework::Selector::RandomRange(-kReach, kReach);
    // In pixels a frame.
    float velocity = 0;
    while (true) {
        velocity += Time::Delta() * kGravity;
        if (y + velocity <= -kReach) {
            // The floor turns the fall around: at y -19 with velocity -2 the next step would reach
            // -21, so the velocity becomes 2 and y goes to -17.
            velocity = -velocity;
        } else if (y + velocity >= kReach) {
            // The ceiling only brakes, by 90.8 a second on top of gravity. At y 19 with velocity 2
            // and a frame of 0.02 s, the velocity drops by 1.816 to 0.184 and y becomes 19.184.
            velocity += Time::Delta() * kCeilingPull;
        }
        y += velocity;
        SetPictureHeight(y);
        co_await NextFrame();
    }
}

}  // namespace orvalin::screens
