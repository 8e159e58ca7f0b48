#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "data/Enumerations.hpp"
#include "engine/scene/SceneObject.hpp"
#include "framework/text/SystemLanguage.hpp"
#include "services/analytics/AnalyticsBackend.hpp"

namespace orvalin::shell {

/// The application singleton: the screen set-up, the counted input block, the back key, the saving at the end of each
/// frame, and the gate that analytics events pass.
class ApplicationManager final : public Component {
public:
    /// Selecting an object with this tag leaves `LastSelectedGO` as it is.
    static constexpr std::string_view kPreventTag = "PreventUI";

    static ApplicationManager& Instance();
    static bool IsInstanceNull();

    /// Creates this, the tables, the saves and the sound manager, in that order; does nothing a second time.
    static void Initialize();

    /// The device's language, or English when it is unknown.
    static framework::SystemLanguage GetLanguageCode();
    /// Upper case; "AA" when unknown.
    static std::string GetCountryCode();

    float ScreenWHRatio = 0;
    float ReferenceScreenPhysicRatio = 0;
    Vec2 PreferUIResolution{0, 0};
    /// Below 1 on a screen that is narrower than the reference.
    float PreferWidthScale = 1;

    /// The control that was pressed last.
    Handle<SceneObject> LastSelectedGO;
    /// Where rewards fly from: that control, or the world's origin once it is gone.
    Vec2 LastSelectedPosition() const { return LastSelectedGO ? LastSelectedGO->Position() : Vec2{0, 0}; }

    /// Raises or lowers the input block; the calls must pair. A routine holds a `board::InputBlock` instead.
    void SetPreventEmpty(bool isActive);
    int PreventEmptyCount() const { return _preventEmptyCount; }

    // Analytics

    /// Starts the back end's readiness check. Until that has succeeded, events wait.
    void CheckAnalyticsDependencies();

    void FBaseLogEvent(std::string name, services::AnalyticsParameters parameters);
    void LogInGameFlowEvent(const std::string& key, const std::string& value);
    void LogEventService(const std::string& key, const std::string& value);
    void LogEventGoldSpend(const std::string& dataID);
    /// `value` is the stage index.
    void LogEventLevelItem(int value);
    void LogEventLevelEnd(data::GameModeType modeType, bool isSuccess, bool isFirstTouch, int value);

private:
    /// Shared with the worker thread of the readiness check, which may outlive the runtime.
    struct Readiness {
        std::mutex FBaseSyncObject;
        bool IsFBaseInitSync = false;
    };

    struct FBLazyLog {
        /// Sends one event.
        std::function<void()> CapturedFunc;
    };

    void Created() override;
    void Update(float delta) override;
    void LateUpdate(float delta) override;
    void AppQuitting() override;

    void OnBackKey();
    bool IsAnalyticsReady() const;
    void FlushDeferredEvents();

    int _preventEmptyCount = 0;
    std::shared_ptr<Readiness> _readiness = std::make_shared<Readiness>();
    std::vector<FBLazyLog> FBaseEvents;
};

/// Sends the event with a count of 1 to the attribution SDK, and then to analytics.
void LogCountEvent(const std::string& name);

}  // namespace orvalin::shell
