#include "screens/ingame/BrickPicture.hpp"

#include "data/constant/Layout.hpp"
#include "data/tables/DataManager.hpp"
#include "engine/render/Label.hpp"
#include "engine/ui/Image.hpp"

namespace orvalin::screens {

SceneObject& AddBrickPicture(SceneObject& parent, std::string_view dataID, Vec2 cellCenter, int hitPoints,
                             int highestHitPoints) {
    const data::DataManager& tables = data::DataManager::Instance();
    const data::BlockData& kind = tables.RawBlockDataCollection.At(dataID);
    SceneObject& brick =
        parent.Instantiate(*data::DataManager::RawDataBlockCollection.PreviewDict[kind.PreviewPath], kind.ID);
    brick.SetAnchoredPosition(cellCenter + (brick.Size() - Vec2(Constant::GameGridPixelSize)) / 2.0f);
    if (SceneObject* number = brick.Find("HPText")) number->Get<Label>()->SetText(std::to_string(hitPoints));
    if (Image* body = brick.Get<Image>(); body && kind.IsColorize) {
        body->Tint = tables.GetNormalizedColor(0, hitPoints, highestHitPoints);
    }
    return brick;
}

}  // namespace orvalin::screens
