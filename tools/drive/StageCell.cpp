/*
 * Walks the scene's stage cells and gives the screen position of the open one for a stage.
 */
#include "drive/StageCell.hpp"

#include "engine/render/Camera.hpp"
#include "engine/scene/Scenes.hpp"
#include "screens/menu/UIStageSelectItemPanel.hpp"

namespace orvalin::drive {

std::optional<Vec2> StageCellCenter(int stage) {
    std::optional<Vec2> center;
    Scenes::Instance().Root().ForEach<screens::UIStageSelectItemPanel>(
        [&](const screens::UIStageSelectItemPanel& item) {
            const bool isOpen = item.IsLive() && item.SelectBtn->Interactable;
            // Stage 5 is index 4. Should several open cells match, the last one visited counts.
            if (isOpen && item.stageDataIndex == stage - 1) center = WorldToScreen(item.Object().Position());
        });
    return center;
}

}  // namespace orvalin::drive
