/*
 * Adds gold or items to the save and then shows the gain as icons that fly through the main menu.
 * The two grants write the save before any icon starts, so the animation never decides what the
 * player owns. All flights pass through one helper, which fills in the start point.
 */
#include "screens/feedback/Grants.hpp"

#include "data/save/UserData.hpp"
#include "data/tables/DataManager.hpp"
#include "screens/MainMenu.hpp"
#include "screens/ShowPopup.hpp"
#include "shell/ApplicationManager.hpp"

namespace orvalin::screens {
namespace {

void Fly(data::PackedUnifiedInventoryItem entry, int quantity, std::optional<Vec2> from) {
    MainMenu::Instance().DoUserRewardDirector({
        .InventoryItem = std::move(entry),
        .Quantity = quantity,
        .FromPos = from.value_or(shell::ApplicationManager::Instance().LastSelectedPosition()),
    });
}

}  // namespace

void GrantGold(int quantity, std::optional<Vec2> from) {
    data::UserData::Instance().AddGold(quantity);
    FlyGold(quantity, from);
}

void GrantItem(std::string_view itemID, int quantity, std::optional<Vec2> from) {
    // The save changes while the arguments are evaluated, and the entry that comes back tells the
    // flight which icon to show.
    Fly(data::UserData::Instance().AddGameItem(itemID, quantity), quantity, from);
}

void FlyGold(int quantity, std::optional<Vec2> from) {
    Fly(data::UserData::Instance().CurrencyItem(data::UnifiedInventoryCurrencyType::Gold), quantity, from);
}

int VideoGoldQuantity() {
    return data::DataManager::Instance().RawMarketDataCollection.GoldTypeArray.at(0).RewardQuantity;
}

}  // namespace orvalin::screens
