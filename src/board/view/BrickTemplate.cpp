#include "board/bricks/ObjectBrick.hpp"
#include "board/view/BrickTemplates.hpp"
#include "board/view/Palette.hpp"
#include "board/view/Pieces.hpp"
#include "data/constant/Board.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/render/Shading.hpp"
#include "engine/scene/Resources.hpp"

namespace orvalin::board::view {
namespace {

using SharedController = std::shared_ptr<const AnimatorController>;

/// The closed shield covers the brick; the open one has shrunk to a badge on its upper edge.
SharedController ShieldController() {
    const auto shift = [](bool closes, Ease curve) {
        constexpr float kSeconds = 0.28f;
        const auto keys = [&](float open, float closed, Ease ease) {
            return std::vector<Keyframe>{{0, closes ? open : closed}, {kSeconds, closes ? closed : open, ease}};
        };
        return AnimationClip{{"Plate", Animated::Alpha, keys(0, 1, Ease::OutQuad)},
                             {"Shield", Animated::Scale, keys(0.3f, 1, curve)},
                             {"Shield", Animated::OffsetY, keys(0.21f, 0, Ease::OutCubic)}};
    };
    static const auto controller = std::make_shared<const AnimatorController>(AnimatorController{
        {.Name = "Arriving"},
        {.Name = "On", .Triggers = {"On"}, .Clip = shift(true, Ease::OutBack)},
        {.Name = "Off", .Triggers = {"Off"}, .Clip = shift(false, Ease::OutCubic)},
    });
    return controller;
}

SharedController SwirlController() {
    static const auto controller = std::make_shared<const AnimatorController>(AnimatorController{
        {.Name = "Swirl", .Clip = {{"Token", Animated::Rotation, {{0, 0}, {3, -360}}}}, .Loops = true},
    });
    return controller;
}

ParticleSettings Twinkles() {
    return {.Picture = SpriteNamed("fx/spark"),
            .Duration = 1,
            .Rate = 2.5f,
            .Loops = true,
            .Radius{0.12f, 0.26f},
            .Lifetime{0.5f, 0.8f},
            .Size{0.14f, 0.22f},
            .EndScale{0.3f, 0.3f},
            .Spin{-60, 60},
            .FadeIn = 0.3f};
}

/// The light from above and the shade below that a body's "_sheen" picture lays over it, so that the board draws
/// both in one layer. Its gradient runs from 2 to 62 of the picture's 64 pixels, where the body is; carried on evenly
/// to the picture's edges, it needs no more stops than where it turns.
const Shading kSheen{{{0, kWhite.WithAlpha(0.24f * 35 / 33)},
                      {35 / 64.0f, kWhite.WithAlpha(0)},
                      {35 / 64.0f, kBlack.WithAlpha(0)},
                      {1, kBlack.WithAlpha(0.11f * 29 / 27)}}};

void AddBody(SceneObject& root, const BrickLook& look, ObjectBrick& brick) {
    SceneObject& body = root.AddChild("Body");
    SpriteRenderer& flash = AddSprite(root.AddChild("HitFlash"), look.Body + "_outline", kBrickFlashSort);
    flash.Object().SetActive(false);
    SpriteRenderer& shaded = AddSprite(body, look.Body, kBrickSort, look.BodyTint);
    shaded.Shaded = &kSheen;
    // A big brick resizes a third layer too. With the sheen in the body's layer, it has no picture; it hangs from the
    // body, which a big brick moves, as the sheen did.
    brick.TheRenderers = {shaded, flash, body.AddChild("Sheen").Add<SpriteRenderer>()};
}

void AddMark(SceneObject& root, const BrickLook::Mark& mark, ObjectBrick& brick) {
    SceneObject& object = root.AddChild(mark.Name).SetLocalPosition(mark.Offset / kPixelsPerUnit);
    SpriteRenderer& renderer = AddSprite(object, mark.Sprite, kBrickSort, mark.Tint);
    if (mark.Side) renderer.Size = Vec2(*mark.Side / kPixelsPerUnit);
    brick.TheRenderers.emplace_back(renderer);
}

Label& AddText(SceneObject& root, std::string name, const BrickLook::Number& place) {
    SceneObject& object = root.AddChild(std::move(name)).SetLocalPosition(place.Offset / kPixelsPerUnit);
    Label& label = AddLabel(object, place.FontSize, {place.Width / kPixelsPerUnit, 0}, kBrickTextSort);
    label.Tint = place.Tint;
    return label;
}

}  // namespace

void BuildBrick(SceneObject& root, const BrickLook& look) {
    root.Name = look.Id;
    root.Layer = Constant::LayerBrick;
    auto& brick = root.Add<ObjectBrick>();
    brick.TheCollider = root.Add<Collider>(look.Shape);

    if (look.Body.empty()) {
        brick.OverlayEffRenderer = AddSprite(root.AddChild("ArrivalFlash"), "fx/glow", kBrickFlashSort);
        brick.OverlayEffRenderer->Size = Vec2(0.9f);
        brick.OverlayEffRenderer->Mode = Blend::Additive;
    } else {
        AddBody(root, look, brick);
    }
    for (const BrickLook::Mark& mark : look.Marks) AddMark(root, mark, brick);

    if (look.HitPoints) brick.HPText = AddText(root, "HPText", *look.HitPoints);
    if (!look.Caption.empty()) {
        Label& caption = AddText(root, "Caption", {.FontSize = BrickLook::kCaptionSize, .Tint = kExtraBall});
        caption.SetText(look.Caption);
        brick.TheTexts = {caption};
    }

    switch (look.Moves) {
        case BrickLook::Motion::None: break;
        case BrickLook::Motion::Shield: brick.TheAnimator = root.Add<Animator>(ShieldController()); break;
        case BrickLook::Motion::Swirl: brick.TheAnimator = root.Add<Animator>(SwirlController()); break;
        case BrickLook::Motion::Twinkle:
            brick.TheEffDecos = {AddParticles(root.AddChild("Twinkles"), kWhite, Twinkles())};
            break;
    }
}

}  // namespace orvalin::board::view
