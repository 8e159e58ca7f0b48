// How stages and endless games start.

#include "board/BoardScene.hpp"
#include "board/BoardScreens.hpp"
#include "board/game/GameManager.hpp"
#include "board/world/MapCheck.hpp"
#include "data/constant/Ids.hpp"
#include "data/constant/Layout.hpp"
#include "data/constant/Save.hpp"
#include "data/constant/Scoring.hpp"
#include "data/save/UserData.hpp"
#include "data/tables/DataManager.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "framework/windows/KelvoHelper.hpp"

namespace orvalin::board {
namespace {

/// Keeps the pointer from the UI for as long as it lives, even if the routine that holds it is stopped.
class RaycastBlock {
public:
    RaycastBlock() = default;
    ~RaycastBlock() { _restore(); }
    RaycastBlock(const RaycastBlock&) = delete;
    RaycastBlock& operator=(const RaycastBlock&) = delete;

private:
    std::function<bool()> _restore = framework::KelvoHelper::PreventUIRaycastEventsFunc();
};

Routine etorLoad(std::string resourceName) {
    const ResourceRequest request = Resources::Instance().LoadAsync(std::move(resourceName));
    while (!request.IsDone()) co_await NextFrame();
}

/// Group B has only a few maps of its own, and shares the rest.
std::string MapResourceOf(const data::StageData& stage) {
    if (data::UserData::Instance().IsGroupB()) {
        std::string own = fmt::format(Constant::MapData_BPathFormat, stage.MapFilePath);
        if (Resources::Instance().LoadBytes(own)) return own;
    }
    return fmt::format(Constant::MapData_APathFormat, stage.MapFilePath);
}

std::vector<data::InfinityStageData>& EndlessBlocks() {
    return data::DataManager::Instance().RawInfinityStageDataCollection.DataArray;
}

}  // namespace

void GameManager::ChangeSelectBall() {
    const auto& balls = data::DataManager::Instance().RawBallDataCollection;
    // A save from the cloud may name a ball that this version does not have.
    const data::BallData* saved = balls.Find(data::UserData::Instance().Personal().SelectedBallID());
    SelectedBallData = saved ? *saved : balls.At(Constant::DefaultBallDataID);

    const BoardScene& scene = BoardScene::Instance();
    const Sprite* picture = data::DataManager::RawDataBallCollection.ViewDict[SelectedBallData.SpritePath];
    scene.ReflectBallRenderer->Picture = picture;
    scene.FirstBallOriginRenderer->Picture = picture;

    // A larger ball rests on the same line.
    const float lift = (SelectedBallData.Size - Constant::BallPixelSizeMin) / (2 * kPixelsPerUnit);
    BallStartPoint = scene.BallStartPoint + Vec2(0, lift);
    BallFirePoint = BallStartPoint;
    SetReturnPoint(BallStartPoint);
    // The ball can be changed on a ready turn, whose snapshot has been taken already.
    TheGameTurnData.ReturnBallPosX = BallStartPoint.x;
}

void GameManager::ResetTurns(int ballCount) {
    ChangeSelectBall();
    BallCount = ballCount;
    ExtraBallCount = 0;
    SingleTurnBallCount = 0;
    ShowBallCount(BallCount);
    IsUndoProcessing = false;
    TheGameTurnData = {};
}

void GameManager::StartStage(int stageIndex, std::function<void()> onCompleteAction) {
    // Whoever keeps losing the same stage is helped with more and more mana.
    if (stageIndex != LastStageFailIndex) ManaBrickCreateStep = 0;
    const float chance = Constant::ManaCreateBaseProbability +
                         Constant::ManaCreateStepProbability * static_cast<float>(ManaBrickCreateStep);
    ManaBrickCreateProb = std::min(chance, Constant::ManaCreateMaxProbability);
    BinaryStartStage(stageIndex, std::move(onCompleteAction));
}

void GameManager::BinaryStartStage(int stageIndex, std::function<void()> onCompleteAction) {
    CountPlay();
    RestartRoutine(_stageStart, etorBinaryStartStage(stageIndex, std::move(onCompleteAction)));
}

Routine GameManager::etorBinaryStartStage(int stageIndex, std::function<void()> onCompleteAction) {
    // A stage that can't begin sends the player back to the menu, rather than leave them before an empty board.
    bool hasBegun = false;
    try {
        const data::StageData stage = data::DataManager::Instance().RawStageDataCollection.DataArray.at(stageIndex);
        PrepareStage(stage);
        const std::string resourceName = MapResourceOf(stage);
        {
            const RaycastBlock block;
            co_await etorLoad(resourceName);
        }
        hasBegun = BeginStage(LoadMap(resourceName), stage);
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& failure) {
        Log::Error("Stage {} cannot begin: {}", stageIndex + 1, failure.what());
    }
    if (!hasBegun) {
        BoardScreens::Instance().OnStageCannotBegin();
    } else if (onCompleteAction) {
        onCompleteAction();
    }
}

void GameManager::CountPlay() {
    data::UserData& user = data::UserData::Instance();
    ++user.GamePlayCount;
    user.InitPlayRecordInfo();
}

void GameManager::PrepareStage(const data::StageData& stage) {
    StageIndex = stage.DataIndex;
    ResetTurns(stage.BallCount);
    ResetCollectCoinCount();

    // Switching it on again takes its animator back to the closed counter.
    SceneObject& coinCounter = BoardScene::Instance().CollectCoinAnim->Object();
    coinCounter.SetActive(false);
    coinCounter.SetActive(true);
}

bool GameManager::BeginStage(data::StageMapData map, const data::StageData& stage) {
    try {
        CheckMap(map);
    } catch (const std::exception& failure) {
        Log::Error("Cannot play {}: {}", map.StageID, failure.what());
        return false;
    }
    LastStageMapData = std::move(map);
    TheWorld.InitWithNormalStage(LastStageMapData, stage, data::UserData::Instance().ClearRank(stage.DataIndex));
    BoardScreens::Instance().OpenHud();
    return true;
}

void GameManager::StartGameModeInfinity() {
    if (!AreInfinityMapsLoaded()) return Log::Error("Endless mode cannot start without its maps");
    _stageStart.Stop();
    ResetTurns(1);
    TheWorld.InitWithInfinityStage();
    BoardScreens::Instance().OpenHud();
}

bool GameManager::AreInfinityMapsLoaded() {
    const auto& blocks = EndlessBlocks();
    return !blocks.empty() &&
           std::all_of(blocks.begin(), blocks.end(), [](const auto& block) { return block.MapData.has_value(); });
}

Routine GameManager::etorLoadInfinityMap() {
    // A failure is logged and ends the routine, which leaves the button off.
    BoardScreens::Instance().SetInfinityModeInteractable(false);
    for (std::size_t i = 0; i < EndlessBlocks().size(); ++i) {
        const std::string resourceName =
            fmt::format(Constant::InifinityMapDataPathFormat, EndlessBlocks()[i].MapFilePath);
        co_await etorLoad(resourceName);
        EndlessBlocks()[i].MapData = LoadMap(resourceName);
    }
    BoardScreens::Instance().SetInfinityModeInteractable(AreInfinityMapsLoaded());
}

}  // namespace orvalin::board
