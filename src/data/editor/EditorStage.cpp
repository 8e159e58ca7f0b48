/*
 * Converts the editor's flat list of cells into a map of columns and rows, and a stage ID into a
 * zero-based index. Both conversions throw on input they cannot place.
 */
#include "data/editor/EditorStage.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "data/constant/Layout.hpp"
#include "engine/core/ParseNumber.hpp"

namespace orvalin::data::EditorStage {

StageMapData ToMap(const EditorDataProtocol& stage, const BlockDataCollection& blocks) {
    constexpr int kColumns = Constant::GameGridXCount;
    const std::vector<GridItemData>& cells = stage.TheStageInfoData.TheGridItemDataCollection.TheGridItemDatas;
    const int count = static_cast<int>(cells.size());
    // Zero is a multiple of 11 too, so an empty list needs its own test.
    if (count == 0 || count % kColumns != 0) {
        throw std::runtime_error(fmt::format("The editor's {} cells are not whole rows of {}", count, kColumns));
    }

    StageMapData map{stage.TheStageInfoData.DataID, stage.ColorGroupIndex, {kColumns, count / kColumns}};
    for (int index = 0; index < count; ++index) {
        const GridItemData& cell = cells[index];
        const BlockData* block = blocks.Find(cell.DataID);
        // The editor names a big brick in every cell that it covers.
        if (!block || (block->IsBig() && cell.BigAnchor == 0)) continue;

        // Cells run along a row before moving up: index 25 is column 3 of row 2.
        const int column = index % kColumns;
        const int row = index / kColumns;
        // The cell's own DataObjectIndex is ignored in favour of its position in the list. An item
        // gets 1 health whatever the editor sent.
        map.TheBlockDatas(column, row) = {.DataID = cell.DataID,
                                          .DataObjectIndex = index,
                                          .HorzIndex = column,
                                          .VertIndex = row,
                                          .HealthPoint = block->IsItem() ? 1 : cell.HealthPoint,
                                          .BigAnchor = cell.BigAnchor != 0};
    }
    return map;
}

int IndexOf(std::string_view stageID) {
    std::string digits(stageID);
    // Digits are joined from anywhere in the ID, so "stage0012" leaves "0012", which gives index
    // 11.
    std::erase_if(digits, [](char letter) { return letter < '0' || letter > '9'; });
    // An ID without digits counts as stage 1, while an explicit 0 is rejected below.
    const std::optional<int> number = digits.empty() ? 1 : ParseNumber<int>(digits);
    if (!number || *number < 1) throw std::runtime_error(fmt::format("'{}' names no stage", stageID));
    return *number - 1;
}

}  // namespace orvalin::data::EditorStage
