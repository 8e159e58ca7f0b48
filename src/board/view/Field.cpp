#include "board/view/Palette.hpp"
#include "board/view/Pieces.hpp"
#include "board/view/Sections.hpp"
#include "board/view/SkinTint.hpp"
#include "data/constant/Board.hpp"
#include "data/constant/Layout.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/physics/Collider.hpp"

namespace orvalin::board::view {
namespace {

constexpr float kCell = Constant::GameGridSize;
constexpr float kBoundThickness = 2;

void AddBound(SceneObject& parent, std::string name, int layer, Vec2 outward) {
    // Each runs past both of its corners, so that the four leave no crack.
    const Vec2 across = outward * outward;
    const Vec2 size = across * kBoundThickness + (1.0f - across) * (kField.Size() + 2 * kBoundThickness);
    SceneObject& bound = parent.AddChild(std::move(name));
    bound.Layer = layer;
    bound.SetLocalPosition(kField.Center() + outward * (kField.Size() + kBoundThickness) / 2.0f);
    bound.Add<Collider>(Collider::Shape::Box(size));
}

/// A dot wherever four cells meet.
void AddDotGrid(SceneObject& grid) {
    for (int row = 1; row < Constant::GameGridScreenYCount; ++row) {
        const float y = kField.Min.y + row * kCell;
        LineRenderer& dots = AddLine(grid.AddChild("Row"), "fx/dot", 0.04f, kFieldSort);
        dots.Points = {{kField.Min.x + kCell, y}, {kField.Max.x - kCell / 2, y}};
        dots.DotSpacing = kCell;
        SkinTint::AddTo(dots, kWhite.WithAlpha(0.13f), kDayText.WithAlpha(0.22f));
    }
}

/// The lowest rows throb red while a brick is one turn from ending the game.
SceneObject& AddWarning(SceneObject& parent) {
    constexpr float kGlowHeight = 2.5f * kCell;
    SceneObject& warning = parent.AddChild("Warning");
    warning.SetActive(false);
    SceneObject& glow = warning.AddChild("Glow").SetLocalPosition({0, kField.Min.y + kGlowHeight / 2});
    AddSprite(glow, "board/fade_up", kFieldSort, kDanger).Size = Vec2(kField.Size().x, kGlowHeight);
    const auto throb = [](float low, float high) {
        return std::vector<Keyframe>{{0, low}, {0.5f, high, Ease::InOutSine}, {1, low, Ease::InOutSine}};
    };
    AnimationClip clip{{"Glow", Animated::Alpha, throb(0.25f, 0.65f)}};
    for (const auto& [name, x] : {std::pair{"LeftSign", kFirstCell.x}, std::pair{"RightSign", -kFirstCell.x}}) {
        AddSprite(warning.AddChild(name).SetLocalPosition({x, kFirstCell.y}), "board/warning", kFieldSort);
        clip.push_back({name, Animated::Scale, throb(0.7f, 0.85f)});
    }
    warning.Add<Animator>(AnimatorController{{.Name = "Throb", .Clip = std::move(clip), .Loops = true}});
    return warning;
}

}  // namespace

void BuildField(SceneObject& parent, BoardScene& scene) {
    // Under a tall banner the menu squeezes "GameRoot". The cells close up toward row 0, so that is its pivot.
    const Vec2 pivot{0, kFirstCell.y};
    SceneObject& field = parent.AddChild("GameRoot").SetLocalPosition(pivot).AddChild("Environment");
    field.SetLocalPosition(-pivot);
    scene.GameEnvironmentTransform = field;

    SceneObject& backdrop = field.AddChild("Background").SetLocalPosition(kField.Center());
    SpriteRenderer& background = AddSprite(backdrop, "ui/round_8", kFieldSort);
    background.Size = kField.Size();
    // Nothing lies under it but the camera's clear, so it needn't be blended.
    SkinTint::AddOverBackgroundTo(background, kBlack.WithAlpha(0.2f), kWhite.WithAlpha(0.4f));
    scene.GameStretchBGSprRender = background;
    AddDotGrid(field.AddChild("Grid"));
    scene.WarningRootTrans = AddWarning(field);

    AddBound(field, "LeftWall", Constant::LayerSideUpBound, {-1, 0});
    AddBound(field, "RightWall", Constant::LayerSideUpBound, {1, 0});
    AddBound(field, "Top", Constant::LayerSideUpBound, {0, 1});
    // The ball line is never squeezed.
    AddBound(parent, "ReturnBound", Constant::LayerReturnBound, {0, -1});
}

}  // namespace orvalin::board::view
