/*
 * Draws a brick look with canvas images and labels: body and sheen first, then the marks, the hit
 * point label and the caption. Parts are anchored by fractions of the root, so the picture can be
 * scaled by resizing the root alone.
 */
#include "board/view/BrickTemplates.hpp"
#include "board/view/Palette.hpp"
#include "data/constant/Layout.hpp"
#include "engine/render/Label.hpp"
#include "engine/scene/Resources.hpp"
#include "engine/ui/Image.hpp"

namespace orvalin::board::view {
namespace {

constexpr float kCell = Constant::GameGridPixelSize;

void AddImage(SceneObject& object, std::string_view sprite, Color tint = kWhite) {
    object.Add<Image>(SpriteNamed(sprite)).Tint = tint;
}

/// A child that keeps its share of the root when that is resized.
SceneObject& AddPart(SceneObject& root, std::string name, Vec2 offset, Vec2 size) {
    // Pixels become shares of the root. In a root 64 wide, a part 32 wide at offset 16 has its
    // middle at 0.75 and a reach of 0.25, so its anchors are 0.5 and 1.
    const Vec2 middle = Vec2(0.5f) + offset / root.Size();
    const Vec2 reach = size / root.Size() / 2.0f;
    return root.AddChild(std::move(name)).SetAnchors(middle - reach, middle + reach).SetOffsets({0, 0}, {0, 0});
}

void AddText(SceneObject& object, std::string text, float fontSize, Color tint) {
    auto& label = object.Add<Label>(std::move(text), fontSize);
    label.Tint = tint;
    label.Material = kTextShadow;
}

}  // namespace

void BuildBrickPreview(SceneObject& root, const BrickLook& look) {
    // The size must be set before any part is added, because `AddPart` divides by it.
    root.SetSize(look.Cells * kCell);
    if (!look.Body.empty()) {
        AddImage(root, look.Body, look.BodyTint);
        AddImage(root.AddChild("Sheen").Stretch(), look.Body + "_sheen");
    }
    for (const BrickLook::Mark& mark : look.Marks) {
        // A mark without a side fills one cell, even on a larger brick.
        AddImage(AddPart(root, mark.Name, mark.Offset, Vec2(mark.Side.value_or(kCell))), mark.Sprite, mark.Tint);
    }
    if (const auto& number = look.HitPoints) {
        AddText(AddPart(root, "HPText", number->Offset, {number->Width, root.Size().y}), "", number->FontSize,
                number->Tint);
    }
    if (!look.Caption.empty()) {
        AddText(root.AddChild("Caption").Stretch(), look.Caption, BrickLook::kCaptionSize, kExtraBall);
    }
}

}  // namespace orvalin::board::view
