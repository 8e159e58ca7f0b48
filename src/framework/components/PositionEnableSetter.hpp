#pragma once

#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Canvas.hpp"

namespace orvalin::framework {

/// Moves its object to the target whenever it is enabled.
class PositionEnableSetter final : public Component {
public:
    Handle<SceneObject> TargetTransform;
    /// With all three of these set, the layout places the object, and it is left where it is.
    Handle<SceneObject> TargetRTTransform;
    Handle<Canvas> TargetCanvas;
    Handle<SceneObject> ThisRTTransform;

private:
    void Enabled() override {
        const bool isLaidOut = TargetRTTransform && ThisRTTransform && TargetCanvas;
        if (!isLaidOut && TargetTransform) Object().SetPosition(TargetTransform->Position());
    }
};

}  // namespace orvalin::framework
