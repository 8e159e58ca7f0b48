#include "data/tables/DataManager.hpp"

#include <utility>

#include "data/codec/PackedEncoding.hpp"
#include "data/constant/Save.hpp"
#include "data/constant/Scoring.hpp"
#include "data/save/UserData.hpp"
#include "data/tables/TableLocalizationSource.hpp"
#include "engine/core/Log.hpp"
#include "engine/scene/Singleton.hpp"

namespace orvalin::data {

namespace {

/// Every screen counts stages and rows by DataIndex, which is the row's position: a row that says otherwise is named,
/// and set right.
template <class Row>
void Reindex(std::vector<Row>& rows, std::string_view table) {
    for (std::size_t position = 0; position < rows.size(); ++position) {
        Row& row = rows[position];
        if (std::cmp_equal(row.DataIndex, position)) continue;
        Log::Error("{}, row {} ({}): its index reads {}", table, position, row.ID, row.DataIndex);
        row.DataIndex = static_cast<int>(position);
    }
}

template <class Collection>
void Load(Collection& table, const RawDataBytesCollection& asset) {
    table = ReadTable<Collection>(asset);
    if constexpr (requires { table.DataArray.front().DataIndex; }) Reindex(table.DataArray, asset.Name);
}

void ParseContents(auto& rows) {
    for (auto& row : rows) row.CustomDataHashtable = ParseRewardBundle(row.CustomData);
}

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

    DataManager& created = SingletonStore::Current().Adopt(std::unique_ptr<DataManager>(new DataManager));
    UserData::DataLoadedEvent().Add(&created, OnUserDataLoaded);
    Log::Guard([&] { created.InitDatas(); });
    created.InitFonts();
    framework::LocalizationSource::Install(std::make_unique<TableLocalizationSource>(created));
    return created;
}

bool DataManager::IsInstanceNull() {
    return !FindSingleton<DataManager>();
}

void DataManager::InitDatas() {
    Load(RawBlockDataCollection, RawDataBlockCollection);
    Load(RawBlockColorDataCollection, RawDataBlockColorCollection);
    for (const BlockColorData& color : RawBlockColorDataCollection.DataArray) {
        RawBlockColorDataCollection.GroupDataDict[color.GroupID].push_back(color);
    }
    Load(RawBallDataCollection, RawDataBallCollection);
    Load(RawGameSettingDataCollection, RawDataGameSettingCollection);
    OnChangeABTestingStageInfo(0);
    Load(RawInfinityStageDataCollection, RawDataInfinityStageCollection);
    Load(RawMarketDataCollection, RawDataMarketCollection);
    ParseContents(RawMarketDataCollection.PackageTypeArray);
    ParseContents(RawMarketDataCollection.SubscriptionTypeArray);
    Load(RawItemDataCollection, RawDataItemCollection);
    Load(RawLocalizationDataCollection, RawDataLocalizationCollection);
    Load(RawDailyRewardDataCollection, RawDataDailyRewardCollection);
    ParseContents(RawDailyRewardDataCollection.DataArray);
}

void DataManager::OnUserDataLoaded() {
    const std::int64_t group = UserData::Instance().LogValue(Constant::InventoryItemLogID_ABTestingIndex);
    Instance().OnChangeABTestingStageInfo(static_cast<int>(group));
}

void DataManager::OnChangeABTestingStageInfo(int index) {
    Load(RawStageDataCollection, RawDataStageCollection.at(index));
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

const Sprite* DataManager::ItemSprite(std::string_view itemID) const {
    return RawDataItemCollection.ViewDict[RawItemDataCollection.At(itemID).SpritePath];
}

const RewardBundle& DataManager::ProductContents(std::string_view productID) const {
    const MarketDataCollection& market = RawMarketDataCollection;
    const MarketData& product = market.At(productID);
    switch (product.RewardType) {
        case ShopType::Pack: return market.PackageTypeArray.at(product.PackageDataIndex).CustomDataHashtable;
        case ShopType::Sub: return market.SubscriptionTypeArray.at(product.SubscriptionDataIndex).CustomDataHashtable;
        default: return product.CustomDataHashtable;
    }
}

}  // namespace orvalin::data
