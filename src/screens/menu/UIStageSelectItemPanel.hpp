#pragma once

#include <array>

#include "data/constant/Scoring.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/render/Label.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "framework/windows/UIPanel.hpp"

namespace orvalin::screens {

/// The button of one stage: locked, next to play, or cleared with its stars.
class UIStageSelectItemPanel final : public framework::UIPanel {
public:
    Handle<Button> SelectBtn;
    Handle<Animator> BGAnimator;
    Handle<Image> BGImage;
    Handle<Label> StageText;
    /// The empty stars, which `StageRankStars` cover.
    Handle<SceneObject> StarsRoot;
    std::array<Handle<Image>, Constant::ScoreStarRankCount> StageRankStars;
    Handle<Image> LockIconImage;

    int stageDataIndex = 0;

    void OnCreate() override;
    using UIPanel::Open;
    void Open(int dataIndex, int cellIndex);
    void UpdateItem();
    void OnClickSelectButton();
};

}  // namespace orvalin::screens
