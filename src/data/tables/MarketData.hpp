#pragma once

#include <string>
#include <vector>

#include "data/Enumerations.hpp"
#include "data/tables/RewardBundle.hpp"
#include "data/tables/RowCollection.hpp"

namespace orvalin::data {

/// One product of the shop.
struct MarketData {
    int DataIndex = 0;
    /// The product's position in each of the typed arrays; -1 in those that do not hold it.
    int GoldDataIndex = 0;
    int PackageDataIndex = 0;
    int NoADDataIndex = 0;
    int SubscriptionDataIndex = 0;
    std::string ID;
    std::string NameLoc;
    ShopType RewardType = ShopType::Gold;
    int RewardQuantity = 0;
    ShopType CostType = ShopType::Gold;
    float CostQuantity = 0;
    std::string IconPath;
    /// The product's ids in the stores.
    std::string GoogleKey;
    std::string IosKey;
    /// The percentage that the product advertises.
    int BonusIntValue = 0;
    /// The contents of a pack or a subscription, as JSON.
    std::string CustomData;
    /// CustomData parsed. Not stored, and filled only on the rows of PackageTypeArray and SubscriptionTypeArray.
    RewardBundle CustomDataHashtable;

    static void Fields(auto& self, auto& codec) {
        codec.IndexKeyed(self.DataIndex, self.GoldDataIndex, self.PackageDataIndex, self.NoADDataIndex,
                         self.SubscriptionDataIndex, self.ID, self.NameLoc, self.RewardType, self.RewardQuantity,
                         self.CostType, self.CostQuantity, self.IconPath, self.GoogleKey, self.IosKey,
                         self.BonusIntValue, self.CustomData);
    }
};

struct MarketDataCollection : RowCollection<MarketData> {
    std::vector<MarketData> GoldTypeArray;
    std::vector<MarketData> PackageTypeArray;
    std::vector<MarketData> NoADTypeArray;
    std::vector<MarketData> SubscriptionTypeArray;

    static void Fields(auto& self, auto& codec) {
        codec.IndexKeyed(self.DataArray, self.GoldTypeArray, self.PackageTypeArray, self.NoADTypeArray,
                         self.SubscriptionTypeArray);
    }
};

}  // namespace orvalin::data
