/*
 * Saves and loads the game through asynchronous SDK steps, each started by the result of the one
 * before: sign in, open the one saved game, then commit to it or report it. The steps of a request
 * pass on one shared copy of the callbacks. A load has two halves: the first ends at OnLoadCheck,
 * and reading the bytes is a request of its own.
 */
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

}  // namespace

struct GpgsManager::Callbacks {
    WorkSuccess OnSaveWorkSuccess;
    std::function<void()> OnSaveWorkFail;
    LoadCheck OnLoadCheck;
};

namespace {

struct CloudState {
    GpgsManager::Callbacks Installed;
    // Starting from InternalError lets the first Authenticate reach the SDK, since only Success
    // stops it.
    SignInStatus LastSignInStatus = SignInStatus::InternalError;
};

GameServices& Sdk() {
    return *Providers::Instance().TheGameServices;
}

std::string DescribeNow() {
    return "Saved Game at " + ToText(DateTime::FromTicks(Clock::Instance().Now()));
}

void Fail(const std::function<void()>& onFail, std::string_view step, const SavedGameStatus& status) {
    Log::Warning("Error {} game: {}", step, status.Name);
    Notify(onFail);
}

}  // namespace

GpgsManager::WorkSuccess& GpgsManager::OnSaveWorkSuccess() {
    return Singleton<CloudState>().Installed.OnSaveWorkSuccess;
}

std::function<void()>& GpgsManager::OnSaveWorkFail() {
    return Singleton<CloudState>().Installed.OnSaveWorkFail;
}

GpgsManager::LoadCheck& GpgsManager::OnLoadCheck() {
    return Singleton<CloudState>().Installed.OnLoadCheck;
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

// The status that Authenticate tests is written here alone; a sign-in begun by Login does not
// change it.
void GpgsManager::OnSignInResult(SignInStatus status) {
    Singleton<CloudState>().LastSignInStatus = status;
}

// If the player is already signed in, onComplete runs before this returns, otherwise when the SDK
// answers. Canceled and InternalError both come out as false.
void GpgsManager::Login(std::function<void(bool)> onComplete) {
    if (Sdk().IsSignedIn()) return onComplete(true);
    Sdk().SignIn(
        [onComplete = std::move(onComplete)](SignInStatus status) { onComplete(status == SignInStatus::Success); });
}

GpgsManager::Request GpgsManager::Begin() {
    return std::make_shared<const Callbacks>(Singleton<CloudState>().Installed);
}

// A failed sign-in goes to OnSaveWorkFail for a load as well, and OnLoadCheck is then not called.
void GpgsManager::SignInAndOpen(const Request& request,
                                void (*onOpened)(const Request&, const SavedGameStatus&, const SavedGameMetadata&)) {
    Login([request, onOpened](bool isSignedIn) {
        if (!isSignedIn) {
            Log::Warning("The sign-in for the saved game failed");
            return Notify(request->OnSaveWorkFail);
        }
        Sdk().Open(kSavedGameName, [request, onOpened](const SavedGameStatus& status, const SavedGameMetadata& game) {
            onOpened(request, status, game);
        });
    });
}

void GpgsManager::SaveGame() {
    SignInAndOpen(Begin(), SavedGameWrite);
}

void GpgsManager::LoadGame() {
    SignInAndOpen(Begin(), SavedGameLoad);
}

void GpgsManager::LoadGame(const SavedGameMetadata& game) {
    // Begin runs anew here, so the read answers to the callbacks installed by now, not to those of
    // the first half. There is no sign-in or opening, so `game` has to be one that OnLoadCheck has
    // passed on.
    Sdk().Read(game, [request = Begin()](const SavedGameStatus& status, const Bytes& data) {
        SavedGameLoaded(request, status, data);
    });
}

void GpgsManager::SavedGameWrite(const Request& request, const SavedGameStatus& status, const SavedGameMetadata& game) {
    if (!status.IsSuccess()) return Fail(request->OnSaveWorkFail, "opening", status);
    Log::Info("Saving to {}", game.Name);
    // The user data is fetched only now, not when SaveGame was called. The description is never
    // empty, which is how a later load knows that the game was written.
    Sdk().Commit({game.Name, DescribeNow()}, data::UserData::Instance().GetThePackedUserData(),
                 [request](const SavedGameStatus& written, const SavedGameMetadata& metadata) {
                     SavedGameWritten(request, written, metadata);
                 });
}

void GpgsManager::SavedGameWritten(const Request& request, const SavedGameStatus& status,
                                   const SavedGameMetadata& game) {
    if (!status.IsSuccess()) return Fail(request->OnSaveWorkFail, "saving", status);
    Log::Info("Game {} written", game.Description);
    // Reads use the same callback with bytes and no metadata, so a receiver can tell the two apart
    // by which argument is filled.
    Notify(request->OnSaveWorkSuccess, std::nullopt, game);
}

void GpgsManager::SavedGameLoad(const Request& request, const SavedGameStatus& status, const SavedGameMetadata& game) {
    if (!status.IsSuccess()) {
        Notify(request->OnLoadCheck, std::nullopt);
        Log::Warning("Error opening game: {}", status.Name);
        return;
    }
    Log::Info("Loading from {}", game.Name);
    Log::Info("{}", game.Description);
    // A description of "" or "(null)" passes nothing on; one that DescribeNow made, "Saved Game at
    // ...", passes the game.
    const bool wasEverSaved = !game.Description.empty() && game.Description != "(null)";
    Notify(request->OnLoadCheck, wasEverSaved ? std::optional(game) : std::nullopt);
}

void GpgsManager::SavedGameLoaded(const Request& request, const SavedGameStatus& status, const Bytes& data) {
    if (!status.IsSuccess()) return Fail(request->OnSaveWorkFail, "reading", status);
    Log::Info("SaveGameLoaded, success={}", status.Name);
    Notify(request->OnSaveWorkSuccess, data, std::nullopt);
}

}  // namespace orvalin::services
