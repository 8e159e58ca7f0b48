#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.hpp"
#include "engine/scene/Singleton.hpp"

namespace orvalin::services {

/// Where a platform with a native cloud store finds the callbacks to answer. The desktop has no such store.
class FrameworkBridge final : public Component {
public:
    using Callback = std::function<void(const std::string&)>;

    static Callback& gameSavedCallback() { return Singleton<Callbacks>().Saved; }
    static Callback& gameLoadedCallback() { return Singleton<Callbacks>().Loaded; }

    static void saveGame(const std::string& /*dictionaryString*/, Callback callback) {
        gameSavedCallback() = std::move(callback);
    }
    static void loadGame(Callback callback) { gameLoadedCallback() = std::move(callback); }

private:
    struct Callbacks {
        Callback Saved;
        Callback Loaded;
    };
};

}  // namespace orvalin::services
