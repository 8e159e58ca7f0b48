#pragma once

#include "engine/scene/Component.hpp"
#include "engine/ui/CanvasGroup.hpp"

namespace orvalin::shell {

/// The scenes' indices in the build.
inline constexpr int kTitleScene = 0;
inline constexpr int kMainScene = 1;

/// Starts the app: brings the services up one a frame behind the title picture, loads the main scene, hands over to
/// it, and unloads its own scene.
class TitleSceneEntry final : public Component {
public:
    /// Of the title picture.
    Handle<CanvasGroup> TheCanvasGroup;

    /// For platforms that ask the player whether they may be tracked.
    static void onRequestTrackingHandler(int errorCode);

private:
    void Created() override;
    void Started() override { StartRoutine(Start()); }

    Routine Start();
    Routine etorFadeOut();
};

}  // namespace orvalin::shell
