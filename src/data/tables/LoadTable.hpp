#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "data/codec/DecodeError.hpp"
#include "data/constant/Save.hpp"
#include "data/tables/BallData.hpp"
#include "data/tables/BlockColorData.hpp"
#include "data/tables/DailyRewardData.hpp"
#include "data/tables/DataAssets.hpp"
#include "data/tables/ItemData.hpp"
#include "data/tables/MarketData.hpp"
#include "data/tables/RewardBundle.hpp"
#include "engine/core/Log.hpp"

/// How the data manager reads a table: whole, or not at all.
namespace orvalin::data {

/// Every screen counts stages and rows by DataIndex, which is the row's position: a row that says otherwise is named,
/// and set right.
template <class Row>
void ReindexRows(std::vector<Row>& rows, std::string_view table) {
    for (std::size_t position = 0; position < rows.size(); ++position) {
        Row& row = rows[position];
        if (std::cmp_equal(row.DataIndex, position)) continue;
        Log::Error("{}, row {} ({}): its index reads {}", table, position, row.ID, row.DataIndex);
        row.DataIndex = static_cast<int>(position);
    }
}

/// The look-ups that a table needs beside its ID dictionary. What they throw names the row.
void PrepareTable(auto& /*table*/, std::string_view /*name*/) {}

void ParseRowContents(auto& rows, std::string_view table) {
    for (auto& row : rows) {
        try {
            row.CustomDataHashtable = ParseRewardBundle(row.CustomData);
        } catch (const DecodeError& failure) {
            throw DecodeError(fmt::format("{}, row {} ({}): {}", table, row.DataIndex, row.ID, failure.what()));
        }
    }
}

inline void PrepareTable(BlockColorDataCollection& colors, std::string_view /*name*/) {
    for (const BlockColorData& color : colors.DataArray) colors.GroupDataDict[color.GroupID].push_back(color);
}

inline void PrepareTable(MarketDataCollection& market, std::string_view name) {
    ParseRowContents(market.PackageTypeArray, name);
    ParseRowContents(market.SubscriptionTypeArray, name);
}

inline void PrepareTable(DailyRewardDataCollection& days, std::string_view name) {
    ParseRowContents(days.DataArray, name);
}

/// A row that names a picture which isn't packaged is named, and shows the picture of the row `standInID` instead, or
/// none when that is empty. Throws DecodeError when the stand-in's own is missing too.
void CheckRowPictures(auto& rows, std::string_view table, std::string_view standInID) {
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

inline void PrepareTable(BallDataCollection& balls, std::string_view name) {
    if (!balls.Find(Constant::DefaultBallDataID)) {
        throw DecodeError(
            fmt::format("{}: there is no row {}, the ball of a new player", name, Constant::DefaultBallDataID));
    }
    CheckRowPictures(balls.DataArray, name, Constant::DefaultBallDataID);
}

inline void PrepareTable(ItemDataCollection& items, std::string_view name) {
    CheckRowPictures(items.DataArray, name, "");
}

bool HasRows(const auto& table) {
    if constexpr (requires { table.DataArray; }) return !table.DataArray.empty();
    if constexpr (requires { table.LocalizationDataDict; }) return !table.LocalizationDataDict.empty();
    return true;
}

/// Replaces the table only when the whole of the new one could be read. Throws DecodeError, naming the table.
template <class Collection>
void LoadTable(Collection& table, const RawDataBytesCollection& asset) {
    Collection read = ReadTable<Collection>(asset);
    if (!HasRows(read)) throw DecodeError(fmt::format("{}: the table has no rows", asset.Name));
    if constexpr (requires { read.DataArray.front().DataIndex; }) ReindexRows(read.DataArray, asset.Name);
    PrepareTable(read, asset.Name);
    table = std::move(read);
}

/// As LoadTable, for a table that the game can't do without: one that can't be read stops the start, as a missing
/// resource does.
template <class Collection>
void RequireTable(Collection& table, const RawDataBytesCollection& asset) {
    try {
        LoadTable(table, asset);
    } catch (const std::exception& failure) {
        throw FatalError(fmt::format("{}; {}", failure.what(), kReinstall));
    }
}

}  // namespace orvalin::data
