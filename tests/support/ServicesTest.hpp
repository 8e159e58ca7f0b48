#pragma once

#include "data/save/UserData.hpp"
#include "engine/scene/Scenes.hpp"
#include "services/ConnectUserData.hpp"
#include "services/ServiceHost.hpp"
#include "support/EngineTest.hpp"

namespace orvalin {

/// Stands in for the application above the services: it notes what they ask, and writes the saves after each frame.
class ServicesTest : public EngineTest {
protected:
    struct HostRecord {
        std::string Country = "US";
        bool IsSceneReady = true;
        int InputBlocks = 0;
        std::vector<std::string> CountEvents;
        int RemoveAdsRefreshes = 0;
        int StarterKitRefreshes = 0;
    };

    /// Starts the services in a new runtime, as after a kill.
    void Boot() { Boot(Outside.All()); }
    void Boot(Backends backends) {
        Restart(backends);
        services::ServiceHost::Install(std::make_unique<RecordingHost>(Host));
        services::ConnectUserData();
        data::UserData::Initialize();
        SceneSingleton<Saver>("Saver");
    }

    static data::UserData& User() { return data::UserData::Instance(); }
    static auto& Undelivered() { return User().ThePackedLocalOnlyData.ThePackedMarketProductResultQueue.TheQueue; }

    static void Play(Routine routine) { SceneSingleton<Saver>("Saver").StartRoutine(std::move(routine)); }

    /// Makes the files whose paths end like this unwritable; an empty text mends the disk.
    void FailWritesTo(std::string ending) {
        Outside.TheFiles.FailsToWrite = [ending = std::move(ending)](const std::string& path) {
            return !ending.empty() && path.ends_with(ending);
        };
    }

    /// Empty when there is no such file.
    std::string TextOf(const std::string& path) {
        return std::string(AsText(Outside.TheFiles.Read(path, kAnySize).value_or(Bytes())));
    }

    HostRecord Host;

private:
    class RecordingHost final : public services::ServiceHost {
    public:
        explicit RecordingHost(HostRecord& record) : _record(record) {}

        void SetPreventEmpty(bool isActive) override { _record.InputBlocks += isActive ? 1 : -1; }
        std::string GetCountryCode() override { return _record.Country; }
        void LogCountEvent(const std::string& name) override { _record.CountEvents.push_back(name); }
        bool IsSceneReady() override { return _record.IsSceneReady; }
        SceneObject& MainCanvas() override { return _canvas; }
        void ForceSetupFromRemoveADItem() override { ++_record.RemoveAdsRefreshes; }
        void RefreshShowHideStarterKit() override { ++_record.StarterKitRefreshes; }

    private:
        HostRecord& _record;
        SceneObject& _canvas = SceneObject::Create("Canvas_Main").SetSize({720, 1280});
    };

    class Saver final : public Component {
        void LateUpdate(float /*delta*/) override {
            User().CheckDirtyUserData();
            User().CheckDirtyLocalOnlyData();
        }
    };
};

}  // namespace orvalin
