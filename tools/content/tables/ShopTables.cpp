/*
 * Reads the tables of balls, items, products, daily rewards and game settings. Most readers append
 * one row per TOML table and check it as they fill it. Items and products also go into an array
 * for their type, and each row records its place there. Items must be read first, because product
 * and reward contents are checked against them.
 */
#include "content/tables/ShopTables.hpp"

#include "content/common/ContentError.hpp"
#include "content/tables/TableRows.hpp"
#include "data/constant/Layout.hpp"
#include "data/constant/Save.hpp"

namespace orvalin::content {

namespace {

using data::ItemType;
using data::ShopType;

constexpr std::size_t kDailyRewardCount = 7;

/// The position that a row would take in a typed array, or -1 when it does not belong there.
int NextIndexIf(bool belongs, const auto& array) {
    return belongs ? static_cast<int>(array.size()) : -1;
}

/// The JSON text of a row's "contents".
std::string ReadBundle(const TomlTable& row, const data::ItemDataCollection& items) {
    const TomlTable contents = row.Table("contents");
    data::RewardBundle bundle;
    for (const std::string& key : contents.Keys()) {
        // "gold" is a reserved word here. It cannot clash with an item, since ReadItems insists
        // that item IDs begin with ITM.
        if (key != "gold" && !items.Find(key)) contents.Refuse(key, key + " is neither gold nor an item");
        bundle.Add(key, contents.Int(key, 1));
    }
    if (bundle.empty()) row.Refuse("contents", "the contents are empty");
    return data::ToJson(bundle);
}

// Fills everything but the ID and the indices. "gives" is read first because it decides which
// other keys the row may have: "gold" for Gold, "contents" for a Pack or a Sub, neither for NOAD.
void ReadProduct(const TomlTable& source, const data::ItemDataCollection& items, data::MarketData& product) {
    product.RewardType = static_cast<ShopType>(source.Choice("gives", data::kShopTypeNames));
    switch (product.RewardType) {
        case ShopType::Gold:
            source.AllowOnly({"id", "gives", "costs", "price", "store_id", "bonus", "gold"});
            product.RewardQuantity = source.Int("gold", 1);
            break;
        case ShopType::Pack:
        case ShopType::Sub:
            source.AllowOnly({"id", "gives", "costs", "price", "store_id", "bonus", "contents"});
            product.CustomData = ReadBundle(source, items);
            break;
        case ShopType::NOAD: source.AllowOnly({"id", "gives", "costs", "price", "store_id"}); break;
        // kShopTypeNames serves "costs" as well, so Choice also accepts names that are no reward,
        // such as a means of payment.
        default: source.Refuse("gives", "a product gives Gold, a Pack, NOAD or a Sub");
    }
    product.CostType = static_cast<ShopType>(source.Choice("costs", data::kShopTypeNames));
    // Only a Cash product reads "price" and "store_id", and the one store ID serves both
    // platforms. For an Ad both fields keep their defaults.
    if (product.CostType == ShopType::Cash) {
        product.CostQuantity = source.Float("price", 0);
        product.GoogleKey = product.IosKey = source.String("store_id");
    } else if (product.CostType != ShopType::Ad) {
        source.Refuse("costs", "a product costs Cash or an Ad");
    }
    // A NOAD product ends up with 0 here, since its list of keys above has no "bonus".
    product.BonusIntValue = source.Has("bonus") ? source.Int("bonus", 0) : 0;
}

}  // namespace

data::BallDataCollection ReadBalls(const std::filesystem::path& file) {
    data::BallDataCollection table;
    for (const TomlTable& source : LoadRows(file, "ball")) {
        source.AllowOnly({"id", "sprite", "price", "size", "size_rating", "stray"});
        data::BallData& ball = AppendRow(table, source);
        ball.SpritePath = source.String("sprite");
        ball.Price = source.Int("price", 0);
        ball.Size = source.Float("size", Constant::BallPixelSizeMin);
        // The upper limit is exclusive: a ball exactly as large as a cell is refused too.
        if (ball.Size >= Constant::GameGridPixelSize) source.Refuse("size", "a ball must be smaller than a cell");
        ball.SizeInt = source.Int("size_rating", 0);
        // The presence of the key, not its value, makes the ball reflect at random. Without it,
        // both fields keep their defaults.
        if (source.Has("stray")) {
            ball.TheBallReflectType = data::BallReflectType::Random;
            ball.ReflectValue = source.Float("stray", 0);
        }
    }
    // Can only be checked once every row has been read, as the default ball may stand anywhere in
    // the file.
    if (!table.Find(Constant::DefaultBallDataID)) throw ContentError(file, 0, "the default ball is missing");
    return table;
}

data::ItemDataCollection ReadItems(const std::filesystem::path& file) {
    data::ItemDataCollection table;
    for (const TomlTable& source : LoadRows(file, "item")) {
        source.AllowOnly({"id", "type", "sprite", "price"});
        data::ItemData& item = AppendRow(table, source);
        if (!item.ID.starts_with("ITM")) source.Refuse("id", "an item's ID begins with ITM");
        item.SpritePath = source.String("sprite");
        item.Price = source.Int("price", 1);
        item.TheItemType = static_cast<ItemType>(source.Choice("type", data::kItemTypeNames));
        // At most one of the three indices is set and the others are -1. If the third item is the
        // second of type OneTime, it has DataIndex 2 and OneTimeDataIndex 1.
        item.InventoryDataIndex = NextIndexIf(item.TheItemType == ItemType::Inventory, table.InventoryArray);
        item.OneTimeDataIndex = NextIndexIf(item.TheItemType == ItemType::OneTime, table.OneTimeArray);
        item.ADDataIndex = NextIndexIf(item.TheItemType == ItemType::AD, table.ADArray);
        // The typed arrays receive copies, so a field filled in after this point would be missing
        // from them. New fields belong above.
        if (item.InventoryDataIndex >= 0) table.InventoryArray.push_back(item);
        if (item.OneTimeDataIndex >= 0) table.OneTimeArray.push_back(item);
        if (item.ADDataIndex >= 0) table.ADArray.push_back(item);
    }
    return table;
}

data::MarketDataCollection ReadProducts(const std::filesystem::path& file, const data::ItemDataCollection& items) {
    data::MarketDataCollection table;
    for (const TomlTable& source : LoadRows(file, "product")) {
        data::MarketData& product = AppendRow(table, source);
        // Must come before the indices, which depend on the RewardType that it sets, and before
        // the copies below, which take over the finished row.
        ReadProduct(source, items, product);
        product.GoldDataIndex = NextIndexIf(product.RewardType == ShopType::Gold, table.GoldTypeArray);
        product.PackageDataIndex = NextIndexIf(product.RewardType == ShopType::Pack, table.PackageTypeArray);
        product.NoADDataIndex = NextIndexIf(product.RewardType == ShopType::NOAD, table.NoADTypeArray);
        product.SubscriptionDataIndex = NextIndexIf(product.RewardType == ShopType::Sub, table.SubscriptionTypeArray);
        if (product.GoldDataIndex >= 0) table.GoldTypeArray.push_back(product);
        if (product.PackageDataIndex >= 0) table.PackageTypeArray.push_back(product);
        if (product.NoADDataIndex >= 0) table.NoADTypeArray.push_back(product);
        if (product.SubscriptionDataIndex >= 0) table.SubscriptionTypeArray.push_back(product);
    }
    return table;
}

data::DailyRewardDataCollection ReadDailyRewards(const std::filesystem::path& file,
                                                 const data::ItemDataCollection& items) {
    data::DailyRewardDataCollection table;
    for (const TomlTable& source : LoadRows(file, "day")) {
        source.AllowOnly({"id", "contents"});
        // The days follow the order of the file, as AppendRow numbers them from 0.
        AppendRow(table, source).CustomData = ReadBundle(source, items);
    }
    if (table.DataArray.size() != kDailyRewardCount) throw ContentError(file, 0, "the cycle has seven days");
    return table;
}

data::GameSettingDataCollection ReadGameSettings(const std::filesystem::path& file) {
    // The settings are plain keys at the top of the file, not a list of rows, so LoadRows does not
    // fit.
    const TomlTable source = TomlTable::Load(file);
    source.AllowOnly({"min_shooting_angle", "star_reward_stars", "star_reward_gold"});
    // Designated initialisers must keep the order in which the struct declares its fields.
    return {{
        .GameShooting_AngleMin = source.Float("min_shooting_angle", 0),
        .MainReward_StarRequireCount = source.Int("star_reward_stars", 1),
        .MainReward_StarRewardGoldQuantity = source.Int("star_reward_gold", 1),
    }};
}

}  // namespace orvalin::content
