/*
 * Loads the static tables once into a singleton and answers look-ups that join them. The first
 * call of Instance() works in a fixed order: tables, then font requests, then the text source that
 * reads both. After that only the stage table changes: when a save is loaded, OnUserDataLoaded
 * reads the player's A/B group from it and swaps in that group's rows. The look-ups for colours,
 * sprites and product contents throw for an unknown group or ID instead of falling back to a
 * default.
 */
#include "data/tables/DataManager.hpp"

#include "data/codec/PackedEncoding.hpp"
#include "data/constant/Save.hpp"
#include "data/constant/Scoring.hpp"
#include "data/save/UserData.hpp"
#include "data/tables/LoadTable.hpp"
#include "data/tables/TableLocalizationSource.hpp"
#include "engine/core/Log.hpp"
#include "engine/scene/Singleton.hpp"

namespace orvalin::data {

namespace {

// Counts the band edges that the ratio has passed. With five levels, 3 of 10 gives 0.3, which is
// above 0.2 but not above 0.4, so level 1; a full brick stops at level 4. A maximum of 0 takes the
// top level before the division is reached.
int ColorLevel(int curValue, int maxValue) {
    constexpr int kTopLevel = Constant::GroupColorElementCount - 1;
    constexpr float kBand = 1.0f / Constant::GroupColorElementCount;
    if (maxValue == 0) return kTopLevel;

    const float ratio = static_cast<float>(curValue) / static_cast<float>(maxValue);
    int level = 0;
    while (level < kTopLevel && ratio > static_cast<float>(level + 1) * kBand) ++level;
    return level;
}

}  // namespace

DataManager& DataManager::Instance() {
    if (DataManager* existing = FindSingleton<DataManager>()) return *existing;

    // Adopted before the rest runs, so that a nested Instance() call, such as the one in
    // OnUserDataLoaded, finds this object instead of building a second.
    DataManager& created = SingletonStore::Current().Adopt(std::unique_ptr<DataManager>(new DataManager));
    UserData::DataLoadedEvent().Add(&created, OnUserDataLoaded);
    created.InitDatas();
    created.InitFonts();
    framework::LocalizationSource::Install(std::make_unique<TableLocalizationSource>(created));
    return created;
}

bool DataManager::IsInstanceNull() {
    return !FindSingleton<DataManager>();
}

void DataManager::InitDatas() {
    // Every screen and the board read these without a test, and the save takes a new player's items, a purchase's
    // goods and a day's reward from them: going on without one would show nothing, or write what it got wrong.
    RequireTable(RawBlockDataCollection, RawDataBlockCollection);
    RequireTable(RawBlockColorDataCollection, RawDataBlockColorCollection);
    RequireTable(RawBallDataCollection, RawDataBallCollection);
    RequireTable(RawGameSettingDataCollection, RawDataGameSettingCollection);
    // Group 0, in step with the initial _stageGroup, until a save names its own.
    RequireTable(RawStageDataCollection, RawDataStageCollection[0]);
    // Without its blocks endless mode stays switched off, and the stages play on.
    Log::Guard([this] { LoadTable(RawInfinityStageDataCollection, RawDataInfinityStageCollection); });
    RequireTable(RawMarketDataCollection, RawDataMarketCollection);
    RequireTable(RawItemDataCollection, RawDataItemCollection);
    RequireTable(RawLocalizationDataCollection, RawDataLocalizationCollection);
    RequireTable(RawDailyRewardDataCollection, RawDataDailyRewardCollection);
}

void DataManager::OnUserDataLoaded() {
    const std::int64_t group = UserData::Instance().LogValue(Constant::InventoryItemLogID_ABTestingIndex);
    Instance().OnChangeABTestingStageInfo(static_cast<int>(group));
}

void DataManager::OnChangeABTestingStageInfo(int index) {
    // at() throws for an index other than 0 or 1, and LoadTable for a table that can't be read.
    // The group is set only after both, so StageGroup() keeps matching the rows held.
    LoadTable(RawStageDataCollection, RawDataStageCollection.at(index));
    _stageGroup = index;
}

Color DataManager::GetNormalizedColor(int groupIdx, int curValue, int maxValue) const {
    const BlockColorDataCollection& colors = RawBlockColorDataCollection;
    const int level = ColorLevel(curValue, maxValue);
    if (!colors.IndicesByGroupIdx.Contains(groupIdx, level)) {
        throw std::out_of_range(fmt::format("there is no colour group {}", groupIdx));
    }
    const PackedColor& color = colors.DataArray.at(colors.IndicesByGroupIdx(groupIdx, level)).TheColor;
    return {color.R, color.G, color.B, color.A};
}

const Sprite* DataManager::BallSprite(std::string_view ballID) const {
    return RawDataBallCollection.ViewDict[RawBallDataCollection.At(ballID).SpritePath];
}

// An item whose picture isn't packaged keeps its row at load, so the result may be null; a ball's
// row gets the default ball's path instead.
const Sprite* DataManager::ItemSprite(std::string_view itemID) const {
    return RawDataItemCollection.ViewDict[RawItemDataCollection.At(itemID).SpritePath];
}

const RewardBundle& DataManager::ProductContents(std::string_view productID) const {
    const MarketDataCollection& market = RawMarketDataCollection;
    const MarketData& product = market.At(productID);
    // The row found by ID comes from DataArray, whose CustomDataHashtable is never filled, so a
    // pack or subscription is followed by index to its parsed row in the typed array.
    switch (product.RewardType) {
        case ShopType::Pack: return market.PackageTypeArray.at(product.PackageDataIndex).CustomDataHashtable;
        case ShopType::Sub: return market.SubscriptionTypeArray.at(product.SubscriptionDataIndex).CustomDataHashtable;
        default: return product.CustomDataHashtable;
    }
}

}  // namespace orvalin::data
