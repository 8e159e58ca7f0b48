/*
 * Reads the game's singletons and turns them into plain values: a full `State`, a smaller
 * `Glance`, and the answers of `IsReady` and `AimOrigin`. Managers that may not exist yet are
 * asked through `IsInstanceNull` first, and defaults stand in for them. `IsReady` weighs what lies
 * on top against the two ways of blocking input, the counted block and the raycast block.
 */
#include "drive/Observe.hpp"

#include "board/BoardScene.hpp"
#include "board/aiming/BallDragController.hpp"
#include "board/balls/ObjectBall.hpp"
#include "board/bricks/ObjectBrick.hpp"
#include "board/game/GameManager.hpp"
#include "data/save/UserData.hpp"
#include "drive/VisibleTexts.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/scene/Time.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Raycaster.hpp"
#include "framework/windows/UIPopup.hpp"
#include "platform/local/ShowingSheets.hpp"
#include "screens/firstrun/UIUserPrivacyGDPR.hpp"
#include "screens/firstrun/UserPrivacyTitle.hpp"
#include "screens/kit/Sortings.hpp"
#include "shell/ApplicationManager.hpp"
#include "shell/SceneStateManager.hpp"
#include "shell/TitleSceneEntry.hpp"

namespace orvalin::drive::observe {
namespace {

using shell::SceneState;

// Before the manager exists the game counts as being on the title.
SceneState Scene() {
    return shell::SceneStateManager::IsInstanceNull() ? SceneState::Title
                                                      : shell::SceneStateManager::Instance().TheState;
}

const char* NameOf(SceneState scene) {
    switch (scene) {
        case SceneState::Main: return "Main";
        case SceneState::Game: return "Game";
        case SceneState::Title: break;
    }
    return "Title";
}

bool IsCountedBlockOn() {
    return !shell::ApplicationManager::IsInstanceNull() &&
           shell::ApplicationManager::Instance().PreventEmptyCount() != 0;
}

// One disabled raycaster is enough to count as blocked; with no raycasters at all nothing is.
bool IsRaycastBlockOn() {
    const std::vector<Handle<Raycaster>> raycasters = Raycaster::All();
    return std::any_of(raycasters.begin(), raycasters.end(), [](const auto& each) { return !each->IsEnabled(); });
}

/// The consent panel is on no stack, and lies above the title and every popup. Null while it is hidden.
const SceneObject* ConsentPanel() {
    const Handle<screens::UserPrivacyTitle> checker = screens::UserPrivacyTitle::Instance();
    return checker && checker->TheUIUserPrivacyGDPR->IsLive() ? &checker->TheUIUserPrivacyGDPR->Object() : nullptr;
}

/// Whether the top popup is one that holds the counted block, and is answered above it.
bool IsTopPopupAboveBlock() {
    const framework::UIPopup* top = framework::UIPopup::TopPopup();
    const Canvas* canvas = top ? top->Object().GetInChildren<Canvas>() : nullptr;
    return canvas && canvas->Sort == screens::kit::kAboveInputBlockSorting;
}

std::vector<std::string> Popups() {
    std::vector<std::string> names;
    for (const Handle<framework::UIPopup>& popup : framework::UIPopup::LastPopupStack()) {
        // A handle in the stack may be empty, and is passed over.
        if (popup) names.push_back(popup->Object().Name);
    }
    if (const SceneObject* consent = ConsentPanel()) names.push_back(consent->Name);
    for (std::string& sheet : platform::ShowingSheets()) names.push_back(std::move(sheet));
    return names;
}

// Copies what it reports, so the result stays as it was when the game runs on.
WorldState World(const board::GameManager& game) {
    const board::OVWorld& world = game.TheWorld;
    WorldState state{.State = std::string(board::OVWorld::NameOf(world.TheState)),
                     .Mode = world.IsEndless() ? "Infinity" : "Normal",
                     .Stage = world.IsEndless() || world.TheStageData.ID.empty() ? 0 : game.StageIndex + 1,
                     .Turn = world.TurnCount,
                     .Score = world.Score,
                     .Balls = game.BallCount};
    for (const Handle<board::ObjectBall>& ball : world.AllBalls) {
        // Balls in the `Ready` state are not in flight, so a world between volleys reports none.
        if (ball && ball->IsLive() && ball->TheState != board::ObjectBall::State::Ready) {
            state.Flying.push_back(ball->Object().Position());
        }
    }
    for (const Handle<board::ObjectBrick>& brick : world.AllBricks) {
        // A brick that is being destroyed may still be in the list, but no longer counts.
        if (brick && !brick->IsDestroying) {
            state.Bricks.push_back({brick->DataID(), brick->HorzIndex, brick->VertIndex, brick->HealthPoint});
        }
    }
    return state;
}

}  // namespace

GameState State() {
    GameState state{.Scene = NameOf(Scene()),
                    .Popups = Popups(),
                    .IsBlocked = IsCountedBlockOn() || IsRaycastBlockOn(),
                    .TimeScale = Time::Scale(),
                    .Texts = VisibleTexts()};
    // When there is no user data, gold and stars stay 0; without a game manager the world below
    // stays at its defaults.
    if (!data::UserData::IsInstanceNull()) {
        state.Gold = data::UserData::Instance().Gold();
        state.Stars = data::UserData::Instance().Stars();
    }
    if (!board::GameManager::IsInstanceNull()) state.World = World(board::GameManager::Instance());
    return state;
}

// Leaves out texts, balls and bricks, which take walks through longer lists. Its block is the
// counted one alone, so `State` may say blocked where this does not.
Outline Glance() {
    using board::GameManager;
    const auto world =
        GameManager::IsInstanceNull() ? board::OVWorld::State::None : GameManager::Instance().TheWorld.TheState;
    return {NameOf(Scene()), Popups(), IsCountedBlockOn(), Time::Scale(), board::OVWorld::NameOf(world)};
}

bool IsReady() {
    // The panel lies above everything else, so it decides alone: neither the title beneath it nor
    // the counted block matters while it shows.
    if (ConsentPanel()) return !IsRaycastBlockOn();
    // The title covers the first screen while it fades.
    if (Scenes::Instance().IsLoaded(shell::kTitleScene)) return false;
    // A purchase holds the counted block until its sheet is answered.
    const bool isAboveBlock = !platform::ShowingSheets().empty() || IsTopPopupAboveBlock();
    // Outside a sheet or popup, the menu and a turn ready to aim are what waits for the player. A
    // scene that is none of these is still busy.
    const bool isWaiting = framework::UIPopup::TopPopup() || Scene() == SceneState::Main || AimOrigin();
    // A sheet shown under the counted block is ready, while the menu under the same block is not.
    // The raycast block rules out both.
    return (isAboveBlock || (isWaiting && !IsCountedBlockOn())) && !IsRaycastBlockOn();
}

// Asks for the manager first, so the board is not touched before a game exists. A turn needs both
// the world's `AllBallReady` and a drag that has not fired; once it has, there is no origin even
// if the world's state has yet to change.
std::optional<Vec2> AimOrigin() {
    if (board::GameManager::IsInstanceNull()) return std::nullopt;
    const board::BoardScene& scene = board::BoardScene::Instance();
    const bool isTurnReady = board::GameManager::Instance().TheWorld.TheState == board::OVWorld::State::AllBallReady;
    if (!isTurnReady || scene.TheBallDragController->IsFired()) return std::nullopt;
    return scene.FirstBallIndicTrans->Position();
}

}  // namespace orvalin::drive::observe
