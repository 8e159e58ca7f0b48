/*
 * Sets up the single game controller, connects it to aiming, bricks, balls and popups, and steers
 * each turn. A shot arrives from the drag controller and goes to the world as a message; the world
 * answers with messages of its own, which SendMessage hands to the matching handler. When all
 * balls are ready, the launch point moves and aiming is switched on again. Undo works on the same
 * world, in two calls.
 */
#include "board/game/GameManager.hpp"

#include "board/BoardScene.hpp"
#include "board/BoardScreens.hpp"
#include "board/aiming/BallDragController.hpp"
#include "board/game/GameForBalls.hpp"
#include "board/game/GameForBricks.hpp"
#include "data/save/UserData.hpp"
#include "data/tables/DataManager.hpp"
#include "engine/io/Environment.hpp"
#include "engine/render/Label.hpp"
#include "engine/scene/Input.hpp"
#include "engine/scene/Time.hpp"
#include "framework/text/NumberText.hpp"
#include "framework/windows/UIPopup.hpp"

namespace orvalin::board {
namespace {

/// For development: every stage counts as cleared once, with one star.
void UnlockAllStages() {
    data::UserData& user = data::UserData::Instance();
    user.ThePackedUserData.ThePackedUserStageInfo.clear();
    user.ThePackedUserData.UpdateUserStageInfoDict();
    for (const data::StageData& stage : data::DataManager::Instance().RawStageDataCollection.DataArray) {
        user.AddStageInfo(stage).SetClearCount(1);
    }
}

}  // namespace

GameManager& GameManager::Instance() {
    return *Registered<GameManager>();
}

bool GameManager::IsInstanceNull() {
    return !Registered<GameManager>();
}

void GameManager::Created() {
    // A second controller leaves here, before it can replace the registered one or install its
    // boards over those in use.
    if (!IsInstanceNull()) return;
    Registered<GameManager>() = this;
    Object().KeepAcrossScenes();
    BallBoard::Install(std::make_unique<GameForBalls>());
    BrickBoard::Install(std::make_unique<GameForBricks>());
    BallDragController& aim = *BoardScene::Instance().TheBallDragController;
    aim.OnFireAction = [](Vec2 dir) { Instance().OnFireShooting(dir); };
    // Asks at each call, so aiming follows a change of the selected ball.
    aim.BallRadius = [] { return Instance().SelectedBallData.Radius(); };
    // Registered under this object as the key, which Destroyed uses to remove it.
    framework::UIPopup::OnPopupOpened().Add(this, [](framework::UIPopup&) { OnPopupAtInGame(); });
}

void GameManager::Started() {
    // The endless maps load in the background, and the mode's button stays off until they are all
    // there.
    StartRoutine(etorLoadInfinityMap());
}

void GameManager::Destroyed() {
    framework::UIPopup::OnPopupOpened().Remove(this);
}

void GameManager::Update(float delta) {
    TheWorld.Update(delta);
    // This replaces the stage records in the save, so it needs both a development environment and
    // the key press.
    if (Environment::Instance().IsDevelopment && Input::Instance().WasPressed(Key::Space)) UnlockAllStages();
}

void GameManager::OnFireShooting(Vec2 dir) {
    // A shot in any other state is dropped before the screens or the world hear of it.
    if (TheWorld.TheState != OVWorld::State::AllBallReady) return;
    BoardScreens::Instance().OnShootingBall();
    TheWorld.SendMessage(ShootingDirGameManagerMessage(dir));
}

void GameManager::OnBallReturn(ObjectBall& aBall) {
    TheWorld.SendMessage(ReturnBallGameManagerMessage(aBall));
}

void GameManager::OnPopupAtInGame() {
    BallDragController& aim = *BoardScene::Instance().TheBallDragController;
    if (!aim.IsFired()) aim.ForceCancel();
}

void GameManager::SendMessage(const framework::IMessage& message) {
    framework::DispatchMessage(*this, message, &GameManager::OnMsg_AllBallReadyOVWorldMessage,
                               &GameManager::OnMsg_GameOverOVWorldMessage,
                               &GameManager::OnMsg_AllBlockDropStateWorldMessage);
}

void GameManager::OnMsg_AllBallReadyOVWorldMessage(const AllBallReadyOVWorldMessage& /*message*/) {
    // The impact ball is spent with its volley, so it has to be armed after this point to count
    // for the next one.
    ImpactBallState = false;
    BallDragController& aim = *BoardScene::Instance().TheBallDragController;
    aim.SetEnabled(true);
    aim.Init();
    // The next volley starts where SetReturnPoint last put the marker.
    BallFirePoint = BallReturnPoint;
    BoardScreens::Instance().OnAllBallReady(TheWorld.TurnCount);
}

void GameManager::OnMsg_AllBlockDropStateWorldMessage(const AllBlockDropStateWorldMessage& /*message*/) {
    BoardScreens::Instance().OnAllBlockDrop();
}

void GameManager::UndoTurn(bool isGatherBallState) {
    if (!TheWorld.IsVolleyUnderWay()) return;
    TheWorld.DestroyExtraBallWaitingBricks();
    // First call: time goes back to normal speed and the balls are gathered. Bricks and counts
    // stay as they are until the second call.
    if (isGatherBallState) {
        Time::SetScale(1);
        TheWorld.GatherBalls();
        return;
    }
    // Second call: bricks and ball counts go back to the turn's snapshot before the world changes
    // state. A turn recorded with 20 balls has 20 again, whatever BallCount has become since.
    TheWorld.RestoreTurnBricks();
    SingleTurnBallCount = TheGameTurnData.SingleTurnBallCount;
    BallCount = TheGameTurnData.TotalBallCount;
    TheWorld.ChangeUndoTurnState();
}

void GameManager::SetReturnPoint(Vec2 point) {
    BallReturnPoint = point;
    BoardScene::Instance().FirstBallIndicTrans->SetPosition(point);
}

void GameManager::ShowBallCount(int count) {
    BoardScene::Instance().FirstBallOriginTMText->SetText(framework::CountText(count));
}

}  // namespace orvalin::board
