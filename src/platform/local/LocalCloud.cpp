/*
 * Serves sign-in and saved games from JSON files. Open, Commit and Read share one pattern: the
 * path and the fault switch are taken at the call, a job on `_folder` does the file work, and the
 * step that it returns gives the callback a status. Only Commit writes; opening a game that has no
 * file succeeds with an empty description and creates nothing. The three do not ask whether the
 * player is signed in.
 */
#include "platform/local/LocalCloud.hpp"

#include "engine/anim/Tween.hpp"
#include "engine/io/Environment.hpp"
#include "engine/io/Settings.hpp"
#include "platform/local/JsonFile.hpp"
#include "platform/local/LocalFaults.hpp"
#include "services/web/Crypto.hpp"

namespace orvalin::platform {
namespace {

using services::SavedGameMetadata;
using services::SavedGameStatus;
using services::SignInStatus;

struct SavedGame {
    std::string Description;
    /// In Base64.
    std::string Content;

    static void Fields(auto& self, auto& codec) {
        codec.NameKeyed(data::Named{"description", self.Description}, data::Named{"content", self.Content});
    }
};

std::string PathOf(const std::string& name) {
    const std::string& folder = Settings::Instance().Text("cloud.folder");
    return (folder.empty() ? Environment::Instance().DataFolder + "/cloud" : folder) + '/' + name + ".json";
}

SavedGameStatus StatusOf(bool isSuccess) {
    return {isSuccess ? SavedGameStatus::kSuccess : "InternalError"};
}

// A missing or unusable file, empty content and text that is not Base64 all give nothing, which
// Read reports as "InternalError". So a game that was opened but not yet committed has no content
// to read.
std::optional<Bytes> ContentOf(const std::string& path, Files& files) {
    const auto game = JsonFile::Load<SavedGame>(path, files);
    if (!game || game->Content.empty()) return std::nullopt;
    try {
        return services::Crypto::FromBase64(game->Content);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

}  // namespace

// The switch is asked on each call, so turning it on during play signs the player out, and turning
// it off again restores an earlier sign-in.
bool LocalCloud::IsSignedIn() const {
    return _isSignedIn && !LocalFaults::Instance().SignIn;
}

void LocalCloud::SignIn(std::function<void(SignInStatus)> onResult) {
    CallNextFrame([this, onResult = std::move(onResult)] {
        _isSignedIn = !LocalFaults::Instance().SignIn;
        if (_hasDebugLog) Log::Info("Local cloud: {}", _isSignedIn ? "signed in" : "sign-in refused");
        onResult(_isSignedIn ? SignInStatus::Success : SignInStatus::Canceled);
    });
}

// Each job hands its callback on to its step, so that what the callback holds is let go of on the main thread. A job
// that is left behind at the end holds the files by reference, but only from within a call of theirs.

void LocalCloud::Open(const std::string& name, GameResult onResult) {
    // The captures are evaluated on the calling thread, so the job touches neither the settings
    // nor the switches, and a switch changed later does not affect a job already queued. The
    // lambda is `mutable` because `std::move` on a const capture would copy the callback and leave
    // one copy with the job.
    _folder.Run([&files = Files::Instance(), path = PathOf(name), name, isFailing = LocalFaults::Instance().CloudOpen,
                 onResult = std::move(onResult)]() mutable {
        // A damaged file opens as an empty game, or it could never be saved over.
        const SavedGame game = JsonFile::Load<SavedGame>(path, files).value_or(SavedGame());
        return [onResult = std::move(onResult), status = StatusOf(!isFailing),
                opened = SavedGameMetadata{name, game.Description}] { onResult(status, opened); };
    });
}

void LocalCloud::Commit(const SavedGameMetadata& game, Bytes content, GameResult onResult) {
    _folder.Run([&files = Files::Instance(), path = PathOf(game.Name), game, content = std::move(content),
                 isFailing = LocalFaults::Instance().CloudWrite, onResult = std::move(onResult)]() mutable {
        // Base64 makes four characters of three bytes, so 3 MiB of content take 4 MiB in the file,
        // which counts towards `JsonFile::kLimit` when it is loaded.
        const SavedGame file{game.Description, services::Crypto::ToBase64(content)};
        // A simulated failure skips the write, so the file keeps the content of the last commit.
        const bool isSaved = !isFailing && JsonFile::Save(path, file, files);
        return [onResult = std::move(onResult), status = StatusOf(isSaved), game] { onResult(status, game); };
    });
}

void LocalCloud::Read(const SavedGameMetadata& game, ReadResult onResult) {
    _folder.Run([&files = Files::Instance(), path = PathOf(game.Name), isFailing = LocalFaults::Instance().CloudRead,
                 onResult = std::move(onResult)]() mutable {
        const auto content = isFailing ? std::nullopt : ContentOf(path, files);
        return [onResult = std::move(onResult), status = StatusOf(content.has_value()),
                content = content.value_or(Bytes())] { onResult(status, content); };
    });
}

}  // namespace orvalin::platform
