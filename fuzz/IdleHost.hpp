#pragma once

#include <stdexcept>

#include "data/save/UserData.hpp"
#include "engine/scene/Scenes.hpp"
#include "services/ServiceHost.hpp"

namespace orvalin::fuzz {

/// The application above the services as it is during the title: without screens, but saving after each frame.
class IdleHost final : public services::ServiceHost {
public:
    static void Start() {
        Install(std::make_unique<IdleHost>());
        SceneSingleton<Saver>("Saver");
    }

    void SetPreventEmpty(bool /*isActive*/) override {}
    std::string GetCountryCode() override { return "US"; }
    void LogCountEvent(const std::string& /*name*/) override {}
    bool IsSceneReady() override { return false; }
    SceneObject& MainCanvas() override { throw std::logic_error("there is no main scene"); }
    void ForceSetupFromRemoveADItem() override {}
    void RefreshShowHideStarterKit() override {}

private:
    class Saver final : public Component {
        void LateUpdate(float /*delta*/) override {
            data::UserData::Instance().CheckDirtyUserData();
            data::UserData::Instance().CheckDirtyLocalOnlyData();
        }
    };
};

}  // namespace orvalin::fuzz
