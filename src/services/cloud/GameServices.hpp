#pragma once

#include <functional>
#include <string>

#include "engine/core/Bytes.hpp"

namespace orvalin::services {

enum class SignInStatus { Success, InternalError, Canceled };

struct SavedGameMetadata {
    std::string Name;
    /// Empty for a saved game that was never written.
    std::string Description;
};

struct SavedGameStatus {
    static constexpr char kSuccess[] = "Success";

    /// Any other name is that of a failure.
    std::string Name = kSuccess;

    bool IsSuccess() const { return Name == kSuccess; }
};

/// The game-services SDK. Each result is delivered once, on the main thread.
class GameServices {
public:
    using GameResult = std::function<void(const SavedGameStatus&, const SavedGameMetadata&)>;
    using ReadResult = std::function<void(const SavedGameStatus&, const Bytes&)>;

    virtual ~GameServices() = default;

    virtual void Activate(bool withDebugLog) = 0;

    virtual bool IsSignedIn() const = 0;
    virtual void SignIn(std::function<void(SignInStatus)> onResult) = 0;

    /// Reads from the cache or the network, and settles conflicts by keeping the unmerged version.
    virtual void Open(const std::string& name, GameResult onResult) = 0;
    /// Replaces the content of an opened game, and its description with that of `game`.
    virtual void Commit(const SavedGameMetadata& game, Bytes content, GameResult onResult) = 0;
    virtual void Read(const SavedGameMetadata& game, ReadResult onResult) = 0;
};

}  // namespace orvalin::services
