#include "services/cloud/GpgsManager.hpp"

#include "data/save/UserData.hpp"
#include "engine/core/DateText.hpp"
#include "engine/core/Log.hpp"
#include "engine/io/Clock.hpp"
#include "engine/scene/Singleton.hpp"
#include "services/Callback.hpp"
#include "services/Providers.hpp"

namespace orvalin::services {
namespace {

constexpr char kSavedGameName[] = "savegame";

struct CloudState {
    GpgsManager::WorkSuccess OnSaveWorkSuccess;
    std::function<void()> OnSaveWorkFail;
    GpgsManager::LoadCheck OnLoadCheck;
    SignInStatus LastSignInStatus = SignInStatus::InternalError;
};

GameServices& Sdk() {
    return *Providers::Instance().TheGameServices;
}

std::string DescribeNow() {
    return "Saved Game at " + ToText(DateTime::FromTicks(Clock::Instance().Now()));
}

void Fail(std::string_view step, const SavedGameStatus& status) {
    Log::Warning("Error {} game: {}", step, status.Name);
    Notify(GpgsManager::OnSaveWorkFail());
}

}  // namespace

GpgsManager::WorkSuccess& GpgsManager::OnSaveWorkSuccess() {
    return Singleton<CloudState>().OnSaveWorkSuccess;
}

std::function<void()>& GpgsManager::OnSaveWorkFail() {
    return Singleton<CloudState>().OnSaveWorkFail;
}

GpgsManager::LoadCheck& GpgsManager::OnLoadCheck() {
    return Singleton<CloudState>().OnLoadCheck;
}

SignInStatus GpgsManager::LastSignInStatus() {
    return Singleton<CloudState>().LastSignInStatus;
}

void GpgsManager::Init() {
    Sdk().Activate(/*withDebugLog=*/true);
    Authenticate();
}

void GpgsManager::Authenticate() {
    if (LastSignInStatus() != SignInStatus::Success) Sdk().SignIn(OnSignInResult);
}

void GpgsManager::OnSignInResult(SignInStatus status) {
    Singleton<CloudState>().LastSignInStatus = status;
}

void GpgsManager::Login(std::function<void(bool)> onComplete) {
    if (Sdk().IsSignedIn()) return onComplete(true);
    Sdk().SignIn(
        [onComplete = std::move(onComplete)](SignInStatus status) { onComplete(status == SignInStatus::Success); });
}

void GpgsManager::SignInAndOpen(GameServices::GameResult onOpened) {
    Login([onOpened = std::move(onOpened)](bool isSignedIn) {
        if (isSignedIn) return Sdk().Open(kSavedGameName, onOpened);
        Log::Warning("The sign-in for the saved game failed");
        Notify(OnSaveWorkFail());
    });
}

void GpgsManager::SaveGame() {
    SignInAndOpen(SavedGameWrite);
}

void GpgsManager::LoadGame() {
    SignInAndOpen(SavedGameLoad);
}

void GpgsManager::LoadGame(const SavedGameMetadata& game) {
    Sdk().Read(game, SavedGameLoaded);
}

void GpgsManager::SavedGameWrite(const SavedGameStatus& status, const SavedGameMetadata& game) {
    if (!status.IsSuccess()) return Fail("opening", status);
    Log::Info("Saving to {}", game.Name);
    Sdk().Commit({game.Name, DescribeNow()}, data::UserData::Instance().GetThePackedUserData(), SavedGameWritten);
}

void GpgsManager::SavedGameWritten(const SavedGameStatus& status, const SavedGameMetadata& game) {
    if (!status.IsSuccess()) return Fail("saving", status);
    Log::Info("Game {} written", game.Description);
    Notify(OnSaveWorkSuccess(), std::nullopt, game);
}

void GpgsManager::SavedGameLoad(const SavedGameStatus& status, const SavedGameMetadata& game) {
    if (!status.IsSuccess()) {
        Notify(OnLoadCheck(), std::nullopt);
        Log::Warning("Error opening game: {}", status.Name);
        return;
    }
    Log::Info("Loading from {}", game.Name);
    Log::Info("{}", game.Description);
    const bool wasEverSaved = !game.Description.empty() && game.Description != "(null)";
    Notify(OnLoadCheck(), wasEverSaved ? std::optional(game) : std::nullopt);
}

void GpgsManager::SavedGameLoaded(const SavedGameStatus& status, const Bytes& data) {
    if (!status.IsSuccess()) return Fail("reading", status);
    Log::Info("SaveGameLoaded, success={}", status.Name);
    Notify(OnSaveWorkSuccess(), data, std::nullopt);
}

}  // namespace orvalin::services
