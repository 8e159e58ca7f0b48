/*
 * Lets code that knows only the MainMenu interface drive the menu without including the panel's
 * header. The overrides are private, so calls come through the base type. The class adds no data
 * of its own; the panel keeps the state.
 */
#pragma once

#include "screens/MainMenu.hpp"

namespace orvalin::screens {

/// Hands what the screens below ask of the menu on to its panel.
class MenuForScreens final : public MainMenu {
    void ShowNotifyLocKey(const std::string& locKey) override;
    void DoUserRewardDirector(shell::UserRewardInfo aUserRewardInfo) override;
    void OnForceCurrencyGold() override;
    void OnChangeCurrencyGold() override;
    void OverayGoldBtn(bool isOverlay) override;
    Handle<Canvas> GoldBtnCanvas() override;
    void ForceSetupFromRemoveADItem() override;
    void RefreshShowHideStarterKit() override;
    void UpdateSequentialReward() override;
    void UpdateParadeReward() override;
    void UpdateCurrencyStar() override;
    void OnClickSequentialRewardBtn() override;
    void OnClickParadeRewardBtn() override;
    void OnClickCurrencyStarRewardBtn() override;
};

}  // namespace orvalin::screens
