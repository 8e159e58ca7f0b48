/*
 * Builds the title screen: one canvas with the ground, the glow, the emblem, the wordmark and the
 * loading dots, plus the privacy part built on the root. The entry component comes first because
 * it is handed the canvas's group. The animations find their targets by name, so the names in the
 * clips and on the nodes have to agree.
 */
#include "app/TitleScene.hpp"

#include "engine/ui/Canvas.hpp"
#include "screens/firstrun/UserPrivacyTitle.hpp"
#include "screens/kit/Motion.hpp"
#include "screens/kit/Pictures.hpp"
#include "screens/kit/Sortings.hpp"
#include "shell/TitleSceneEntry.hpp"

namespace orvalin::app {
namespace {

using namespace screens::kit;

/// The emblem springs up, then the wordmark rises into place.
AnimationClip Entrance() {
    // Each key is a time, a value and an optional easing. The wordmark waits until 0.15, is opaque
    // at 0.55 and reaches its place at 0.65, while the glow goes on growing until 1.6.
    return {
        {"Mark", Animated::Scale, {{0, 0.6f}, {0.5f, 1, Ease::OutBack}}},
        {"Logo", Animated::OffsetY, {{0.15f, -30}, {0.65f, 0, Ease::OutCubic}}},
        {"Logo", Animated::Alpha, {{0.15f, 0}, {0.55f, 1}}},
        {"Glow", Animated::Scale, {{0, 0.6f}, {1.6f, 1, Ease::OutCubic}}},
    };
}

/// Five dots in the bricks' colours that hop in turn.
void AddLoadingDots(SceneObject& parent) {
    constexpr std::array kColors{kTeal, kBlue, kViolet, kPink, kOrange};
    constexpr int kCount = kColors.size();
    SceneObject& row = AddNode(parent, "Dots", Center(0, -300, 0, 0));
    AnimationClip hops;
    for (int i = 0; i < kCount; ++i) {
        const std::string name = "Dot" + std::to_string(i);
        // Each dot starts 0.1 after the one before and hops for 0.4. The last starts at 0.4 and
        // lands at 0.8, and the closing key at 1 makes every track equally long, which leaves a
        // short rest before the loop repeats.
        const float start = 0.1f * static_cast<float>(i);
        AddBox(row, name, Center(Spread(i, kCount, 34), 0, 20, 20), kColors[i], Corner::Small);
        hops.push_back({name,
                        Animated::OffsetY,
                        {{start, 0}, {start + 0.2f, 18, Ease::OutQuad}, {start + 0.4f, 0, Ease::InQuad}, {1, 0}}});
    }
    AddLoop(row, std::move(hops));
}

}  // namespace

void BuildTitleScene(SceneObject& root) {
    auto& entry = root.AddChild("TitleSceneEntry").Add<shell::TitleSceneEntry>();

    SceneObject& canvas = root.AddChild("Canvas_Title");
    Canvas::AddTo(canvas, kTitleSorting);
    entry.TheCanvasGroup = canvas.Add<CanvasGroup>();
    // Fills the canvas and takes the pointer, so that presses beside the pictures land here.
    AddBox(canvas, "Ground", Fill(), kBackground, Corner::Square).TakesPointer = true;
    AddGlow(canvas, Center(0, 130, 900, 900), kViolet.WithAlpha(0.3f));
    AddImage(canvas, "Mark", "ui/title_mark", Center(0, 140, 280, 280));
    AddImage(canvas, "Logo", "ui/logo", Center(0, -90, 480, 80), kText);
    AddLoadingDots(canvas);
    // The animator sits on the canvas, the parent of the nodes that the clip names.
    canvas.Add<Animator>(AnimatorController{{.Name = "Enter", .Clip = Entrance()}});

    screens::UserPrivacyTitle::Build(root);
}

}  // namespace orvalin::app
