/*
 * Builds the nodes of one stage row and stores their handles in the panels, whose methods fill
 * them later. AddStage makes each stage button with its lock, picture, number and stars, and
 * Highlight supplies the animator, whose two triggers UpdateItem sets on the stage item.
 */
#include "data/constant/Layout.hpp"
#include "data/constant/Scoring.hpp"
#include "screens/kit/Buttons.hpp"
#include "screens/kit/ControlLook.hpp"
#include "screens/kit/Motion.hpp"
#include "screens/menu/UIStageSelectCellViewItemPanel.hpp"
#include "screens/menu/UIStageSelectItemPanel.hpp"

namespace orvalin::screens {
namespace {

using namespace kit;

/// The stage to play next breathes, in a halo.
AnimatorController Highlight() {
    AnimationClip breathe = Pulse(1.05f, 1.3f, "SelectBtn");
    // The halo starts and ends at an alpha of 0.3, so the loop has no jump, and peaks at 0.65
    // halfway through its 1.3 seconds.
    breathe.push_back(
        {"Halo", Animated::Alpha, {{0, 0.3f}, {0.65f, 0.65f, Ease::InOutSine}, {1.3f, 0.3f, Ease::InOutSine}}});
    // EvenSelect has a single key for the scale and one for the halo, which put back whatever the
    // breathing has left behind.
    return {
        {.Name = "EvenSelect",
         .Triggers = {"EvenSelect"},
         .Clip = {{"SelectBtn", Animated::Scale, {{0, 1}}}, {"Halo", Animated::Alpha, {{0, 0}}}}},
        {.Name = "Select", .Triggers = {"Select"}, .Clip = std::move(breathe), .Loops = true},
    };
}

UIStageSelectItemPanel& AddStage(SceneObject& row, float x) {
    // A stage is 58 + 58 = 116 units wide and, in a band of 136, 136 - 2 * 9 = 118 high.
    constexpr float kHalfWidth = 58;
    constexpr float kGap = 9;
    SceneObject& root =
        AddNode(row, "UIStageSelectItemPanel", {{0.5f, 0}, {0.5f, 1}, {x - kHalfWidth, kGap}, {x + kHalfWidth, -kGap}});
    auto& stage = root.Add<UIStageSelectItemPanel>();

    // The names of the two children below are the ones that the clips in Highlight address, so
    // they must change together.
    SceneObject& animated = AddNode(root, "BGAnimator");
    AddImage(animated, "Halo", "ui/glow_box", Fill(-20), kGo.WithAlpha(0));
    stage.SelectBtn = AddBareButton(animated, "SelectBtn", Fill());
    stage.SelectBtn->Object().Get<ControlLook>()->GreysOut = false;
    stage.BGAnimator = animated.Add<Animator>(Highlight());

    SceneObject& face = FaceOf(*stage.SelectBtn);
    AddBox(face, "Ground", Fill(0, 0, 0, 6), Lerp(kBackground, kPanel, 0.6f), Corner::Large);
    stage.LockIconImage = AddImage(face, "LockIconImage", "icons/lock", Center(0, 3, 48, 48), kLine);
    stage.BGImage = AddImage(face, "BGImage", "menu/stage_cleared", Fill());
    stage.StageText = AddLabel(face, "StageText", {}, Fill(8, 0, 8, 0), {40});

    // Hung under BGImage, the stars disappear with it when a stage is locked.
    stage.StarsRoot = AddNode(stage.BGImage->Object(), "Stars", At({0.5f, 0.27f}, {0, 0}, {0, 0}));
    for (int i = 0; i < Constant::ScoreStarRankCount; ++i) {
        const Place place = Center(Spread(i, Constant::ScoreStarRankCount, 30), 0, 28, 28);
        AddImage(*stage.StarsRoot, "Empty", "icons/star", place, kLine);
        stage.StageRankStars[i] = AddImage(*stage.StarsRoot, "Star", "icons/star", place, kGold);
    }
    return stage;
}

}  // namespace

void UIStageSelectCellViewItemPanel::Build(SceneObject& root) {
    root.Name = "UIStageSelectCellViewItemPanel";
    root.SetSize({720, kHeight});
    auto& row = root.Add<UIStageSelectCellViewItemPanel>();

    // ShowPicture later replaces the top offset and keeps the other three.
    row.BannerBtn = AddBareButton(root, "BannerBtn", Fill(36, 0, 36, 4));
    row.bannerImage = AddImage(FaceOf(*row.BannerBtn), "bannerImage", {}, Fill());

    row.StagesRoot = AddNode(root, "Stages", TopBand(kHeight));
    for (int i = 0; i < Constant::StageSelectCellViewCount; ++i) {
        row.TheUIStageSelectItemPanels[i] =
            AddStage(*row.StagesRoot, Spread(i, Constant::StageSelectCellViewCount, 133));
    }
}

}  // namespace orvalin::screens
