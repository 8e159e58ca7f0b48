// What a brick does when a ball or an effect reaches it.

#include "board/BoardScene.hpp"
#include "board/BoardSound.hpp"
#include "board/balls/ObjectBall.hpp"
#include "board/bricks/BrickBoard.hpp"
#include "board/bricks/BrickKinds.hpp"
#include "board/bricks/ObjectBrick.hpp"
#include "board/effects/PooledEffects.hpp"
#include "data/constant/Sounds.hpp"
#include "data/tables/BrickBehaviour.hpp"
#include "engine/scene/Time.hpp"

namespace orvalin::board {
namespace {

void PlayLaser(AreaShape reach, Vec2 position) {
    const BoardScene& scene = BoardScene::Instance();
    switch (reach) {
        case AreaShape::Vertical: PlayEffect(scene.ItemLaserVertPool, position); break;
        case AreaShape::Horizontal: PlayEffect(scene.ItemLaserHorzPool, position); break;
        case AreaShape::Round: PlaySqueezedEffect(scene.ItemLaserCirclePool, position); break;
        case AreaShape::Plus: PlayEffect(scene.ItemLaserPlusPool, position); break;
        case AreaShape::X: PlaySqueezedEffect(scene.ItemLaserXPool, position); break;
    }
    PlaySound(Constant::AudEffID_ItemLaser);
}

}  // namespace

// The result steers the ball: off the brick, straight on, to the warp exit, or a random way up
// from a fan. An impact ball ignores the results of the neighbours that it strikes, so those are
// only hit or fired.
ReflectType ObjectBrick::OnTriggerBall(const ObjectBall& aBall) {
    if (IsInvulnerable()) {
        PlaySound(Constant::AudEffID_BrickIron);
        return ReflectType::Reflect;
    }

    ReflectType reflectType = ReflectType::PassThrough;
    // An item on its way off the board must not be picked up a second time.
    if (IsItem() && IsDestroying) return ReflectType::PassThrough;
    using enum data::BrickItem;
    switch (data::ItemOf(TheBlockData)) {
        case None:
            PlaySound(aBall.IsImpactBallState ? Constant::AudEffID_Thunder : Constant::AudEffID_BrickHit);
            reflectType = ReflectType::Reflect;
            break;
        case WarpExit: return ReflectType::PassThrough;
        // Leaves before onTriggerCommon, so the world is not told of a warp as it is of a fired
        // item; TriggerWarp sets the marks instead.
        case WarpEntry: TriggerWarp(); return ReflectType::Warp;
        case Fan:
            PlaySound(Constant::AudEffID_BrickHit);
            DoTriggerItem();
            reflectType = ReflectType::Fan;
            break;
        // Picked up or fired by TriggerItem below.
        case VerticalLaser:
        case HorizontalLaser:
        case RoundLaser:
        case PlusLaser:
        case XLaser:
        case Thunder:
        case Rotator:
        case Coin:
        case Mana:
        case GiftBox:
        case ExtraBall1:
        case ExtraBall2:
        case ExtraBall3:
        case ExtraBall4:
        case ExtraBall5: break;
    }

    // Area damage may count again after a ball: one blast in frame 100 blocks a second, but a ball
    // in between lifts the block.
    LastDamageActionFrameCount = -1;
    onTriggerCommon(aBall.AttackPoint, false);
    return reflectType;
}

void ObjectBrick::OnDamageAction(int attackPoint) {
    if (IsInvulnerable() || LastDamageActionFrameCount == Time::FrameCount()) return;
    // Marked before the damage is dealt, so that a chain of blasts that returns to this brick in
    // the same frame finds it taken.
    LastDamageActionFrameCount = Time::FrameCount();
    onTriggerCommon(attackPoint, true);
}

void ObjectBrick::OnGameItem() {
    // Whole numbers: 7 becomes 3, and 1 would become 0 but stays 1, so halving never destroys a
    // brick.
    HealthPoint = std::max(HealthPoint / 2, 1);
    UpdateHPText();
    DoTriggerHit();
}

// Items answer to balls alone: area damage that reaches one does nothing, so it cannot make one
// item fire another.
void ObjectBrick::onTriggerCommon(int attackPoint, bool fromAction) {
    if (!IsItem()) {
        TakeDamage(attackPoint);
    } else if (!fromAction) {
        TriggerItem();
    }
}

void ObjectBrick::TakeDamage(int attackPoint) {
    // The flash starts from the colour that the brick had before the hit.
    DoTriggerHit();
    HealthPoint = std::max(HealthPoint - attackPoint, 0);
    UpdateHPText();
    UpdateColorize();
    if (HealthPoint > 0 || IsDestroying) return;
    PlaySound(Constant::AudEffID_BrickDestroy);
    Destroy(true);
}

void ObjectBrick::TriggerItem() {
    using enum data::BrickItem;
    switch (data::ItemOf(TheBlockData)) {
        case Coin:
        case Mana: return PickUpCollectible();
        case ExtraBall1:
        case ExtraBall2:
        case ExtraBall3:
        case ExtraBall4:
        case ExtraBall5: return PickUpExtraBall();
        case VerticalLaser:
        case HorizontalLaser:
        case RoundLaser:
        case PlusLaser:
        case XLaser:
            // The shape is there for these five kinds, as LaserShapeOf has a case for each; a new
            // laser needs one in both places, or value() throws.
            PlayLaser(LaserShapeOf(TheBlockData).value(), Object().Position());
            DoTriggerItem();
            break;
        case Thunder: DoTriggerItem(); break;
        // A fan and the warps show themselves as the ball meets them; the rest do nothing.
        case None:
        case Fan:
        case WarpEntry:
        case WarpExit:
        case Rotator:
        case GiftBox: break;
    }
    // Picked-up kinds have returned already, so the world hears only of the others. The mark set
    // next does not stop later balls, which fire the item again; it has the brick destroyed at its
    // next drop.
    Board().OnProcessItemTypeBrick(HorzIndex, VertIndex, TheBlockData);
    _isItemTriggered = true;
}

void ObjectBrick::TriggerWarp() {
    PlaySound(Constant::AudEffID_BrickHit);
    for (ObjectBrick* end : {this, Board().WarpExitBrickInst()}) {
        // Without an exit on the stage, the entry still pulses and is marked.
        if (!end) continue;
        end->DoTriggerItem();
        end->_isItemTriggered = true;
    }
}

}  // namespace orvalin::board
