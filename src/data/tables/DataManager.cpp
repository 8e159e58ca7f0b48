#include "data/tables/DataManager.hpp"

#include <algorithm>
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

/// The look-ups that a table needs beside its ID dictionary. What they throw names the row.
void Prepare(auto& /*table*/, std::string_view /*name*/) {}

void ParseContents(auto& rows, std::string_view table) {
    for (auto& row : rows) {
        try {
            row.CustomDataHashtable = ParseRewardBundle(row.CustomData);
        } catch (const DecodeError& failure) {
            throw DecodeError(fmt::format("{}, row {} ({}): {}", table, row.DataIndex, row.ID, failure.what()));
        }
    }
}

void Prepare(BlockColorDataCollection& colors, std::string_view /*name*/) {
    for (const BlockColorData& color : colors.DataArray) colors.GroupDataDict[color.GroupID].push_back(color);
}

void Prepare(MarketDataCollection& market, std::string_view name) {
    ParseContents(market.PackageTypeArray, name);
    ParseContents(market.SubscriptionTypeArray, name);
}

void Prepare(DailyRewardDataCollection& days, std::string_view name) {
    ParseContents(days.DataArray, name);
}

/// A row that names a picture which isn't packaged is named, and shows the picture of the row `standInID` instead, or
/// none when that is empty. Throws DecodeError when the stand-in's own is missing too.
void CheckPictures(auto& rows, std::string_view table, std::string_view standInID) {
    const ViewDictionary<Sprite> pictures;
    const auto standIn = std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row.ID == standInID; });
    const bool canStandIn = standIn != rows.end() && pictures[standIn->SpritePath];
    for (auto& row : rows) {
        if (pictures[row.SpritePath]) continue;
        const std::string fault =
            fmt::format("{}, row {} ({}): there is no picture '{}'", table, row.DataIndex, row.ID, row.SpritePath);
        if (standInID.empty()) {
            Log::Error("{}; it shows none", fault);
        } else if (canStandIn) {
            Log::Error("{}; it shows that of {}", fault, standInID);
            row.SpritePath = standIn->SpritePath;
        } else {
            throw DecodeError(fault);
        }
    }
}

void Prepare(BallDataCollection& balls, std::string_view name) {
    if (!balls.Find(Constant::DefaultBallDataID)) {
        throw DecodeError(
            fmt::format("{}: there is no row {}, the ball of a new player", name, Constant::DefaultBallDataID));
    }
    CheckPictures(balls.DataArray, name, Constant::DefaultBallDataID);
}

void Prepare(ItemDataCollection& items, std::string_view name) {
    CheckPictures(items.DataArray, name, "");
}

bool HasRows(const auto& table) {
    if constexpr (requires { table.DataArray; }) return !table.DataArray.empty();
    if constexpr (requires { table.LocalizationDataDict; }) return !table.LocalizationDataDict.empty();
    return true;
}

/// Replaces the table only when the whole of the new one could be read. Throws DecodeError, naming the table.
template <class Collection>
void Load(Collection& table, const RawDataBytesCollection& asset) {
    Collection read = ReadTable<Collection>(asset);
    if (!HasRows(read)) throw DecodeError(fmt::format("{}: the table has no rows", asset.Name));
    if constexpr (requires { read.DataArray.front().DataIndex; }) Reindex(read.DataArray, asset.Name);
    Prepare(read, asset.Name);
    table = std::move(read);
}

/// As Load, for a table that the game can't do without: one that can't be read stops the start, as a missing
/// resource does.
template <class Collection>
void Require(Collection& table, const RawDataBytesCollection& asset) {
    try {
        Load(table, asset);
    } catch (const std::exception& failure) {
        throw FatalError(fmt::format("{}; {}", failure.what(), kReinstall));
    }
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
    Require(RawBlockDataCollection, RawDataBlockCollection);
    Require(RawBlockColorDataCollection, RawDataBlockColorCollection);
    Require(RawBallDataCollection, RawDataBallCollection);
    Require(RawGameSettingDataCollection, RawDataGameSettingCollection);
    Require(RawStageDataCollection, RawDataStageCollection[0]);
    // Without its blocks endless mode stays switched off, and the stages play on.
    Log::Guard([this] { Load(RawInfinityStageDataCollection, RawDataInfinityStageCollection); });
    Require(RawMarketDataCollection, RawDataMarketCollection);
    Require(RawItemDataCollection, RawDataItemCollection);
    Require(RawLocalizationDataCollection, RawDataLocalizationCollection);
    Require(RawDailyRewardDataCollection, RawDataDailyRewardCollection);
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
