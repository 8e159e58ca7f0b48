#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/render/Label.hpp"
#include "engine/ui/Image.hpp"
#include "framework/text/LocalizeTMText.hpp"
#include "framework/windows/UIPanel.hpp"
#include "screens/feedback/NotificationType.hpp"

namespace orvalin::screens {

/// A toast. Each new one pushes those before it up.
class UICommonNotification final : public framework::UIPanel {
public:
    /// The open toasts, oldest first.
    static const std::vector<Handle<UICommonNotification>>& AllNotify();
    /// Forgets them without closing any.
    static void ResetAllNotify();

    Handle<Animator> TheAnimator;
    /// Its height is the step between two toasts.
    Handle<SceneObject> RegionTrans;
    Handle<orvalin::Image> Image;
    Handle<Label> Text;
    Handle<framework::LocalizeTMText> TextLoc;

    float TargetOffsetY = 0;

    using UIPanel::Open;
    void Open(const std::string& locKey, Color contentsColor, float showPeriod, NotificationType pType, float scale,
              float holdOffsetY);
    /// Returns it to its pool at once.
    bool Close() override;

private:
    void LateUpdate(float delta) override;
    void Destroyed() override;

    Routine etorLifetime(float showPeriod);
    Routine etorPlayThrough(std::string_view state) const;

    float _targetHoldOffsetY = 0;
};

}  // namespace orvalin::screens
