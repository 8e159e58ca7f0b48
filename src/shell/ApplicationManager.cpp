/*
 * Holds the application's start-up and its work in each frame. Initialize registers the singleton
 * before the tables, saves and sound, and Created measures the screen for the later scaling of UI
 * and camera. Update handles the back key and then sends waiting analytics events, while
 * LateUpdate notes the selected control and has the user data checked for changes. The input block
 * is a count shared by these paths: above zero, it also mutes the back key.
 */
#include "shell/ApplicationManager.hpp"

#include "board/world/MapCheck.hpp"
#include "data/constant/Ids.hpp"
#include "data/constant/Layout.hpp"
#include "data/save/UserData.hpp"
#include "data/tables/DataManager.hpp"
#include "engine/core/LetterCase.hpp"
#include "engine/io/Device.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/scene/Time.hpp"
#include "engine/ui/EventSystem.hpp"
#include "framework/sound/SoundManager.hpp"
#include "framework/windows/UIPopup.hpp"
#include "shell/SceneInstanceManager.hpp"
#include "shell/SceneStateManager.hpp"
#include "shell/Screens.hpp"

namespace orvalin::shell {

ApplicationManager& ApplicationManager::Instance() {
    return SceneSingleton<ApplicationManager>("ApplicationManager");
}

bool ApplicationManager::IsInstanceNull() {
    return !Registered<ApplicationManager>();
}

void ApplicationManager::Initialize() {
    // Registration doubles as the mark that start-up has run, so nothing may create the instance
    // before this call, or the tables, saves and sound would be skipped.
    if (!IsInstanceNull()) return;
    Instance();
    data::DataManager::Initialize();
    board::CheckKinds();
    data::UserData::Initialize();
    framework::SoundManager::Initialize();
}

framework::SystemLanguage ApplicationManager::GetLanguageCode() {
    const int language = Device::Instance().Info().Language;
    // The device's number is cast as it stands, so its numbering has to match that of
    // SystemLanguage.
    return language < 0 ? framework::SystemLanguage::English : static_cast<framework::SystemLanguage>(language);
}

std::string ApplicationManager::GetCountryCode() {
    const std::string code = ToUpper(Device::Instance().Info().Country);
    return code.empty() ? Constant::Service_DefaultCountryCode : code;
}

void ApplicationManager::Created() {
    LastSelectedGO = Object();

    Device& device = Device::Instance();
    const Vec2 screen = device.Info().ScreenSize;
    device.KeepScreenAwake();
    ScreenWHRatio = screen.y / screen.x;
    // With a reference of, say, 1080 by 1920, a screen of 1080 by 2400 gives a ratio of 1.25, a UI
    // width of 864 and a width scale of 0.8.
    ReferenceScreenPhysicRatio = screen.y / Constant::ReferenceHeight;
    PreferUIResolution = {screen.x / ReferenceScreenPhysicRatio, Constant::ReferenceHeight};
    PreferWidthScale = std::min(1.0f, PreferUIResolution.x / Constant::ReferenceWidth);
    Time::SetTargetFrameRate(Time::kFrameRate);
    Log::Info("WIDTH:{0}, HEIGHT:{1}, DPI:{2}", screen.x, screen.y, device.Info().Dpi);
}

void ApplicationManager::SetPreventEmpty(bool isActive) {
    // The floor of 0 keeps a surplus release from cancelling the next raise.
    _preventEmptyCount = std::max(_preventEmptyCount + (isActive ? 1 : -1), 0);
    // Before the main scene exists only the count changes; SceneInstanceManager::Created applies
    // it to the cover later.
    if (SceneInstanceManager::IsInstanceValid()) {
        SceneInstanceManager::Instance().PreventEmptyTrans->SetActive(_preventEmptyCount > 0);
    }
}

void ApplicationManager::Update(float /*delta*/) {
    if (Input::Instance().WasPressed(Key::Back) && _preventEmptyCount == 0) OnBackKey();
    FlushDeferredEvents();
}

void ApplicationManager::OnBackKey() {
    const SceneState state = SceneStateManager::Instance().TheState;
    if (state == SceneState::Title) return;

    framework::UIPopup::CheckNull();
    // One press closes one popup; Pause or Exit is offered only when none is open.
    if (framework::UIPopup* top = framework::UIPopup::TopPopup()) {
        top->Close();
    } else {
        Screens::Instance().Show(state == SceneState::Game ? Screens::Popup::Pause : Screens::Popup::Exit);
    }
}

void ApplicationManager::LateUpdate(float /*delta*/) {
    SceneObject* selected = EventSystem::Instance().Selected();
    if (selected && selected->Tag != kPreventTag) LastSelectedGO = selected;

    data::UserData::Instance().CheckDirtyUserData();
    data::UserData::Instance().CheckDirtyLocalOnlyData();
}

void ApplicationManager::AppQuitting() {
    data::UserData::Instance().SaveBeforeQuit();
}

}  // namespace orvalin::shell
