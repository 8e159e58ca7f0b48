/*
 * Fills a bare object with the parts of a ball or of the iron bar, and ties its pictures to the
 * component or collider that the board works with.
 */
#include "board/balls/ObjectBall.hpp"
#include "board/view/Effects.hpp"
#include "board/view/Emitters.hpp"
#include "board/view/Palette.hpp"
#include "board/view/Pieces.hpp"
#include "data/constant/Board.hpp"
#include "engine/physics/Collider.hpp"

namespace orvalin::board::view {

void BuildBall(SceneObject& root) {
    root.Name = "Ball";
    ParticleSettings settings = Trail(70, 0.5f, 0.14f);
    // Switching the ball on must not start the trail; the ball holds it in `EffImpacts` instead.
    settings.PlaysWhenEnabled = false;
    ParticleSystem& trail = AddParticles(root.AddChild("ImpactTrail"), kMana, settings);
    trail.Sort = kGuideSort;

    auto& ball = root.Add<ObjectBall>();
    ball.EffImpacts = {trail};
    ball.TheRenderer = AddSprite(root.AddChild("Sprite"), "balls/bal001", kBallSort);
}

void BuildIronBar(SceneObject& root) {
    root.Name = "IronBar";
    root.Layer = Constant::LayerItemIronBlock;
    const SpriteRenderer& bar = AddSprite(root, "board/iron_bar", kBrickFlashSort);
    // Pixels become world units here, so a new picture also changes the bar's solid size.
    root.Add<Collider>(Collider::Shape::Box(bar.Picture->NativeSize() / kPixelsPerUnit));
}

}  // namespace orvalin::board::view
