#pragma once

#include <string>
#include <vector>

#include "data/Enumerations.hpp"
#include "data/tables/RowCollection.hpp"

namespace orvalin::data {

/// One consumable game item.
struct ItemData {
    int DataIndex = 0;
    /// The item's position in each of the typed arrays; -1 in those that do not hold it.
    int InventoryDataIndex = 0;
    int OneTimeDataIndex = 0;
    int ADDataIndex = 0;
    std::string ID;
    std::string NameLoc;
    ItemType TheItemType = ItemType::Inventory;
    int Price = 0;
    std::string SpritePath;

    static void Fields(auto& self, auto& codec) {
        codec.IndexKeyed(self.DataIndex, self.InventoryDataIndex, self.OneTimeDataIndex, self.ADDataIndex, self.ID,
                         self.NameLoc, self.TheItemType, self.Price, self.SpritePath);
    }
};

struct ItemDataCollection : RowCollection<ItemData> {
    /// The items that the player holds, one for each button of the HUD.
    std::vector<ItemData> InventoryArray;
    std::vector<ItemData> OneTimeArray;
    std::vector<ItemData> ADArray;

    static void Fields(auto& self, auto& codec) {
        codec.IndexKeyed(self.DataArray, self.InventoryArray, self.OneTimeArray, self.ADArray);
    }
};

}  // namespace orvalin::data
