#pragma once

#include "engine/io/Worker.hpp"
#include "services/cloud/GameServices.hpp"

namespace orvalin::platform {

/// Keeps each saved game, together with its description, as one file in the folder of the setting "cloud.folder", or
/// else in "cloud" in the data folder. Two installations that share the folder share their saved games.
///
/// Such a folder may be kept by a network that takes any time to answer, or never does, so the files are read and
/// written on a thread of their own, as a real service would, and each answer comes back on the main thread.
class LocalCloud final : public services::GameServices {
public:
    void Activate(bool withDebugLog) override { _hasDebugLog = withDebugLog; }

    bool IsSignedIn() const override;
    void SignIn(std::function<void(services::SignInStatus)> onResult) override;

    void Open(const std::string& name, GameResult onResult) override;
    void Commit(const services::SavedGameMetadata& game, Bytes content, GameResult onResult) override;
    void Read(const services::SavedGameMetadata& game, ReadResult onResult) override;

private:
    bool _hasDebugLog = false;
    bool _isSignedIn = false;
    Worker _folder;
};

}  // namespace orvalin::platform
