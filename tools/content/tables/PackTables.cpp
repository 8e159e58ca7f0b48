/*
 * Runs the table readers over the assets and writes each result, encoded, under the name that
 * TableNames gives it. A reader that throws ends the run at that point. Tables written before it
 * stay written.
 */
#include "content/tables/PackTables.hpp"

#include "content/common/ContentFiles.hpp"
#include "content/tables/BrickTable.hpp"
#include "content/tables/ShopTables.hpp"
#include "content/tables/TextTable.hpp"
#include "data/codec/PackedEncoding.hpp"
#include "data/tables/TableNames.hpp"

namespace orvalin::content {

void PackTables(const std::filesystem::path& assets, const std::filesystem::path& resources) {
    // Generic because every reader returns a collection type of its own; Encode is chosen by that
    // type.
    const auto write = [&](const char* name, const auto& table) {
        WriteBytes(resources / name, data::PackedEncoding::Encode(table));
    };
    const std::filesystem::path tables = assets / "tables";
    // Read first and kept, since the products and daily rewards below check their contents against
    // these items.
    const data::ItemDataCollection items = ReadItems(tables / "items.toml");

    write(data::TableNames::kItems, items);
    // The brick file is read three times, once per table. ReadBricks is the one that refuses
    // unknown brick keys.
    write(data::TableNames::kBlocks, ReadBricks(tables / "bricks.toml"));
    write(data::TableNames::kBrickHelp, ReadBrickHelp(tables / "bricks.toml"));
    write(data::TableNames::kBrickLooks, ReadBrickLooks(tables / "bricks.toml"));
    write(data::TableNames::kBlockColors, ReadBrickColors(tables / "colors.toml"));
    write(data::TableNames::kBalls, ReadBalls(tables / "balls.toml"));
    write(data::TableNames::kSettings, ReadGameSettings(tables / "settings.toml"));
    write(data::TableNames::kMarket, ReadProducts(tables / "products.toml", items));
    write(data::TableNames::kDailyRewards, ReadDailyRewards(tables / "daily_rewards.toml", items));
    write(data::TableNames::kLocalization, ReadTexts(assets / "texts"));
}

}  // namespace orvalin::content
