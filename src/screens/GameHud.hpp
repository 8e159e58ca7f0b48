#pragma once

#include <memory>

#include "engine/scene/Singleton.hpp"
#include "engine/ui/Canvas.hpp"

namespace orvalin::screens {

class UIGameItemHelpPanel;
class UIGameItemPurchasePanel;

/// What the screens below the HUD ask of it: the popups it holds, its gold counter and its item buttons. The HUD
/// installs its side with the screens.
class GameHud {
public:
    static GameHud& Instance() { return *FindSingleton<GameHud>(); }

    static void Install(std::unique_ptr<GameHud> hud) {
        SingletonStore::Current().Drop<GameHud>();
        SingletonStore::Current().Adopt(std::move(hud));
    }

    virtual ~GameHud() = default;

    virtual Handle<UIGameItemPurchasePanel> ItemPurchasePanel() = 0;
    virtual Handle<UIGameItemHelpPanel> ItemHelpPanel() = 0;
    virtual bool IsItemPurchaseShown() = 0;

    virtual Handle<Canvas> GoldBtnCanvas() = 0;
    virtual void OverayGoldBtn(bool isOverlay, bool needButton) = 0;

    virtual void UpdateGameItemInfo(int index) = 0;
    /// Every item's count, on the buttons and in the item purchase popup.
    virtual void UpdateGameItems() = 0;
    virtual void ShowItemButtons(bool areShown) = 0;
    virtual void ShowFirstChanceBtn(bool isShown) = 0;
};

}  // namespace orvalin::screens
