#pragma once

#include <array>
#include <functional>
#include <map>
#include <string_view>

#include "data/tables/BallData.hpp"
#include "data/tables/BlockColorData.hpp"
#include "data/tables/BlockData.hpp"
#include "data/tables/DailyRewardData.hpp"
#include "data/tables/DataAssets.hpp"
#include "data/tables/GameSettingData.hpp"
#include "data/tables/InfinityStageData.hpp"
#include "data/tables/ItemData.hpp"
#include "data/tables/LocalizationData.hpp"
#include "data/tables/LocalizationFonts.hpp"
#include "data/tables/MarketData.hpp"
#include "data/tables/StageData.hpp"
#include "data/tables/TableNames.hpp"
#include "engine/core/Color.hpp"

namespace orvalin {
class Routine;
}

namespace orvalin::data {

struct EditorDataProtocol;
struct ResponseData;

/// The static tables, decoded once and then only read, and the fonts of the languages.
class DataManager {
public:
    /// The first call loads every table and starts the font loads. A table that the game can't do without and that
    /// can't be read throws FatalError; any other is logged, and left empty.
    static DataManager& Instance();
    static void Initialize() { Instance(); }
    static bool IsInstanceNull();
    /// True as soon as there is an instance: nothing waits for the fonts.
    static bool IsAsyncLoadCompleted() { return !IsInstanceNull(); }

    /// The seven font resources, which the application registers under these names.
    static const std::array<BuildLocalizationFontInfo, 7> TheBuildLocalizationFontInfo;

    BlockDataCollection RawBlockDataCollection;
    BlockColorDataCollection RawBlockColorDataCollection;
    BallDataCollection RawBallDataCollection;
    /// The stages of the player's A/B group. It is replaced whenever a save is loaded, so keep copies of its rows.
    StageDataCollection RawStageDataCollection;
    InfinityStageDataCollection RawInfinityStageDataCollection;
    GameSettingDataCollection RawGameSettingDataCollection;
    MarketDataCollection RawMarketDataCollection;
    ItemDataCollection RawItemDataCollection;
    LocalizationDataCollection RawLocalizationDataCollection;
    DailyRewardDataCollection RawDailyRewardDataCollection;

    static constexpr RawBlockDataBytesCollection RawDataBlockCollection{{TableNames::kBlocks}};
    static constexpr RawDataBytesCollection RawDataBlockColorCollection{TableNames::kBlockColors};
    static constexpr RawBallDataBytesCollection RawDataBallCollection{{TableNames::kBalls}};
    static constexpr std::array<RawDataBytesCollection, 2> RawDataStageCollection{
        {{TableNames::kStages[0]}, {TableNames::kStages[1]}}};
    static constexpr RawDataBytesCollection RawDataInfinityStageCollection{TableNames::kInfinityStages};
    static constexpr RawDataBytesCollection RawDataGameSettingCollection{TableNames::kSettings};
    static constexpr RawDataBytesCollection RawDataMarketCollection{TableNames::kMarket};
    static constexpr RawItemDataBytesCollection RawDataItemCollection{{TableNames::kItems}};
    static constexpr RawDataBytesCollection RawDataLocalizationCollection{TableNames::kLocalization};
    static constexpr RawDataBytesCollection RawDataDailyRewardCollection{TableNames::kDailyRewards};

    std::map<framework::SystemLanguage, LanguageFontMaterials> LanguageFontMaterialsDict;
    /// The first language that each font was loaded for.
    std::map<const Font*, framework::SystemLanguage> TMFontLanguagesDict;

    /// Switches to the stages of group 0 (A) or 1 (B). Throws for any other, and keeps the present table.
    void OnChangeABTestingStageInfo(int index);
    /// The group whose stages RawStageDataCollection holds.
    int StageGroup() const { return _stageGroup; }

    /// The tint of a brick with `curValue` of `maxValue` hit points: a level for each fifth. Throws std::out_of_range
    /// for an unknown group.
    Color GetNormalizedColor(int groupIdx, int curValue, int maxValue) const;

    // Each of these throws std::out_of_range for an unknown ID.
    const Sprite* BallSprite(std::string_view ballID) const;
    const Sprite* ItemSprite(std::string_view itemID) const;
    /// What a pack or a subscription holds; nothing for any other product.
    const RewardBundle& ProductContents(std::string_view productID) const;

    /// Posts the record to the stage editor. `onComplete` gets null after a network error or an error status, and a
    /// reply with `error` set for a text that can't be read.
    static Routine etorRequest(std::string rest, EditorDataProtocol jsonObject,
                               std::function<void(const ResponseData*)> onComplete);

private:
    DataManager() = default;

    static void OnUserDataLoaded();
    void InitDatas();
    void InitFonts();

    int _stageGroup = 0;
};

}  // namespace orvalin::data
