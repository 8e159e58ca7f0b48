/*
 * Plays whole games without a screen by driving the runtime one frame at a time. The constructor
 * loads the data, installs a listener and builds the scene; each start then clears the previous
 * game and runs frames until a turn is ready. The listener writes outcomes into the board's fields
 * as the game reports them, and the waits look at those fields between frames.
 */
#include "harness/HeadlessBoard.hpp"

#include "board/BoardMotion.hpp"
#include "board/BoardScene.hpp"
#include "board/BoardScreens.hpp"
#include "board/view/BoardView.hpp"
#include "data/save/UserData.hpp"
#include "data/tables/DataManager.hpp"
#include "engine/scene/ObjectPool.hpp"
#include "engine/scene/RunFramesUntil.hpp"

namespace orvalin::harness {
namespace {

using board::BoardScene;

Environment EnvironmentOf(const HeadlessBoard::Options& options) {
    const std::string resources = options.ResourceFolder.empty() ? ORVALIN_BUILT_RESOURCES : options.ResourceFolder;
    Environment environment = HeadlessBackends::MakeEnvironment(resources, options.Seed);
    environment.IsDevelopment = options.IsDevelopment;
    return environment;
}

// Gathers the handles first and destroys afterwards, so that the tree does not change while
// ForEach walks it. ObjectBallPool is spared.
void RemoveEffects(const BoardScene& scene) {
    std::vector<Handle<SceneObject>> pools;
    scene.Object().ForEach<ObjectPool>([&](const ObjectPool& pool) {
        if (scene.ObjectBallPool != &pool) pools.emplace_back(pool.Object());
    });
    for (const auto& pool : pools) pool->DestroyNow();
}

void BuildScene(SceneObject& root, bool hasEffects) {
    auto& scene = root.Add<BoardScene>();
    scene.Register();
    board::BuildBoardScene(root, scene);
    if (!hasEffects) RemoveEffects(scene);
    root.AddChild("GameManager").Add<board::GameManager>();
}

}  // namespace

/// Stands in for the popups that end a game.
class HeadlessBoard::ResultListener final : public board::BoardScreens {
public:
    explicit ResultListener(HeadlessBoard& board) : _board(board) {}

    void OpenLastChance() override { _board._result = Outcome::LastChanceOffered; }
    void OpenStageFailed() override { _board._result = Outcome::Lost; }
    void OpenInfinityResult() override { _board._result = Outcome::Lost; }
    void OpenStageCleared(int clearRank, int getRankMedalCount) override {
        _board._result = Outcome::Won;
        _board._stars = clearRank;
        _board._medals = getRankMedalCount;
    }

private:
    HeadlessBoard& _board;
};

// Outside is declared before _runtime, so it exists when the runtime takes its backends and
// outlives it.
HeadlessBoard::HeadlessBoard(Options options)
    : FrameSeconds(options.FrameSeconds), _runtime(Outside.All(), EnvironmentOf(options), {}) {
    data::DataManager::Initialize();
    data::UserData::Initialize();
    board::BoardScreens::Install(std::make_unique<ResultListener>(*this));
    board::RegisterTemplates();
    SceneObject::Create("Main").Instantiate([&](SceneObject& root) { BuildScene(root, options.HasEffects); }, "Board");
}

// The time scale goes back to 1 because the last game may have left another. The fields are
// cleared after the frame, so an outcome reported while the old world winds down can't pass for
// one of the next game.
void HeadlessBoard::EndGame() {
    World().TerminateWorld();
    Time::SetScale(1);
    Frames(1);
    _result = Outcome::Playing;
    _stars = 0;
    _medals = 0;
}

bool HeadlessBoard::StartStage(int stageIndex) {
    EndGame();
    Game().StartStage(stageIndex);
    return WaitUntilReady();
}

bool HeadlessBoard::StartMap(data::StageMapData map, const data::StageData& stage) {
    EndGame();
    board::GameManager::CountPlay();
    Game().PrepareStage(stage);
    // If BeginStage refuses the map, no frames are run and the start fails at once.
    return Game().BeginStage(std::move(map), stage) && WaitUntilReady();
}

bool HeadlessBoard::StartEndless() {
    EndGame();
    RunUntil(board::GameManager::AreInfinityMapsLoaded);
    Game().StartGameModeInfinity();
    return WaitUntilReady();
}

// Takes the angle with its sign turned: 30 rotates the up vector by -30, which leans the shot to
// the right.
void HeadlessBoard::Shoot(float degrees) {
    Game().OnFireShooting(Rotate(board::kUp, -degrees));
}

// An outcome ends the wait too, as a finished game has no further turn to get ready.
bool HeadlessBoard::WaitUntilReady() {
    return RunUntil([this] { return IsTurnReady() || _result != Outcome::Playing; }, kPatienceSeconds);
}

// A volley that outlasts the first wait is gathered and gets a second one of the same length.
// Playing is returned as long as no outcome was recorded.
HeadlessBoard::Outcome HeadlessBoard::PlayTurn(float degrees) {
    Shoot(degrees);
    if (!WaitUntilReady()) {
        World().GatherBalls();
        WaitUntilReady();
    }
    return _result;
}

HeadlessBoard::Outcome HeadlessBoard::AnswerLastChance(bool use) {
    // A leftover LastChanceOffered would end the wait at once. It is reset before the call, so
    // that an outcome recorded during the call is kept.
    _result = Outcome::Playing;
    Game().OnLastChance(use);
    WaitUntilReady();
    return _result;
}

void HeadlessBoard::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        // The clock moves first, so the frame already sees its new time. Three frames of 0.02
        // seconds move it by 0.06.
        Outside.TheClock.Advance(FrameSeconds);
        _runtime.Frame(FrameSeconds);
    }
}

bool HeadlessBoard::RunUntil(const std::function<bool()>& condition, float maxSeconds) {
    return RunFramesUntil(condition, maxSeconds, [this] { Frames(1); });
}

}  // namespace orvalin::harness
