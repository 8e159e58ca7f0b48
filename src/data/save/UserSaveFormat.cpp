/*
 * Turns bytes into a user save that the game can run with, and makes new ones. Decoding first
 * rejects a save without its essential parts, then indexes its stages, upgrades its version step
 * by step and fills in what is absent. A new save goes through the same FillIn, so both kinds end
 * up with the same basic entries. The local-only save is merely decoded, without envelope, upgrade
 * or filling in.
 */
#include "data/save/UserSaveFormat.hpp"

#include <utility>

#include "data/codec/LZ4Envelope.hpp"
#include "data/constant/Save.hpp"

namespace orvalin::data {

namespace {

using enum UnifiedInventoryItemType;

/// Gold and stars.
constexpr std::size_t kCurrencyCount = 2;

struct LogItem {
    const char* ID;
    std::int64_t Quantity;
};

/// The Log items that came with version 3, as a new save has them.
std::array<LogItem, 4> PurchaseLogItems(std::int64_t today) {
    // The expiry is -1 because UserData::IsRemoveAD takes 0 and above as a subscription.
    return {{
        {Constant::InventoryItemLogID_RemoveADS, 0},
        {Constant::InventoryItemLogID_HaveStarterKit, 0},
        {Constant::InventoryItemLogID_SubscriptionOpenTimeStamp, today},
        {Constant::InventoryItemLogID_SubscriptionExpireTimeStamp, -1},
    }};
}

// Must run before Upgrade and FillIn, which dereference the optional parts without a check.
void RequireProgress(const PackedUserData& save) {
    if (!save.ThePackedServiceData || !save.ThePackedUserPersonalData || !save.ThePackedUserUnifiedInventory) {
        throw DecodeError("the user save lacks one of its parts");
    }
    const auto* currencies = save.ThePackedUserUnifiedInventory->UnifiedInventoryDict.Find(Currency);
    if (!currencies || currencies->size() < kCurrencyCount) throw DecodeError("the user save lacks its currencies");
}

/// Versions that we don't know are left as they are.
void Upgrade(PackedUserData& save, std::int64_t today) {
    PackedUserUnifiedInventory& inventory = *save.ThePackedUserUnifiedInventory;
    // Separate ifs, without an else, let one call carry a version 1 save through 2 to 3.
    if (save.DataVersion == 1) {
        inventory.FindOrAdd(Log, Constant::InventoryItemLogID_ABTestingIndex).Quantity = 0;
        save.DataVersion = 2;
    }
    if (save.DataVersion == 2) {
        // Assigning overwrites whatever stood under these IDs, whereas FillIn gives its values
        // only to entries that are absent.
        for (const LogItem& item : PurchaseLogItems(today)) inventory.FindOrAdd(Log, item.ID).Quantity = item.Quantity;
        save.DataVersion = 3;
    }
}

/// Gives a save whatever it lacks of a new one, in a new one's order; a save that names no A/B group gets this one.
void FillIn(PackedUserData& save, const SaveContext& context, std::int64_t group) {
    PackedUserUnifiedInventory& inventory = *save.ThePackedUserUnifiedInventory;
    inventory.FindOrAdd(BallInventory, Constant::DefaultBallDataID);
    for (const ItemData& item : context.Items.InventoryArray) {
        inventory.FindOrAdd(GameItem, item.ID, Constant::GameItemAppStartCount);
    }

    std::int64_t& savedGroup = inventory.FindOrAdd(Log, Constant::InventoryItemLogID_ABTestingIndex, group).Quantity;
    // Only 0 and 1 are groups here, so a saved 7 or -1 becomes 0.
    if (savedGroup != 1) savedGroup = 0;
    inventory.FindOrAdd(Log, Constant::InventoryItemLogID_StageLastTouchIndex, -1);
    // Whoever has cleared a stage must not be greeted as a newcomer.
    inventory.FindOrAdd(Log, Constant::InventoryItemLogID_SendFirstUserStage0,
                        save.ThePackedUserStageInfo.empty() ? 0 : 1);
    for (const LogItem& item : PurchaseLogItems(context.Today)) inventory.FindOrAdd(Log, item.ID, item.Quantity);

    PackedUserPersonalData& personal = *save.ThePackedUserPersonalData;
    // A selected ball that the table doesn't list would have no row to play with, so the default
    // takes its place.
    if (!context.Balls.Find(personal.SelectedBallID())) personal.SetSelectedBallID(Constant::DefaultBallDataID);

    // UserData reads the two bests without a fallback, so they have to exist from here on.
    save.GameModeIntDict.Add(GameModeType::Normal, {});
    auto& endless = save.GameModeIntDict[GameModeType::Infinity];
    endless.Add(PackedUserData::kBestScore, 0);
    endless.Add(PackedUserData::kBestTurn, 0);
}

}  // namespace

PackedUserData CreateUserSave(const SaveContext& context) {
    PackedUserData save;
    save.ThePackedServiceData.emplace();
    save.ThePackedUserPersonalData.emplace().SetMUID(context.DeviceID);
    // Gold comes first, then stars: UserData uses the currency's enum value as the position in
    // this list.
    save.ThePackedUserUnifiedInventory.emplace().UnifiedInventoryDict[Currency] = {
        {.Quantity = Constant::AppStartGoldQuantity},
        {.Quantity = Constant::AppStartStarQuantity},
    };
    FillIn(save, context, 0);
    return save;
}

PackedUserData DecodeUserSave(ByteView bytes, const SaveContext& context) {
    std::optional<PackedUserData> save = LZ4Envelope::Decode<PackedUserData>(bytes);
    if (!save) throw DecodeError("the user save holds no record");
    RequireProgress(*save);
    save->UpdateUserStageInfoDict();
    // A version 1 save leaves this step in group 0, so StageGroup reaches only other saves that
    // name no group.
    Upgrade(*save, context.Today);
    FillIn(*save, context, context.StageGroup);
    return std::move(*save);
}

PackedLocalOnlyData DecodeLocalOnlySave(ByteView bytes) {
    std::optional<PackedLocalOnlyData> save = PackedEncoding::Decode<PackedLocalOnlyData>(bytes);
    if (!save) throw DecodeError("the local-only save holds no record");
    return std::move(*save);
}

}  // namespace orvalin::data
