/*
 * Registers a board template and a preview template for each brick look, and assembles the board's
 * scene by passing one `BoardScene` through the section builders in turn.
 */
#include "board/view/BoardView.hpp"

#include "board/view/BrickTemplates.hpp"
#include "board/view/Effects.hpp"
#include "board/view/Palette.hpp"
#include "board/view/Sections.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Resources.hpp"

namespace orvalin::board {

void RegisterTemplates() {
    Resources& resources = Resources::Instance();
    for (const view::BrickLook& look : view::BrickLooks()) {
        // Both templates keep a reference to `look`, not a copy. That holds because `BrickLooks()`
        // returns a static vector, whose elements stay in place after the loop ends.
        resources.AddTemplate("Bricks/" + look.Id, [&look](SceneObject& root) { view::BuildBrick(root, look); });
        resources.AddTemplate("BrickPreviews/" + look.Id,
                              [&look](SceneObject& root) { view::BuildBrickPreview(root, look); });
    }
}

void BuildBoardScene(SceneObject& parent, BoardScene& scene) {
    scene.TheCamera = parent.AddChild("Main Camera").Add<Camera>();
    scene.TheCamera->Background = view::kNight;
    scene.BricksStartPoint = view::kFirstCell;
    scene.BallStartPoint = view::kBallStart;
    scene.TriggerColor = kWhite;
    // This stores the function that builds a bar; no bar is created here.
    scene.ItemIronBrickPref = view::BuildIronBar;

    view::BuildField(parent, scene);
    scene.BricksTransform = parent.AddChild("Bricks");
    scene.BallTransform = parent.AddChild("Balls");
    view::BuildLauncher(parent, scene);
    view::BuildCoinCounter(parent, scene);
    view::BuildFirstStageHint(parent, scene);
    view::BuildPools(parent, scene);
}

}  // namespace orvalin::board
