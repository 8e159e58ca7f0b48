/*
 * Holds what the menu's buttons do. Most open a popup of the scene through ShowPopup; the others
 * open a link, share the game, start the endless mode or play a rewarded video for gold. The
 * handlers are bound to their buttons in OnCreate, and the currency star and two ladder handlers
 * are also reached through MenuForScreens.
 */
#include "data/constant/Addresses.hpp"
#include "data/save/UserData.hpp"
#include "data/tables/DataManager.hpp"
#include "framework/random/SelectorExt.hpp"
#include "screens/ShowPopup.hpp"
#include "screens/feedback/Grants.hpp"
#include "screens/feedback/Links.hpp"
#include "screens/menu/UIMainMenuPanel.hpp"
#include "screens/rewards/UIParadeRewardPanel.hpp"
#include "screens/rewards/UIRewardGetPanel.hpp"
#include "screens/rewards/UISequentialRewardPanel.hpp"
#include "screens/settings/UISettingPanel.hpp"
#include "screens/shop/UIRemoveADPanel.hpp"
#include "screens/shop/UIShopPopupPanel.hpp"
#include "screens/shop/UIStarterKitPanel.hpp"
#include "screens/shop/UISubscriptionVIPPanel.hpp"
#include "services/ads/RewardedVideo.hpp"
#include "shell/ApplicationManager.hpp"
#include "shell/SceneStateManager.hpp"

namespace orvalin::screens {

void UIMainMenuPanel::OnClickShopBtn() {
    // The gold counter stays within reach above the gift popups.
    if (IsShown(Scene().TheUISequentialRewardPanel)) {
        // An open gift popup is closed first, so the shop doesn't open on top of it.
        Scene().TheUISequentialRewardPanel->Close();
    } else if (IsShown(Scene().TheUIParadeRewardPanel)) {
        Scene().TheUIParadeRewardPanel->Close();
    }

    ShowPopup(Scene().TheUIShopPopupPanel, UIShopPopupPanel::TabType::Gold);
}

void UIMainMenuPanel::OnClickBallShopBtn() {
    ShowPopup(Scene().TheUIShopPopupPanel, UIShopPopupPanel::TabType::Ball);
}

void UIMainMenuPanel::OnClickSettingBtn() {
    ShowPopup(Scene().TheUISettingPanel);
}

void UIMainMenuPanel::OnClickSequentialRewardBtn() {
    ShowPopup(Scene().TheUISequentialRewardPanel);
}

void UIMainMenuPanel::OnClickParadeRewardBtn() {
    ShowPopup(Scene().TheUIParadeRewardPanel);
}

void UIMainMenuPanel::OnClickRemoveADBtn() {
    ShowPopup(Scene().TheUIRemoveADPanel);
}

void UIMainMenuPanel::OnClickStarterKitBtn() {
    ShowPopup(Scene().TheUIStarterKitPanel);
}

void UIMainMenuPanel::OnClickSubscriptionBtn() {
    ShowPopup(Scene().TheUISubscriptionVIPPanel);
}

void UIMainMenuPanel::OnClickMoregameBtn() {
    OpenLink(Constant::URL_MoreGameAndroid());
}

void UIMainMenuPanel::OnClickCurrencyStarRewardBtn() {
    const data::GameSettingData& settings = data::DataManager::Instance().RawGameSettingDataCollection.DataSingle;
    // The amount of gold comes from the game settings table and is handed to the popup as it
    // opens.
    ShowPopup(Scene().TheUIRewardGetPanel, settings.MainReward_StarRewardGoldQuantity);
}

void UIMainMenuPanel::OnClickInfinityModeBtn() {
    shell::SceneChangeStateMessage message(shell::SceneState::Game);
    // The mode has to be set before the message is sent, since it travels inside it.
    message.TheGameModeType = data::GameModeType::Infinity;
    shell::SceneStateManager::Instance().SendMessage(message);
}

void UIMainMenuPanel::OnClickADFreeGoldBtn() {
    // The callback captures nothing, so it doesn't depend on this panel still being there when the
    // video ends. A video that wasn't watched through grants nothing and leaves the flag unset.
    const bool isShowing = services::ShowRewardedVideo([](bool isWatched) {
        if (!isWatched) return;
        shell::LogCountEvent("reward2_gold10");
        shell::ApplicationManager::Instance().LogEventService("Etc", "free_main");
        // This flag is what makes UpdateFreeGold keep the button hidden on later visits.
        data::UserData::Instance().SetMainMenuFreeGold(true);
        GrantGold(VideoGoldQuantity());
    });
    // Hidden as soon as the video shows, which prevents a second press. If the video is abandoned,
    // UpdateFreeGold can bring the button back when the menu next opens.
    if (isShowing) ADFreeGoldBtn->Object().SetActive(false);
}

void UIMainMenuPanel::OnClickShareBtn() {
    // The first key after the shuffle is the one used, so the same text may come up twice running.
    framework::SelectorExt::ShuffleList(kShareLocKeys);
    ShareLink(framework::LocalizedText::GetLocalizeText(kShareLocKeys.front()), Constant::URL_ShareGameAndroid());
}

}  // namespace orvalin::screens
