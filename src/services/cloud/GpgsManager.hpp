#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "services/cloud/GameServices.hpp"

namespace orvalin::services {

/// Copies the user save to the cloud and back. Install the callbacks first; they stay until they are replaced. Each
/// request answers to the callbacks that were installed when it began, so that a late answer never reaches a newer
/// request's.
class GpgsManager {
public:
    using WorkSuccess = std::function<void(const std::optional<Bytes>&, const std::optional<SavedGameMetadata>&)>;
    using LoadCheck = std::function<void(const std::optional<SavedGameMetadata>&)>;

    GpgsManager() = delete;

    /// After a write, with the metadata; after a read, with the bytes.
    static WorkSuccess& OnSaveWorkSuccess();
    /// After a failed sign-in, write or read, or a failed opening for a save.
    static std::function<void()>& OnSaveWorkFail();
    /// After the opening for a load; with nothing if that failed or no game was ever saved.
    static LoadCheck& OnLoadCheck();

    /// The result of the start-up's sign-in.
    static SignInStatus LastSignInStatus();

    static void Init();
    static void Authenticate();
    static void OnSignInResult(SignInStatus status);
    /// Signs in unless the player already is.
    static void Login(std::function<void(bool)> onComplete);

    static void SaveGame();
    /// The first half of a load: looks for a saved game.
    static void LoadGame();
    /// The second half, once the player has confirmed: reads it.
    static void LoadGame(const SavedGameMetadata& game);

    /// The three callbacks together.
    struct Callbacks;

private:
    /// The callbacks that were installed when the request began.
    using Request = std::shared_ptr<const Callbacks>;

    static Request Begin();
    static void SignInAndOpen(const Request& request,
                              void (*onOpened)(const Request&, const SavedGameStatus&, const SavedGameMetadata&));

    static void SavedGameWrite(const Request& request, const SavedGameStatus& status, const SavedGameMetadata& game);
    static void SavedGameWritten(const Request& request, const SavedGameStatus& status, const SavedGameMetadata& game);
    static void SavedGameLoad(const Request& request, const SavedGameStatus& status, const SavedGameMetadata& game);
    static void SavedGameLoaded(const Request& request, const SavedGameStatus& status, const Bytes& data);
};

}  // namespace orvalin::services
