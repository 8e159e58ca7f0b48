#pragma once

#include <memory>
#include <string>

namespace orvalin {
class SceneObject;
}

namespace orvalin::services {

/// What the services need of the application above them. Main thread only.
class ServiceHost {
public:
    /// Throws while none is installed.
    static ServiceHost& Instance();
    static void Install(std::unique_ptr<ServiceHost> host);

    virtual ~ServiceHost() = default;

    /// The counted input block.
    virtual void SetPreventEmpty(bool isActive) = 0;
    /// Upper case; "AA" when unknown.
    virtual std::string GetCountryCode() = 0;
    virtual void LogCountEvent(const std::string& name) = 0;

    /// Whether the main scene has registered itself. The operations below are only called once it has.
    virtual bool IsSceneReady() = 0;
    /// The object "Canvas_Main".
    virtual SceneObject& MainCanvas() = 0;
    virtual void ForceSetupFromRemoveADItem() = 0;
    virtual void RefreshShowHideStarterKit() = 0;
};

}  // namespace orvalin::services
