/*
 * Carries a brick from its layout to its destruction. Init copies the data and the cell, sets up
 * the look from them and starts the fall into place; Update then runs the step that belongs to
 * TheState until the brick is at rest. The shield queries weigh the row of origin against the turn
 * count to tell whether a hit can hurt. IsDestroying is the shared guard: Destroy passes it once,
 * tells the world, plays the effects and removes the object.
 */
#include "board/bricks/ObjectBrick.hpp"

#include "board/BoardMessages.hpp"
#include "board/BoardMotion.hpp"
#include "board/BoardScene.hpp"
#include "board/BoardSound.hpp"
#include "board/bricks/BrickBoard.hpp"
#include "board/effects/PooledEffects.hpp"
#include "data/constant/Board.hpp"
#include "data/constant/Layout.hpp"
#include "data/constant/Sounds.hpp"
#include "data/tables/BrickBehaviour.hpp"
#include "data/tables/DataManager.hpp"
#include "engine/anim/ParticleSystem.hpp"
#include "engine/core/BehaviourTree.hpp"
#include "engine/render/Label.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace orvalin::board {
namespace {

void PlayBlast(data::BrickAction action, Vec2 position) {
    using enum data::BrickAction;
    const BoardScene& scene = BoardScene::Instance();
    switch (action) {
        case Bomb: PlaySqueezedEffect(scene.BlockBombCirclePool, position); break;
        case VerticalBomb: PlayEffect(scene.BlockBombVertPool, position); break;
        case HorizontalBomb: PlayEffect(scene.BlockBombHorzPool, position); break;
        case PlusBomb: PlayEffect(scene.BlockBombPlusPool, position); break;
        case XBomb: PlaySqueezedEffect(scene.BlockBombXPool, position); break;
        case None:
        case Shield:
        case Anchor:
        case AnchorShield:
        case Steel:
        case Thunder:
        case White:
        case Coin:
        case Mana: return;
    }
    PlaySound(Constant::AudEffID_BlockBomb);
}

void TintShards(const SceneObject& effect, Color color) {
    if (auto* own = effect.Get<ParticleSystem>()) own->Tint = color;
    for (std::size_t i = 0; i < effect.ChildCount(); ++i) {
        if (auto* child = effect.Child(i).Get<ParticleSystem>()) child->Tint = color;
    }
}

}  // namespace

BrickBoard& ObjectBrick::Board() {
    return BrickBoard::Instance();
}

void ObjectBrick::Created() {
    if (HPText) _hpTextColor = HPText->Tint;
    if (!OverlayEffRenderer) return;
    OverlayEffRenderer->Object().SetActive(false);
    OrgBGColor = OverlayEffRenderer->Tint;
}

void ObjectBrick::Init(const data::BlockData& aBlockData, int aHealthPoint, int aGridIndex, int aOriginHorzIndex,
                       int aOriginVertIndex, int aHorzIndex, int aVertIndex, float appearMomentumRatio) {
    Object().SetLocalScale(1);
    TheBlockData = aBlockData;
    HealthPoint = aHealthPoint;
    GridIndex = aGridIndex;
    OriginHorzIndex = aOriginHorzIndex;
    OriginVertIndex = aOriginVertIndex;
    HorzIndex = aHorzIndex;
    VertIndex = aVertIndex;
    IsDestroying = false;
    // By the row that it first appeared in, so that a shield keeps its rhythm through an undo.
    if (HasShield()) ShieldOddIndex = OriginVertIndex % 2;

    UpdateFeature();
    UpdateHPText();
    UpdateColorize();
    // Reads VertIndex, so the row has to be set by now; a brick above the screen starts unseen and
    // untouchable.
    EnableBrick(IsOnScreen());
    actAppearanceState(appearMomentumRatio);
}

void ObjectBrick::Update(float delta) {
    // Nearly every brick rests in nearly every frame.
    if (TheState == State::Ready || IsStandingStill(delta)) return;

    // Built at the first tick and shared by all bricks, so the steps must keep their progress in
    // the brick itself.
    static const auto tree = BehaviourTree<ObjectBrick>::OfStates<State>({
        {State::Appearance, &ObjectBrick::StepAppearance},
        {State::ItemPop, &ObjectBrick::StepItemPop},
        {State::Dropdown, &ObjectBrick::StepDropdown},
        {State::Undo, &ObjectBrick::StepUndo},
        {State::ExtraBall, &ObjectBrick::StepExtraBall},
        {State::AbsorbExtraBall, &ObjectBrick::StepAbsorbExtraBall},
    });
    tree.Tick(*this, delta);
}

bool ObjectBrick::IsOnScreen() const {
    return VertIndex < Constant::GameGridScreenYCount;
}

bool ObjectBrick::HasShield() const {
    const data::BrickAction action = data::ActionOf(TheBlockData);
    return action == data::BrickAction::Shield || action == data::BrickAction::AnchorShield;
}

bool ObjectBrick::IsShieldOpen() const {
    // Flips with each turn: a brick from row 3 has index 1, which gives 1 on turn 4 and 0 on turn
    // 5. Neighbouring rows are thus in opposite phase.
    return (ShieldOddIndex + Board().TurnCount()) % 2 == Constant::BrickShieldOpenOdd;
}

bool ObjectBrick::IsInvulnerable() const {
    // The shield is asked about first, because Init sets ShieldOddIndex only for bricks that have
    // one.
    return data::ActionOf(TheBlockData) == data::BrickAction::Steel || (HasShield() && !IsShieldOpen());
}

bool ObjectBrick::TestOverBoard(bool& needWarning) {
    const bool isThreat = !IsDestroying && !IsItem();
    // Written on each call, whatever the result. Row 1 is one drop from the end, and steel is a
    // threat like other bricks that are no items.
    needWarning = isThreat && VertIndex == 1;
    if (VertIndex > 0) return false;
    if (!isThreat) Destroy(true);
    return isThreat;
}

void ObjectBrick::Destroy(bool fromGameLogic) {
    // The flag goes up before the world is told, so a call that comes back here through the
    // message does nothing. A collectible or extra ball already flying off has it set as well, so
    // this call will not remove it.
    if (std::exchange(IsDestroying, true)) return;
    if (fromGameLogic) {
        // The message refers to the brick and the effects read its position, so both come before
        // the object is destroyed.
        Board().SendMessage(DestroyObjectBrickMessage(*this));
        PlayDestruction();
    }
    Object().Destroy();
}

void ObjectBrick::PlayDestruction() {
    const Vec2 position = Object().Position();
    PlayBlast(data::ActionOf(TheBlockData), position);
    if (IsItem()) return;

    const SceneObject* shards = PlayEffect(BoardScene::Instance().BlockDestroyPool, position);
    if (shards && TheBlockData.IsColorize) {
        // The colour of the weakest level, which the brick had last.
        TintShards(*shards, data::DataManager::Instance().GetNormalizedColor(Board().GroupColorDataIndex(), 0, 100));
    }
}

}  // namespace orvalin::board
