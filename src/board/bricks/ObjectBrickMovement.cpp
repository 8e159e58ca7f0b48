// How a brick comes onto the board and moves down it.

#include "board/BoardMessages.hpp"
#include "board/BoardMotion.hpp"
#include "board/BoardScene.hpp"
#include "board/BoardSound.hpp"
#include "board/bricks/BrickBoard.hpp"
#include "board/bricks/BrickKinds.hpp"
#include "board/bricks/ObjectBrick.hpp"
#include "board/effects/PooledEffects.hpp"
#include "data/constant/Board.hpp"
#include "data/constant/Layout.hpp"
#include "data/constant/Sounds.hpp"
#include "engine/anim/Ease.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/Label.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace orvalin::board {
namespace {

/// The row just above the screen, from which bricks drop into view.
constexpr int kEntryRow = Constant::GameGridScreenYCount;

}  // namespace

// One step of a fall in three phases: free fall until the target height is reached or passed, a
// pull back onto it, and a final snap. Landed is reported once, at the end of the first phase, and
// Settled at the snap, never both in one step. A fall that begins with NeedPositioningState set
// skips the first phase and so never reports Landed.
ObjectBrick::FallEvent ObjectBrick::StepFall(float delta, float speedFactor) {
    constexpr float kSnapDistance = 0.05f;
    constexpr float kPull = 0.7f;

    const float target = _fall.TargetYOffset;
    Vec2 position = Object().Position();
    FallEvent event = FallEvent::None;
    if (!_fall.NeedPositioningState) {
        _fall.Monmentum += delta * Constant::BricksGravity;
        // Momentum is a distance per step, and speedFactor stretches that distance without feeding
        // back into the momentum.
        position.y += speedFactor * _fall.Monmentum;
        _fall.NeedPositioningState = position.y <= target;
        if (_fall.NeedPositioningState) event = FallEvent::Landed;
    } else if (std::abs(target - position.y) > kSnapDistance) {
        // Each step leaves 30% of the gap: 0.4 becomes 0.12, then 0.036, which is under the snap
        // distance, so the next step settles.
        position.y = Lerp(position.y, target, kPull);
    } else {
        position.y = target;
        event = FallEvent::Settled;
    }
    Object().SetPosition(position);
    return event;
}

void ObjectBrick::actAppearanceState(float appearMomentumRatio) {
    // A stage rains in from beyond the top; the rows that nobody could see falling start in their place.
    int startRow = VertIndex;
    // For row 3, an endless board starts the brick at row 4, and a stage starts it a further
    // GameGridLogicalYCount rows up.
    if (VertIndex < Constant::GameGridLogicalYCount) {
        startRow += Board().IsEndless() ? 1 : 1 + Constant::GameGridLogicalYCount;
    }
    Object().SetPosition(CellPosition({HorzIndex, startRow}));
    // Assigning a whole new value also resets the flags left over from the last fall.
    _fall = {.TargetYOffset = CellPosition(Cell()).y, .Monmentum = appearMomentumRatio * Constant::BricksGravity};
    TheState = State::Appearance;
}

void ObjectBrick::StepAppearance(float delta) {
    const FallEvent event = StepFall(delta);
    if (event == FallEvent::Landed && IsOnScreen()) PlaySound(Constant::AudEffID_BrickDropDown);
    if (event != FallEvent::Settled) return;

    // The message goes out before the state changes to Ready. The flash below needs
    // OverlayEffRenderer, which its routine uses untested.
    Board().SendMessage(AppearanceExitStateBrickMessage(*this));
    actReadyState();
    if (IsItem() && IsOnScreen() && OverlayEffRenderer) RestartRoutine(_itemAppearanceFlash, etorItemAppearanceFlash());
}

void ObjectBrick::actReadyState() {
    ShowShield();
    TheState = State::Ready;
}

// Lifts the brick above the board and switches its collider off for the flight. StepItemPop undoes
// both on arrival, so a pop must be stepped to its end.
void ObjectBrick::ChangeItemPopState(Vec2 fromPoint, Vec2 targetPoint) {
    Object().SetPosition(fromPoint);
    TheBTItemPopParam = {.FromPoint = fromPoint, .TargetPoint = targetPoint};
    TheCollider->SetEnabled(false);
    SetSorting({SortingLayer::GameUI, kRaisedOrder});
    TheState = State::ItemPop;
}

void ObjectBrick::StepItemPop(float delta) {
    constexpr float kSeconds = 0.5f;

    BTItemPopParam& pop = TheBTItemPopParam;
    // TimeDelta is a share of the flight, not seconds: a step of 0.05 s adds 0.1. The scale
    // shrinks from 2 to 1 as the eased progress grows.
    pop.TimeDelta += delta / kSeconds;
    if (pop.TimeDelta < 1) {
        const float progress = Eased(Ease::OutCirc, pop.TimeDelta);
        Object().SetPosition(Slerp(pop.FromPoint, pop.TargetPoint, progress)).SetLocalScale(2 - progress);
        return;
    }
    Object().SetPosition(pop.TargetPoint).SetLocalScale(1);
    TheCollider->SetEnabled(true);
    actReadyState();
    PlaySqueezedEffect(BoardScene::Instance().EffCollectItemShowPool, pop.TargetPoint);
    SetSorting({SortingLayer::Game, 0});
}

// An item that has been triggered leaves the board here instead of moving down.
void ObjectBrick::actDropdownState() {
    if (_isItemTriggered) {
        TheState = State::None;
        return Destroy(true);
    }
    // A volley can be over before the colours of an undo have faded in.
    if (TheState == State::Undo) ShowUndoProgress(1);
    PrepareDropDownState();
    BeginRowMove();
}

// Sets up a move of one row, or of none for a held brick. From row 5 a free brick aims at row 4; a
// held one aims at row 5 and starts in the positioning phase, so it settles without a landing
// sound. VertIndex keeps the old row until StepDropdown sees the brick settle.
void ObjectBrick::BeginRowMove() {
    const bool isHeld = IsHeldInPlace();
    const int targetRow = isHeld ? VertIndex : VertIndex - 1;
    _fall = {.TargetYOffset = CellPosition({HorzIndex, targetRow}).y,
             .NeedPositioningState = isHeld,
             .NeedPreventDropdown = isHeld};
    TheState = State::Dropdown;
}

void ObjectBrick::PrepareDropDownState() {
    constexpr float kStageDelay = 0.35f;
    constexpr float kEndlessDelay = 0.45f;

    // Applies just to the row about to come into view, whose parts are switched on before it
    // falls.
    if (VertIndex != kEntryRow) return;
    EnableBrick(true);
    RestartRoutine(_enterAppearance, etorEnterAppearance(Board().IsEndless() ? kEndlessDelay : kStageDelay));
}

// A brick is held if it is anchored itself or rests on an unbroken column above an anchored one.
// With an anchor at row 2 and bricks at 3 and 4, both are held; empty row 3 and the brick at 4 may
// fall.
bool ObjectBrick::IsHeldInPlace() const {
    if (IsAnchored(TheBlockData)) return true;
    for (int row = VertIndex - 1; row >= 0; --row) {
        const ObjectBrick* below = Board().BrickAt({HorzIndex, row});
        if (!below) return false;
        if (IsAnchored(below->TheBlockData)) return true;
    }
    return false;
}

void ObjectBrick::StepDropdown(float delta) {
    const FallEvent event = StepFall(delta);
    if (event == FallEvent::Landed) {
        // A new endless row falls two rows, and would sound a second time after the others.
        const bool landsLate = Board().IsEndless() && VertIndex == kEntryRow && Board().TurnCount() != 0;
        if (!landsLate) PlaySound(Constant::AudEffID_BrickDropDown);
    } else if (event == FallEvent::Settled) {
        if (!_fall.NeedPreventDropdown) --VertIndex;
        actReadyState();
    }
}

// Position and colour are brought up to date first, because the tints read below become the end of
// the fade. The two colour lists must keep the order of TheRenderers, as ShowUndoProgress walks
// them by the same index.
void ObjectBrick::actUndoState() {
    UpdatePosition();
    UpdateColorize();
    ShowShield();
    TheBTUndoParam = {};
    for (const auto& renderer : TheRenderers) {
        // Colorized bricks fade from white; others keep their colour and go from full alpha to
        // their own.
        TheBTUndoParam.BeginColors.push_back(TheBlockData.IsColorize ? kWhite : renderer->Tint.WithAlpha(1));
        TheBTUndoParam.EndColors.push_back(renderer->Tint);
    }
    TheState = State::Undo;
}

void ObjectBrick::StepUndo(float delta) {
    constexpr float kSeconds = 0.778f;

    TheBTUndoParam.Elapsed += delta;
    ShowUndoProgress(Clamp01(TheBTUndoParam.Elapsed / kSeconds));
    if (TheBTUndoParam.Elapsed < kSeconds) return;
    // It may have been hit meanwhile.
    UpdateColorize();
    // Set directly and not through actReadyState, as actUndoState has already fired the shield's
    // trigger.
    TheState = State::Ready;
}

// Also called with 1 by actDropdownState to finish a fade at once. The label's colour is scaled by
// t, so it comes in from nothing.
void ObjectBrick::ShowUndoProgress(float t) {
    for (std::size_t i = 0; i < TheRenderers.size(); ++i) {
        TheRenderers[i]->Tint = Lerp(TheBTUndoParam.BeginColors[i], TheBTUndoParam.EndColors[i], t);
    }
    if (HPText) HPText->Tint = _hpTextColor * t;
}

}  // namespace orvalin::board
