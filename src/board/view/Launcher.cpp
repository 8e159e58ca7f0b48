/*
 * Builds the launcher: the first ball with its glow, count and aura, the pointer area that steers
 * the aim, and the guide lines. BuildLauncher makes the objects and hands the parts that change
 * during play to the scene, to the drag controller, or to both. The controller has to be added
 * before the lines, since they are stored in its fields. Guides, contact marker, hint and aura all
 * start hidden or silent. Once a guide or marker is shown, the small components here keep its dots
 * running and its ring in step.
 */
#include <cmath>

#include "board/aiming/BallDragController.hpp"
#include "board/view/Emitters.hpp"
#include "board/view/Palette.hpp"
#include "board/view/Pieces.hpp"
#include "board/view/Sections.hpp"
#include "board/view/SkinTint.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/scene/Resources.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"

namespace orvalin::board::view {
namespace {

// Both the line and RunningDots use this spacing; the dots run without a visible jump only while
// the two agree.
constexpr float kDotSpacing = 0.22f;
constexpr float kDotSpeed = 0.5f;

/// Makes the dots of a guide line run the way the balls will.
class RunningDots : public Component {
public:
    explicit RunningDots(LineRenderer& line) : _line(line) {}

private:
    void Update(float delta) override {
        // Wrapping at one spacing moves the pattern by a whole dot, which cannot be seen, and
        // keeps the offset small however long the line lives. At 0.21 a step of 0.04 seconds gives
        // 0.23, which wraps to 0.01.
        _line->DotOffset = std::fmod(_line->DotOffset + kDotSpeed * delta, kDotSpacing);
    }

    Handle<LineRenderer> _line;
};

/// Rings the marker ball while the aim shows it. The ring is the ball's own size: at a wall the ball touches the
/// board's edge, and anything wider would hang over it.
class MarkerRing : public Component {
public:
    MarkerRing(SpriteRenderer& marker, SpriteRenderer& ring) : _marker(marker), _ring(ring) {}

private:
    void LateUpdate(float /*delta*/) override {
        // Aiming switches the marker's renderer and not its object, so the ring on the child
        // object has to copy that state.
        _ring->SetEnabled(_marker->IsEnabled());
        // The picture's size in pixels becomes world units here. It is read every frame, so a
        // change of ball skin carries over; without a picture the ring keeps its last size.
        if (_marker->Picture) _ring->Size = _marker->Picture->NativeSize() / kPixelsPerUnit;
    }

    Handle<SpriteRenderer> _marker;
    Handle<SpriteRenderer> _ring;
};

// `alpha` goes into both skin tints, while `endAlpha` is set on the line itself and survives a
// change of skin.
LineRenderer& AddGuideLine(SceneObject& object, float alpha, float endAlpha) {
    LineRenderer& line = AddLine(object, "fx/dot", 0.085f, kGuideSort);
    line.DotSpacing = kDotSpacing;
    line.EndAlpha = endAlpha;
    SkinTint::AddTo(line, kText.WithAlpha(alpha), kDayText.WithAlpha(alpha));
    object.Add<RunningDots>(line);
    return line;
}

SpriteRenderer& AddContactMarker(SceneObject& object) {
    SpriteRenderer& marker = AddSprite(object, "balls/bal001", kGuideSort);
    SpriteRenderer& ring = AddSprite(object.AddChild("Ring"), "board/aim_ring", kGuideSort);
    SkinTint::AddTo(ring, kText.WithAlpha(0.7f), kDayText.WithAlpha(0.7f));
    object.Add<MarkerRing>(marker, ring);
    // Only the renderer is off. The object stays active, so that MarkerRing goes on running and
    // can show the ring along with the marker.
    marker.SetEnabled(false);
    return marker;
}

void AddBallCount(SceneObject& launcher, BoardScene& scene) {
    // The HUD swaps the label's pivot, to keep it on the board's side of the ball.
    SceneObject& count = launcher.AddChild("BallCount").SetLocalPosition({0, 0.06f}).SetPivot({0, 0.5f});
    Label& label = AddLabel(count, 24, {1, 0}, kMarkerTextSort);
    // Takes away the shadow that AddLabel gives to its labels.
    label.Material = {};
    SkinTint::AddTo(label, kText, kDayText);
    scene.FirstBallOriginTMText = label;
    // The empty path aims the clip at the count object itself. Pop swells it to 1.45 and ends at
    // scale 1, which matters because Idle has no clip that would set the scale back.
    scene.BallOverlayCountTextAnim = count.Add<Animator>(AnimatorController{
        {.Name = "Idle"},
        {.Name = "Pop",
         .Triggers = {"Pop"},
         .Clip = {{"", Animated::Scale, {{0, 1}, {0.08f, 1.45f, Ease::OutQuad}, {0.3f, 1, Ease::InOutQuad}}}}},
    });
}

/// The first ball crackles while the next volley is one of impact balls.
void AddImpactAura(SceneObject& launcher, BoardScene& scene) {
    // At 2.5 rings a second, each living 0.7 seconds, one or two are in sight at a time.
    const ParticleSettings rings{.Picture = SpriteNamed("fx/ring"),
                                 .Duration = 1,
                                 .Rate = 2.5f,
                                 .Loops = true,
                                 .Lifetime{0.7f},
                                 .Size{1},
                                 .StartScale{0.2f, 0.2f},
                                 .ScaleCurve = Ease::OutQuad,
                                 .FadeOut = 0.8f};
    // 16 bolts a second that live 0.3 to 0.5 seconds keep about 5 to 8 in sight.
    const ParticleSettings bolts{.Picture = SpriteNamed("fx/bolt"),
                                 .Duration = 1,
                                 .Rate = 16,
                                 .Loops = true,
                                 .Radius{0.12f, 0.2f},
                                 .Direction{15, 165},
                                 .Speed{0.7f, 1.5f},
                                 .Lifetime{0.3f, 0.5f},
                                 .Size{0.2f, 0.32f},
                                 .Rotation{-30, 30},
                                 .FadeOut = 0.5f};
    // The three emitters sit on children of the same name, so they are to be reached through the
    // scene's list and not by name.
    for (const ParticleSettings& settings : {Trail(14, 1.1f, 0.5f), rings, bolts}) {
        ParticleSystem& aura = AddParticles(launcher.AddChild("ImpactAura"), kMana, settings);
        aura.IsEmitting = false;
        scene.EffUseImpactBall.emplace_back(aura);
    }
}

/// It lies behind every other canvas, and leaves out the strip of the HUD's lower controls.
SceneObject& AddTouchArea(SceneObject& parent) {
    SceneObject& canvas = parent.AddChild("Canvas_Board");
    Canvas::AddTo(canvas, kFieldSort);
    SceneObject& area = canvas.AddChild("TouchArea");
    area.SetAnchors({0, 0.5f}, {1, 0.5f});
    // The anchors stretch the area over the canvas width at mid-height, so the offsets alone set
    // its lower and upper edge, turned from world units into canvas pixels.
    area.SetOffsets({0, kField.Min.y * kPixelsPerUnit}, {0, kField.Max.y * kPixelsPerUnit});
    area.Add<Image>().TakesPointer = true;
    return area;
}

}  // namespace

void BuildLauncher(SceneObject& parent, BoardScene& scene) {
    SceneObject& launcher = parent.AddChild("FirstBall").SetLocalPosition(kBallStart);
    scene.FirstBallIndicTrans = launcher;
    SpriteRenderer& glow = AddSprite(launcher.AddChild("Glow"), "fx/glow", kGuideSort, kWhite.WithAlpha(0.3f));
    glow.Size = Vec2(0.7f);
    scene.FirstBallOriginRenderer = AddSprite(launcher.AddChild("Ball"), "balls/bal001", kMarkerSort);
    AddBallCount(launcher, scene);
    AddImpactAura(launcher, scene);

    auto& aim = AddTouchArea(parent).Add<BallDragController>();
    scene.TheBallDragController = aim;
    // The order counts: the line from the ball comes first, the fainter one after the bounce
    // second.
    aim.TheLineRenderers = {AddGuideLine(launcher.AddChild("Guide"), 1, 0.85f),
                            AddGuideLine(launcher.AddChild("ReflectedGuide"), 0.75f, 0.1f)};
    for (const auto& line : aim.TheLineRenderers) line->SetEnabled(false);
    // The scene and the controller share this one marker. It hangs below `parent` and not below
    // the launcher, so moving the launcher does not drag it along.
    aim.RelfectBallSprRenderer = scene.ReflectBallRenderer = AddContactMarker(parent.AddChild("ReflectBall"));

    SceneObject& hint = launcher.AddChild("IntroHelpLine");
    hint.SetActive(false);
    // Here the object is inactive and the line itself stays enabled, so activating the object is
    // enough to show it.
    aim.IntroHelpLineRenderer = AddGuideLine(hint, 1, 0.15f);
    aim.IntroHelpLineRenderer->Points = {{0, 0}, {0, 4.3f}};
}

}  // namespace orvalin::board::view
