#pragma once

#include "screens/GameHud.hpp"

namespace orvalin::screens {

/// Hands what the screens below ask of the HUD on to its panel.
class HudForScreens final : public GameHud {
    Handle<UIGameItemPurchasePanel> ItemPurchasePanel() override;
    Handle<UIGameItemHelpPanel> ItemHelpPanel() override;
    bool IsItemPurchaseShown() override;
    Handle<Canvas> GoldBtnCanvas() override;
    void OverayGoldBtn(bool isOverlay, bool needButton) override;
    void UpdateGameItemInfo(int index) override;
    void UpdateGameItems() override;
    void ShowItemButtons(bool areShown) override;
    void ShowFirstChanceBtn(bool isShown) override;
};

}  // namespace orvalin::screens
