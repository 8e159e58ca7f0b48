#include "board/view/Effects.hpp"
#include "board/view/Palette.hpp"
#include "board/view/Pieces.hpp"
#include "board/view/SkinTint.hpp"
#include "engine/anim/Animator.hpp"
#include "framework/components/AutoAnimatorDestroyer.hpp"
#include "framework/components/ScoreTextInst.hpp"

namespace orvalin::board::view {
namespace {

/// A number that pops up, rises and fades. It goes back to its pool when the animator leaves `state`.
Label& BuildFloatingText(SceneObject& root, std::string state, float fontSize, float seconds) {
    Label& label = AddLabel(root.AddChild("Text"), fontSize, {0, 0}, kFloatingTextSort);
    // It has to be read over flames and bricks.
    label.Material.ShadowColor.a = 0.75f;
    root.Add<Animator>(AnimatorController{
        {.Name = std::move(state),
         .Clip = {{"Text", Animated::Scale, {{0, 0.4f}, {0.2f, 1, Ease::OutBack}}},
                  {"Text", Animated::OffsetY, {{0, 0}, {seconds, 0.45f, Ease::OutCubic}}},
                  {"Text", Animated::Alpha, {{seconds * 0.6f, 1}, {seconds, 0}}}},
         .Next = "Done"},
        {.Name = "Done"},
    });
    root.Add<framework::AutoAnimatorDestroyer>();
    root.Add<framework::ScoreTextInst>();
    return label;
}

}  // namespace

void BuildScoreText(SceneObject& root) {
    // Gold, so that a score is not taken for the hit points of a brick.
    SkinTint::AddTo(BuildFloatingText(root, "ScoreTextInst_Open", 24, 0.7f), kGold, Color::Hex(0xB5680A));
}

void BuildExtraBallText(SceneObject& root) {
    SkinTint::AddTo(BuildFloatingText(root, "ExtraBallTextInst_Open", 36, 0.9f), kExtraBall, Color::Hex(0x178A4B));
}

}  // namespace orvalin::board::view
