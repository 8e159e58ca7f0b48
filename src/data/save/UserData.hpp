#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "data/constant/Save.hpp"
#include "data/save/PackedLocalOnlyData.hpp"
#include "data/save/PackedUserData.hpp"
#include "data/save/PlayRecordInfo.hpp"
#include "data/save/SaveFile.hpp"
#include "data/save/SubscriptionInfo.hpp"
#include "engine/core/Event.hpp"
#include "framework/text/SystemLanguage.hpp"

namespace orvalin::data {

struct StageData;

/// The player's two saves, their preferences, and what is counted during a run.
///
/// A cloud restore replaces both saves, and their lists grow: keep no pointer or reference into them across frames.
class UserData {
public:
    using PlayRecordInfo = data::PlayRecordInfo;

    /// The first call loads both saves, or makes new ones.
    static UserData& Instance();
    static void Initialize() { Instance(); }
    static bool IsInstanceNull();
    /// Drops the instance with its unwritten changes; the next one loads the files again.
    static void DestroySingleton();

    /// Raised after a user save was loaded, restored or created.
    static Event<>& DataLoadedEvent();

    UserData(const UserData&) = delete;
    UserData& operator=(const UserData&) = delete;

    // The saves

    PackedUserData ThePackedUserData;
    PackedLocalOnlyData ThePackedLocalOnlyData;
    bool IsDirtyUserData = false;
    bool IsDirtyLocalOnlyData = false;

    /// Marks the user save as changed. The setters of its records and the operations below do so themselves.
    void PropertyChanged() { IsDirtyUserData = true; }
    void DirtyLocalOnlyData() { IsDirtyLocalOnlyData = true; }

    /// Write a changed save; called in this order at the end of every frame. A failed write is tried again once a
    /// second.
    void CheckDirtyUserData();
    void CheckDirtyLocalOnlyData();
    /// The last attempt to write both saves, however recently one failed. Tells whether they are on the disk.
    bool SaveBeforeQuit();
    bool IsSaved() const { return !IsDirtyUserData && !IsDirtyLocalOnlyData; }
    /// Runs the action once, at the end of the first frame (this one included) that leaves both saves on the disk.
    void WhenSaved(std::function<void()> action);

    /// The user save, compressed for the cloud.
    Bytes GetThePackedUserData() const;
    /// Replaces the user save by one that is plain or compressed. Throws DecodeError, changing nothing, if it is
    /// unusable.
    void LoadRawDataExternal(ByteView bytes);
    /// Whether LoadRawDataExternal would take these bytes; logs why not.
    bool CheckRawCompressDataExternal(ByteView bytes) const;
    /// Plain bytes get no check beforehand: LoadRawDataExternal refuses what it cannot use.
    static bool CheckRawDataExternal(ByteView /*bytes*/) { return true; }

    // Progress

    PackedServiceData& Service() { return *ThePackedUserData.ThePackedServiceData; }
    PackedUserPersonalData& Personal() { return *ThePackedUserData.ThePackedUserPersonalData; }
    const PackedUserPersonalData& Personal() const { return *ThePackedUserData.ThePackedUserPersonalData; }
    PackedUserUnifiedInventory& Inventory() { return *ThePackedUserData.ThePackedUserUnifiedInventory; }
    const PackedUserUnifiedInventory& Inventory() const { return *ThePackedUserData.ThePackedUserUnifiedInventory; }

    const PackedUnifiedInventoryItem& CurrencyItem(UnifiedInventoryCurrencyType currency) const;
    std::int64_t Gold() const { return CurrencyItem(UnifiedInventoryCurrencyType::Gold).Quantity; }
    std::int64_t Stars() const { return CurrencyItem(UnifiedInventoryCurrencyType::Star).Quantity; }
    /// A negative amount takes away.
    void AddGold(std::int64_t amount) { AddCurrency(UnifiedInventoryCurrencyType::Gold, amount); }
    void AddStars(std::int64_t amount) { AddCurrency(UnifiedInventoryCurrencyType::Star, amount); }
    /// Pays the price if the player has that much, and tells whether they had.
    bool TrySpendGold(std::int64_t price);

    /// By one of the Constant::InventoryItemLogID names, all of which every save has.
    std::int64_t LogValue(std::string_view id) const;
    void SetLogValue(std::string_view id, std::int64_t value);

    std::int64_t GameItemQuantity(std::string_view id) const;
    /// Returns a copy of the entry as it is afterwards.
    PackedUnifiedInventoryItem AddGameItem(std::string_view id, std::int64_t amount);

    bool OwnsBall(std::string_view id) const;
    void AddBall(std::string_view id);

    /// Also the index of the first stage that has not been cleared.
    int ClearedStageCount() const { return static_cast<int>(ThePackedUserData.ThePackedUserStageInfo.size()); }
    /// The record of a cleared stage, or null.
    PackedUserStageInfo* FindStageInfo(int stageIndex);
    /// The best stars of a stage; 0 when it has never been cleared.
    int ClearRank(int stageIndex) const;
    /// The record of the next stage to be cleared, appended with one star and a clear count of 0 unless it is there.
    PackedUserStageInfo& AddStageInfo(const StageData& stage);

    /// The records of endless mode.
    int BestScore() const;
    void SetBestScore(int score);
    int BestTurn() const;
    void SetBestTurn(int turn);

    // Preferences

    /// Setting these two also switches the sound manager.
    bool IsBGM() const;
    void SetIsBGM(bool isOn);
    bool IsSFX() const;
    void SetIsSFX(bool isOn);
    bool IsAlarm() const;
    void SetIsAlarm(bool isOn);
    /// Whether the rating prompt has been shown.
    bool IsRating() const;
    void SetIsRating(bool wasShown);
    /// Whether the menu's free gold has been taken since the last game.
    bool MainMenuFreeGold() const;
    void SetMainMenuFreeGold(bool wasTaken);
    bool DidNormalLastChanceAdsToday() const;
    void SetDidNormalLastChanceAdsToday(bool did);
    bool DidInfinityLastChanceAdsToday() const;
    void SetDidInfinityLastChanceAdsToday(bool did);

    /// The player's language. The first call ever stores the device's, or English if the game does not speak that.
    framework::SystemLanguage LastLanguage();
    /// Refreshes every localized text if the language is new. Throws std::out_of_range for one without a keyword.
    void SetLastLanguage(framework::SystemLanguage language);

    // Play

    /// Stages started in this run; endless games don't count.
    int GamePlayCount = 0;
    PlayRecordInfo LastPlayRecordInfo;
    void InitPlayRecordInfo() { LastPlayRecordInfo = {}; }

    /// Whether ad removal was bought or a subscription is running.
    bool IsRemoveAD() const;
    void OnSubscriptionUpdated(const SubscriptionReport& subscriptions);
    /// Runs `closeAction` after an interstitial if one is due, and otherwise at once.
    void CheckAdsPlay(std::function<void()> closeAction, bool isFirstStage);

    bool IsGroupB() const { return LogValue(Constant::InventoryItemLogID_ABTestingIndex) == 1; }
    /// The version with the A/B group, as in "1.2.3_A".
    std::string GetAppFullVersion() const;

    /// The xxHash32 of the text in the high half, and its double Wang hash in the low half.
    static std::int64_t GetHashLong(std::string_view text, std::int32_t seed);
    static std::int32_t GetHashInt(std::string_view text, std::int32_t seed);
    static std::uint32_t GetHashUInt(std::string_view text, std::int32_t seed);

private:
    UserData();

    void Load();
    void LoadLocalOnly();
    void Adopt(PackedUserData save);
    void Watch(NotifyingRecord& record);
    void WriteUserData();
    void WriteLocalOnlyData();
    void ReportIfSaved();
    void AddCurrency(UnifiedInventoryCurrencyType currency, std::int64_t amount);

    SaveFile _userFile;
    SaveFile _localOnlyFile;
    Event<> _whenSaved;
    /// GamePlayCount at the last interstitial; unset until the first check.
    std::optional<int> _lastAdsPlayCount;
};

}  // namespace orvalin::data
