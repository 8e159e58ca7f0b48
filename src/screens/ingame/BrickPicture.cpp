/*
 * Builds the picture of one brick from its row in the block table, placed on a grid cell, with its
 * hit points written on it and its tint set if the row asks for one.
 */
#include "screens/ingame/BrickPicture.hpp"

#include "data/constant/Layout.hpp"
#include "data/tables/DataManager.hpp"
#include "data/tables/TableNames.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/Label.hpp"
#include "engine/ui/Image.hpp"
#include "screens/kit/Place.hpp"

namespace orvalin::screens {

SceneObject& AddBrickPicture(SceneObject& parent, std::string_view dataID, Vec2 cellCenter, int hitPoints,
                             int highestHitPoints) {
    const data::DataManager& tables = data::DataManager::Instance();
    const data::BlockData& kind = tables.RawBlockDataCollection.At(dataID);
    const Template* preview = data::DataManager::RawDataBlockCollection.PreviewDict[kind.PreviewPath];
    if (!preview) {
        // A broken row costs its picture, not the screen it is on: the cell stays empty.
        Log::Error("{}, row {} ({}): there is no brick picture \"{}\"", data::TableNames::kBlocks, kind.DataIndex,
                   kind.ID, kind.PreviewPath);
        constexpr float kCell = Constant::GameGridPixelSize;
        // The caller still gets a node of one cell to work with.
        return kit::AddNode(parent, kind.ID, kit::Center(cellCenter.x, cellCenter.y, kCell, kCell));
    }
    SceneObject& brick = parent.Instantiate(*preview, kind.ID);
    // Moves a brick larger than a cell so that it covers whole cells: one two cells wide and one
    // high shifts by half a cell in x and not at all in y.
    brick.SetAnchoredPosition(cellCenter + (brick.Size() - Vec2(Constant::GameGridPixelSize)) / 2.0f);
    // The number is optional: a picture without an "HPText" child simply shows none.
    if (SceneObject* number = brick.Find("HPText")) number->Get<Label>()->SetText(std::to_string(hitPoints));
    if (Image* body = brick.Get<Image>(); body && kind.IsColorize) {
        body->Tint = tables.GetNormalizedColor(0, hitPoints, highestHitPoints);
    }
    return brick;
}

}  // namespace orvalin::screens
