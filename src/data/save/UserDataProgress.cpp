/*
 * Reads and changes the player's progress inside the loaded save: currencies, Log and game items,
 * balls, stage records and the Infinity mode's bests. Quantities of Log and game items read as 0
 * when the entry is absent, while writing creates it. Currencies and bests are read without such a
 * fallback, so the save must already hold them. Changes end in PropertyChanged, except that a new
 * stage record is watched instead.
 */
#include <limits>

#include "data/save/UserData.hpp"
#include "data/tables/StageData.hpp"

namespace orvalin::data {

namespace {

/// A restored save may hold any number, so sums stop at the limits instead of overflowing.
void AddTo(std::int64_t& quantity, std::int64_t amount) {
    using Limits = std::numeric_limits<std::int64_t>;
    // Only two numbers of the same sign can overflow, so the sign of amount tells which limit was
    // passed: the maximum plus 5 stays the maximum.
    if (__builtin_add_overflow(quantity, amount, &quantity)) quantity = amount > 0 ? Limits::max() : Limits::min();
}

std::int64_t QuantityOf(const PackedUnifiedInventoryItem* entry) {
    return entry ? entry->Quantity : 0;
}

}  // namespace

const PackedUnifiedInventoryItem& UserData::CurrencyItem(UnifiedInventoryCurrencyType currency) const {
    // The enum's value is the position in the currency list, so the list must keep the enum's
    // order.
    return Inventory().UnifiedInventoryDict.At(UnifiedInventoryItemType::Currency)[static_cast<int>(currency)];
}

void UserData::AddCurrency(UnifiedInventoryCurrencyType currency, std::int64_t amount) {
    AddTo(Inventory().UnifiedInventoryDict[UnifiedInventoryItemType::Currency][static_cast<int>(currency)].Quantity,
          amount);
    PropertyChanged();
}

bool UserData::TrySpendGold(std::int64_t price) {
    // A price equal to the balance is accepted and leaves 0; a refusal changes nothing.
    if (Gold() < price) return false;
    AddGold(-price);
    return true;
}

std::int64_t UserData::LogValue(std::string_view id) const {
    return QuantityOf(Inventory().Find(UnifiedInventoryItemType::Log, id));
}

void UserData::SetLogValue(std::string_view id, std::int64_t value) {
    Inventory().FindOrAdd(UnifiedInventoryItemType::Log, id).Quantity = value;
    PropertyChanged();
}

std::int64_t UserData::GameItemQuantity(std::string_view id) const {
    return QuantityOf(Inventory().Find(UnifiedInventoryItemType::GameItem, id));
}

// Returns a copy, so changing the result doesn't touch the save.
PackedUnifiedInventoryItem UserData::AddGameItem(std::string_view id, std::int64_t amount) {
    PackedUnifiedInventoryItem& entry = Inventory().FindOrAdd(UnifiedInventoryItemType::GameItem, id);
    AddTo(entry.Quantity, amount);
    PropertyChanged();
    return entry;
}

bool UserData::OwnsBall(std::string_view id) const {
    // Owning a ball means having an entry for it; the quantity isn't looked at.
    return Inventory().Find(UnifiedInventoryItemType::BallInventory, id) != nullptr;
}

void UserData::AddBall(std::string_view id) {
    Inventory().FindOrAdd(UnifiedInventoryItemType::BallInventory, id);
    PropertyChanged();
}

PackedUserStageInfo* UserData::FindStageInfo(int stageIndex) {
    const bool isCleared = stageIndex >= 0 && stageIndex < ClearedStageCount();
    // The stage index is used as the position in the records, so stages must be added in index
    // order.
    return isCleared ? &ThePackedUserData.ThePackedUserStageInfo[stageIndex] : nullptr;
}

int UserData::ClearRank(int stageIndex) const {
    const bool isCleared = stageIndex >= 0 && stageIndex < ClearedStageCount();
    return isCleared ? ThePackedUserData.ThePackedUserStageInfo[stageIndex].ClearRank() : 0;
}

PackedUserStageInfo& UserData::AddStageInfo(const StageData& stage) {
    // A second record with the same ID would make the save unloadable.
    auto& records = ThePackedUserData.ThePackedUserStageInfo;
    // The dictionary holds positions: with 7 records a new ID maps to 7, which is where
    // emplace_back then puts its record.
    const auto [known, isNew] = ThePackedUserData.UserStageInfoDict.emplace(stage.ID, records.size());
    if (!isNew) return records[known->second];

    PackedUserStageInfo& record = records.emplace_back();
    Watch(record);
    record.SetStageIndex(stage.DataIndex);
    record.SetStageID(stage.ID);
    return record;
}

int UserData::BestScore() const {
    return ThePackedUserData.GameModeIntDict.At(GameModeType::Infinity).At(PackedUserData::kBestScore);
}

// Replaces the old score without comparing the two, so the caller decides whether it is a best.
void UserData::SetBestScore(int score) {
    ThePackedUserData.GameModeIntDict[GameModeType::Infinity][PackedUserData::kBestScore] = score;
    PropertyChanged();
}

int UserData::BestTurn() const {
    return ThePackedUserData.GameModeIntDict.At(GameModeType::Infinity).At(PackedUserData::kBestTurn);
}

void UserData::SetBestTurn(int turn) {
    ThePackedUserData.GameModeIntDict[GameModeType::Infinity][PackedUserData::kBestTurn] = turn;
    PropertyChanged();
}

}  // namespace orvalin::data
