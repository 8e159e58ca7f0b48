/*
 * Converts a Map into the records that the game's data uses: the map itself with its bricks, and
 * its row in the stage table or the endless table. NameOf gives both the ID and the map path, and
 * PackMaps names the resource file with it too, so that the three agree.
 */
#include "content/maps/MapRecords.hpp"

#include "content/common/ContentError.hpp"

namespace orvalin::content {

std::string NameOf(const Map& map) {
    // The file name without folder and extension: "maps/abc.txt" gives "abc". Files of the same
    // name in different folders therefore share an ID.
    return std::filesystem::path(map.File).stem();
}

data::StageMapData ToMapData(const Map& map, const data::BlockDataCollection& bricks) {
    data::StageMapData record{.StageID = NameOf(map), .TheBlockDatas = {kColumns, map.Height()}};
    map.ForEachCell([&](const Cell& cell, int column, int row) {
        // Skipped cells keep the grid's default record. A big brick is thus recorded once, in its
        // bottom-left cell.
        if (!IsPlaced(cell.What)) return;
        const std::string id = IdOf(cell.What);
        // Looks in the collection that the caller passes, which is separate from the one behind
        // Legend().
        if (!bricks.DataDict.contains(id)) throw ContentError(map.File, map.Rows[row].Line, "unknown brick " + id);
        record.TheBlockDatas(column, row) = data::StageMapBlockData{.DataID = id,
                                                                    .DataObjectIndex = map.ObjectIndexAt(column, row),
                                                                    .HorzIndex = column,
                                                                    .VertIndex = row,
                                                                    .HealthPoint = cell.HitPoints,
                                                                    .BigAnchor = IsBig(cell.What)};
    });
    return record;
}

data::StageData ToStageRow(const Map& map, int index) {
    // The index counts from 0 and the text from 1, so index 4 is shown as "5".
    return {.DataIndex = index,
            .ID = NameOf(map),
            .Text = std::to_string(index + 1),
            .BallCount = map.Balls.First,
            .MapFilePath = NameOf(map),
            .Star2Score = map.Stars.First,
            .Star3Score = map.Stars.Second,
            .NeedCollectCoinBlock = map.Coin};
}

data::InfinityStageData ToEndlessRow(const Map& map, int index) {
    return {.DataIndex = index,
            .ID = NameOf(map),
            .TurnMin = map.Turns.First,
            .TurnMax = map.Turns.Second,
            .MapFilePath = NameOf(map)};
}

}  // namespace orvalin::content
