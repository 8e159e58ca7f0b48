#pragma once

#include <array>

#include "engine/render/Label.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "framework/windows/UIPopupPanel.hpp"
#include "screens/GameItems.hpp"

namespace orvalin::screens {

struct UIGameItemPurchaseItemAsset {
    Handle<Image> IconImage;
    Handle<Label> QuantityText;
    Handle<Button> BuyBtn;
    Handle<Label> PriceText;
};

/// Sells the game items for gold, one at a time.
class UIGameItemPurchasePanel final : public framework::UIPopupPanel {
public:
    static UIGameItemPurchasePanel& Build(SceneObject& parent);

    Handle<Button> CloseBtn;
    std::array<UIGameItemPurchaseItemAsset, kGameItemCount> TheUIGameItemPurchaseItemAssets;

    void OnCreate() override;
    void Open() override;
    bool Close() override;

    /// Shows how many of each the player has.
    void UpdateInfo();

private:
    void OnClickBuyBtn(int index);
};

}  // namespace orvalin::screens
