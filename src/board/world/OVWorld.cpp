#include "board/world/OVWorld.hpp"

#include "board/BoardMotion.hpp"
#include "board/BoardScene.hpp"
#include "board/BoardScreens.hpp"
#include "board/aiming/BallDragController.hpp"
#include "board/bricks/BrickKinds.hpp"
#include "board/bricks/ObjectBrick.hpp"
#include "data/constant/Layout.hpp"
#include "data/constant/Scoring.hpp"
#include "engine/core/BehaviourTree.hpp"
#include "engine/scene/ObjectPool.hpp"

namespace orvalin::board {

std::string_view OVWorld::NameOf(State state) {
    constexpr std::string_view kNames[] = {"None",        "StageAppearance", "AllBallReady", "BallShooting",
                                           "CollectBall", "GameOver",        "UndoTurn"};
    return kNames[static_cast<std::size_t>(state)];
}

void OVWorld::ResetGame(data::GameModeType mode, int rowCount) {
    ForgetGame();
    LastGameModeType = mode;
    Score = 0;
    TheBrickObjects = {Constant::GameGridXCount, rowCount};
    TheBTStageAppearanceParam = {};
}

void OVWorld::ForgetGame() {
    TheState = State::None;
    AllBalls.clear();
    AllBricks.clear();
    WillRemoveBricks.clear();
    _actionTypeBlockCacheList.clear();
    TheBTCollectBallParam = {};
    _isVolleyUnderWay = false;
    _isTurnEnding = false;
    _isTurnUndone = false;
}

void OVWorld::TerminateWorld() {
    const BoardScene& scene = BoardScene::Instance();
    scene.ObjectBallPool->DespawnAll();
    scene.TheBallDragController->Disarm();
    scene.WarningRootTrans->SetActive(false);
    DestroyIronBlock();
    DestroyExtraBallWaitingBricks();

    // At once, or a coin about to arrive would still be paid.
    for (const auto& brick : std::exchange(_releasedBricks, {})) {
        if (brick) brick->Object().DestroyNow();
    }
    for (const auto& brick : AllBricks) {
        if (brick) brick->Destroy(false);
    }
    TheBTStageAppearanceParam.DestroyedObjectiveBlockCount = 0;
    ForgetGame();
}

void OVWorld::Update(float delta) {
    static const auto tree = BehaviourTree<OVWorld>::OfStates<State>(
        {
            {State::StageAppearance, &OVWorld::StepStageAppearance},
            {State::BallShooting, &OVWorld::StepBallShooting},
            {State::CollectBall, &OVWorld::StepCollectBall},
            {State::GameOver, &OVWorld::StepGameOver},
        },
        &OVWorld::ProcessActionQueue);

    if (IsStandingStill(delta)) return;
    FinishTurnIfSettled();
    tree.Tick(*this, delta);
    RemoveDestroyedBricks();
}

void OVWorld::SendMessage(const framework::IMessage& message) {
    framework::DispatchMessage(*this, message, &OVWorld::OnMsg_ShootingDirGameManagerMessage,
                               &OVWorld::OnMsg_ReturnBallGameManagerMessage, &OVWorld::OnMsg_DestroyObjectBrickMessage,
                               &OVWorld::OnMsg_AppearanceExitStateBrickMessage);
}

void OVWorld::OnMsg_DestroyObjectBrickMessage(const DestroyObjectBrickMessage& message) {
    // Whoever destroyed the brick may be walking the lists, so everything that changes them is put off.
    ObjectBrick& brick = message.TheObjectBrick;
    if (brick.TheBlockData.ActionTypeInt != 0) _actionTypeBlockCacheList.push_back({brick.Cell(), brick.TheBlockData});
    WillRemoveBricks.emplace_back(brick);
    if (brick.IsItem()) return;

    // Steel scores like any other brick, but only objectives count toward the win.
    if (IsObjective(brick.TheBlockData)) ++TheBTStageAppearanceParam.DestroyedObjectiveBlockCount;
    int& combo = TheBTBallShootingParam.ComboCount;
    const int points = Constant::BlockDestroyBaseScore + Constant::BlockDestroyComboScore * combo;
    _game.DoScoreDirector(points, brick.Object().Position());
    Score += points;
    BoardScreens::Instance().UpdateScore();
    ++combo;
}

void OVWorld::ProcessActionQueue(float /*delta*/) {
    if (_actionTypeBlockCacheList.empty()) return;
    // One a frame, so that a chain of bombs can be seen to spread.
    const ItemActionTypeBlockCache next = std::move(_actionTypeBlockCacheList.front());
    _actionTypeBlockCacheList.pop_front();
    OnProcessActionTypeBrick(next);

    if (TheState != State::AllBallReady) return;
    // What an item or a last chance sets off before the shot is not taken back by an undo of that shot.
    StoreTurnGameData();
    // A bomb that the thunderbolt set off may take the last brick, and that wins as the bolt itself would.
    if (_actionTypeBlockCacheList.empty() && IsStageWon()) actEnterGameOverState(true);
}

void OVWorld::RemoveDestroyedBricks() {
    for (const auto& brick : WillRemoveBricks) std::erase(AllBricks, brick);
    WillRemoveBricks.clear();
}

bool OVWorld::IsStageWon() const {
    const BTStageAppearanceParam& stage = TheBTStageAppearanceParam;
    return !IsEndless() && stage.DestroyedObjectiveBlockCount >= stage.TotalObjectiveBlockCount;
}

void OVWorld::actEnterGameOverState(bool isSuccess) {
    TheBTCollectBallParam = {.ResultSuccess = isSuccess};
    // The thunderbolt can win before the shot, while the aim is armed.
    BoardScene::Instance().TheBallDragController->Disarm();
    if (isSuccess) BoardScene::Instance().WarningRootTrans->SetActive(false);
    TheState = State::GameOver;
}

void OVWorld::StepGameOver(float /*delta*/) {
    // The result of a won stage pays only the coins that have reached the counter, however the stage was won.
    if (TheBTCollectBallParam.ResultSuccess && IsCoinInFlight()) return;
    TheState = State::None;
    _game.SendMessage(GameOverOVWorldMessage(TheBTCollectBallParam.ResultSuccess));
}

}  // namespace orvalin::board
