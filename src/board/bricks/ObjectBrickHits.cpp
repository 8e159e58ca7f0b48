// What a brick does when a ball or an effect reaches it.

#include "board/BoardScene.hpp"
#include "board/BoardSound.hpp"
#include "board/balls/ObjectBall.hpp"
#include "board/bricks/BrickKinds.hpp"
#include "board/bricks/ObjectBrick.hpp"
#include "board/effects/PooledEffects.hpp"
#include "board/world/OVWorld.hpp"
#include "data/constant/BrickKinds.hpp"
#include "data/constant/Sounds.hpp"
#include "engine/scene/Time.hpp"

namespace orvalin::board {
namespace {

/// Tells whether the item is a laser.
bool PlayLaser(int itemType, Vec2 position) {
    const BoardScene& scene = BoardScene::Instance();
    switch (itemType) {
        case Constant::BrickItemTypeVLaser: PlayEffect(scene.ItemLaserVertPool, position); break;
        case Constant::BrickItemTypeHLaser: PlayEffect(scene.ItemLaserHorzPool, position); break;
        case Constant::BrickItemTypeCLaser: PlaySqueezedEffect(scene.ItemLaserCirclePool, position); break;
        case Constant::BrickItemTypePLaser: PlayEffect(scene.ItemLaserPlusPool, position); break;
        case Constant::BrickItemTypeXLaser: PlaySqueezedEffect(scene.ItemLaserXPool, position); break;
        default: return false;
    }
    PlaySound(Constant::AudEffID_ItemLaser);
    return true;
}

}  // namespace

ReflectType ObjectBrick::OnTriggerBall(const ObjectBall& aBall) {
    if (IsInvulnerable()) {
        PlaySound(Constant::AudEffID_BrickIron);
        return ReflectType::Reflect;
    }

    ReflectType reflectType = ReflectType::PassThrough;
    if (!IsItem()) {
        PlaySound(aBall.IsImpactBallState ? Constant::AudEffID_Thunder : Constant::AudEffID_BrickHit);
        reflectType = ReflectType::Reflect;
    } else if (IsDestroying || TheBlockData.ItemTypeInt == Constant::BrickItemTypeWarpExit) {
        return ReflectType::PassThrough;
    } else if (TheBlockData.ItemTypeInt == Constant::BrickItemTypeWarpEnter) {
        TriggerWarp();
        return ReflectType::Warp;
    } else if (TheBlockData.ItemTypeInt == Constant::BrickItemTypeFan) {
        PlaySound(Constant::AudEffID_BrickHit);
        DoTriggerItem();
        reflectType = ReflectType::Fan;
    }

    LastDamageActionFrameCount = -1;
    onTriggerCommon(aBall.AttackPoint, false);
    return reflectType;
}

void ObjectBrick::OnDamageAction(int attackPoint) {
    if (IsInvulnerable() || LastDamageActionFrameCount == Time::FrameCount()) return;
    LastDamageActionFrameCount = Time::FrameCount();
    onTriggerCommon(attackPoint, true);
}

void ObjectBrick::OnGameItem() {
    HealthPoint = std::max(HealthPoint / 2, 1);
    UpdateHPText();
    DoTriggerHit();
}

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
    const int item = TheBlockData.ItemTypeInt;
    if (item == Constant::BrickItemTypeCoin || item == Constant::BrickItemTypeMana) return PickUpCollectible();
    if (ExtraBallsOf(TheBlockData) > 0) return PickUpExtraBall();

    if (PlayLaser(item, Object().Position()) || item == Constant::BrickItemTypeThunder) DoTriggerItem();
    World().OnProcessItemTypeBrick(HorzIndex, VertIndex, TheBlockData);
    _isItemTriggered = true;
}

void ObjectBrick::TriggerWarp() {
    PlaySound(Constant::AudEffID_BrickHit);
    for (ObjectBrick* end : {this, World().TheBTStageAppearanceParam.WarpExitBrickInst.Get()}) {
        if (!end) continue;
        end->DoTriggerItem();
        end->_isItemTriggered = true;
    }
}

}  // namespace orvalin::board
