// The end of a turn: the board comes to rest, the bricks drop, and the bottom rows are tested.

#include "board/BoardScene.hpp"
#include "board/BoardScreens.hpp"
#include "board/BoardSound.hpp"
#include "board/bricks/ObjectBrick.hpp"
#include "board/world/OVWorld.hpp"
#include "data/constant/BrickKinds.hpp"
#include "data/constant/Economy.hpp"
#include "data/constant/Sounds.hpp"
#include "engine/scene/Time.hpp"

namespace orvalin::board {
namespace {

// Handles that have become empty are passed over, and an empty list gives false.
bool IsAnyIn(const std::vector<Handle<ObjectBrick>>& bricks, ObjectBrick::State state) {
    return std::any_of(bricks.begin(), bricks.end(),
                       [=](const auto& brick) { return brick && brick->TheState == state; });
}

bool IsCoin(const Handle<ObjectBrick>& brick) {
    return brick && brick->TheBlockData.ItemTypeInt == Constant::BrickItemTypeCoin;
}

}  // namespace

// Tries to finish at once. If something is still going on, the flag stays set and Update tries
// again at the start of each tick.
void OVWorld::EndTurn() {
    _isTurnEnding = true;
    FinishTurnIfSettled();
}

// Clearing the flag makes each call of EndTurn finish one turn only. The undo mark is used up as
// well: an undone turn goes straight back to ready, without a drop, and the next one ends
// normally.
void OVWorld::FinishTurnIfSettled() {
    if (!_isTurnEnding || _game.IsUndoProcessing() || AreEffectsPending()) return;
    _isTurnEnding = false;
    _isVolleyUnderWay = false;
    std::exchange(_isTurnUndone, false) ? actEnterAllBallReadyState() : actEnterCollectBallState();
}

bool OVWorld::AreEffectsPending() const {
    // Bombs and bursts need the grid, which the drop empties.
    if (!_actionTypeBlockCacheList.empty() || IsAnyIn(AllBricks, ObjectBrick::State::ItemPop)) return true;
    // Coins hold up only a turn that wins the stage. In any other turn they may still be flying
    // while the bricks drop.
    return IsStageWon() && IsCoinInFlight();
}

bool OVWorld::IsCoinInFlight() const {
    return std::any_of(_releasedBricks.begin(), _releasedBricks.end(), IsCoin);
}

void OVWorld::ResetSpeed() {
    Time::SetScale(1);
    BoardScreens::Instance().DoGameSpeedAutoUp(true);
}

void OVWorld::CollectExtraBalls() {
    if (_game.ExtraBallCount() <= 0) return;
    _game.AbsorbExtraBallCount();
    _game.ShowBallCount(_game.BallCount());
}

// A won stage leaves before the turn is counted, so nothing drops any more. Otherwise the count
// must rise before the endless row is added, because the row and its hit points are chosen by it:
// the first collection goes from -1 to turn 0.
void OVWorld::actEnterCollectBallState() {
    ResetSpeed();
    if (IsStageWon()) return actEnterGameOverState(true);

    ++TurnCount;
    if (IsEndless()) AddEndlessRow();
    CollectExtraBalls();

    // Reading the flag also clears it, so a last chance holds the bricks in place for one
    // collection only.
    const bool drops = !std::exchange(TheBTCollectBallParam.UseLastChance, false);
    // The bricks haven't moved yet, so the recount is told how far they are about to fall.
    RecountHitPoints(drops ? 1 : 0);
    if (drops) {
        for (auto brick = AllBricks.rbegin(); brick != AllBricks.rend(); ++brick) {
            if (!*brick) continue;
            (*brick)->ChangeDropdownState();
            (*brick)->UpdateColorize();
        }
        _game.SendMessage(AllBlockDropStateWorldMessage());
    } else {
        // The turn counts all the same, and no landing will turn the shields over.
        for (const auto& brick : AllBricks) {
            if (brick) brick->ShowShield();
        }
    }
    // A drop makes the cells noted here out of date. This has to wait until the pending effects
    // are over, which FinishTurnIfSettled sees to.
    ClearGrid();
    DestroyIronBlock();
    TheState = State::CollectBall;
}

// Waits for the last brick to land, then tests them all. The first one over the line loses the
// game at once and leaves the warning as it was; otherwise one brick in danger is enough to show
// it.
void OVWorld::StepCollectBall(float /*delta*/) {
    if (IsAnyIn(AllBricks, ObjectBrick::State::Dropdown)) return;

    bool isInDanger = false;
    for (const auto& brick : AllBricks) {
        bool needWarning = false;
        if (brick && brick->TestOverBoard(needWarning)) return actEnterGameOverState(false);
        isInDanger = isInDanger || needWarning;
    }
    if (isInDanger) PlaySound(Constant::AudEffID_BlockWarning);
    BoardScene::Instance().WarningRootTrans->SetActive(isInDanger);
    actEnterAllBallReadyState();
}

void OVWorld::ExecLastChance(bool use) {
    if (!use) return _game.OnGameOver(false);

    // The losing drop left the grid empty, and the bombs among these bricks need it.
    FillGrid();
    for (const auto& brick : AllBricks) {
        if (!brick || brick->VertIndex >= Constant::GameLastChanceDestroyBlockCount) continue;
        // In row 0 everything goes, items included. In the rows above it items are spared: an item
        // in row 1 stays, while a brick beside it goes.
        if (brick->VertIndex == 0 || !brick->IsItem()) brick->Destroy(true);
    }
    // Taken after the rows are cleared, so that an undo of the next shot doesn't bring them back.
    StoreTurnGameData();

    if (!IsEndless()) {
        // Must be set before EndTurn, which may enter the collection at once. If a destroyed brick
        // has set off a bomb, the turn waits for it first.
        TheBTCollectBallParam.UseLastChance = true;
        return EndTurn();
    }
    // Endless mode skips the collection, which would count a turn and add a row. The parts of it
    // that are still needed are done here, and the turn is ready at once.
    ResetSpeed();
    CollectExtraBalls();
    RecountHitPoints(0);
    DestroyIronBlock();
    BoardScene::Instance().WarningRootTrans->SetActive(false);
    actEnterAllBallReadyState();
}

}  // namespace orvalin::board
