// A turn from the ready aim to the last ball's return.

#include "board/BoardScene.hpp"
#include "board/BoardScreens.hpp"
#include "board/BoardSound.hpp"
#include "board/balls/ObjectBall.hpp"
#include "board/bricks/ObjectBrick.hpp"
#include "board/world/OVWorld.hpp"
#include "data/constant/Board.hpp"
#include "data/constant/Ids.hpp"
#include "data/constant/Sounds.hpp"
#include "data/tables/DataManager.hpp"
#include "engine/scene/ObjectPool.hpp"
#include "engine/scene/Time.hpp"
#include "framework/random/Selector.hpp"

namespace orvalin::board {

// The order matters: StoreTurnGameData reads bricks through BrickAt, so FillGrid must have rebuilt
// the grid first. The ball counts are stored before ReturnSingleTurnBallCount is called, so the
// snapshot keeps the counts the turn began with.
void OVWorld::actEnterAllBallReadyState() {
    TheBTAllBallReadyParam.ObjectIDRandomPickBlockGridDict.clear();
    FillGrid();
    StoreTurnGameData();

    data::PackedGameTurnData& snapshot = _game.TheGameTurnData();
    snapshot.SingleTurnBallCount = _game.SingleTurnBallCount();
    snapshot.TotalBallCount = _game.BallCount();
    snapshot.ReturnBallPosX = _game.BallReturnPoint().x;
    if (_game.SingleTurnBallCount() > 0) {
        _game.ReturnSingleTurnBallCount();
        _game.ShowBallCount(_game.BallCount());
    }

    if (TurnCount == 0 && _game.ADRetryUsing()) {
        const auto& items = data::DataManager::Instance().RawItemDataCollection;
        ExecuteGameItem(items.At(Constant::GameInvenItemID_RandomLaser).DataIndex);
        // Clearing the flag keeps the free laser item to a single use.
        _game.SetADRetryUsing(false);
    }

    TheBTBallShootingParam.BallShootingCount = 0;
    TheState = State::AllBallReady;
    // Sent last, because a shooting direction is accepted only once TheState is AllBallReady.
    _game.SendMessage(AllBallReadyOVWorldMessage());
}

void OVWorld::OnMsg_ShootingDirGameManagerMessage(const ShootingDirGameManagerMessage& message) {
    if (TheState == State::AllBallReady) actEnterBallShootingState(message.Direction);
}

void OVWorld::actEnterBallShootingState(Vec2 direction) {
    const float stray = _game.SelectedBallData().ReflectValue;
    // Assigning a whole new value also zeroes the counters, timers and first-touch flag of the
    // previous volley. The stray angle is drawn once for the volley: a ReflectValue of 3 gives an
    // angle between -3 and 3 degrees.
    TheBTBallShootingParam = {.ShootingDir = direction,
                              .ReflectRandomAngle = framework::Selector::RandomRange(-stray, stray)};
    _isVolleyUnderWay = true;
    TheState = State::BallShooting;
}

void OVWorld::StepBallShooting(float delta) {
    if (_isTurnEnding) return;
    SpeedUpLongVolley();

    BTBallShootingParam& volley = TheBTBallShootingParam;
    if (volley.BallShootingCount >= _game.BallCount()) {
        // Only a game without any ball gets here with none out.
        if (AllBalls.empty()) EndTurn();
        return;
    }
    volley.Elapsed += delta;
    if (volley.Elapsed < Constant::WorldBallShootingDelay) return;
    // Subtracting the delay instead of zeroing carries the remainder over, so the firing rate
    // holds at uneven frame times. A first step of 0.1 s fires one ball and leaves 0.0333 s toward
    // the next.
    volley.Elapsed -= Constant::WorldBallShootingDelay;
    FireBall();
}

void OVWorld::SpeedUpLongVolley() {
    const float elapsed = TheBTBallShootingParam.ShootingRealElapsed += Time::UnscaledDelta();
    // Runs from the last threshold down, so the highest one reached wins: 13 s gives scale 2.334,
    // while 9 s fails the 12 s test and gives 1.667. The scale is compared first so that the
    // screen is told only when it changes.
    for (std::size_t step = Constant::GameSpeedUpTimes.size(); step-- > 0;) {
        if (elapsed < Constant::GameSpeedUpTimes[step]) continue;
        if (!Approximately(Time::Scale(), Constant::GameSpeedUpScales[step])) {
            BoardScreens::Instance().DoGameSpeedAutoUp(false);
            Time::SetScale(Constant::GameSpeedUpScales[step]);
        }
        return;
    }
}

void OVWorld::FireBall() {
    BTBallShootingParam& volley = TheBTBallShootingParam;
    ++volley.BallShootingCount;
    // The label shows the balls still to fire, so the third shot of 10 shows 7. After the first
    // return it counts returned balls instead, and firing must leave it alone.
    if (!volley.IsFirstTouchReturnBall) _game.ShowBallCount(_game.BallCount() - volley.BallShootingCount);

    const BoardScene& scene = BoardScene::Instance();
    ObjectBall& ball = *scene.ObjectBallPool->Spawn(_game.BallFirePoint(), *scene.BallTransform).Get<ObjectBall>();
    AllBalls.emplace_back(ball);
    ball.Init(Constant::DefaultBallSpeed, _game.SelectedBallData());
    ball.Shooting(volley.ShootingDir);
}

void OVWorld::OnMsg_ReturnBallGameManagerMessage(const ReturnBallGameManagerMessage& message) {
    BTBallShootingParam& volley = TheBTBallShootingParam;
    std::erase(AllBalls, &message.TheObjectBall);
    ++volley.BallReturnCount;

    // The exchange sets the flag and yields its old value, so this block runs only for the first
    // ball back in a volley.
    if (!std::exchange(volley.IsFirstTouchReturnBall, true)) {
        BoardScreens::Instance().OnReturnBallFirstTouch();
        for (const auto& brick : ExtraBallWaitingBricks) {
            if (brick) brick->ChangeAbsorbExtraBallState();
        }
        ExtraBallWaitingBricks.clear();
    }
    BoardScreens::Instance().OnReturnBallCommon();
    _game.ShowBallCount(volley.BallReturnCount);

    // Compared with the balls fired, not those owned, so a volley that stops at 6 of 10 still ends
    // on the sixth return.
    if (volley.BallReturnCount == volley.BallShootingCount) EndTurn();
}

void OVWorld::GatherBalls() {
    if (!_isVolleyUnderWay) return;
    TheState = State::None;
    for (const auto& ball : AllBalls) ball->ChangeGatherState();
    PlaySound(Constant::AudEffID_GatherBalls);
    // With no ball out, no return message will come to end the turn, so it is ended here.
    if (AllBalls.empty()) EndTurn();
}

}  // namespace orvalin::board
