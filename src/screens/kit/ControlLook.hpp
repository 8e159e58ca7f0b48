#pragma once

#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Selectable.hpp"

namespace orvalin::screens::kit {

/// Makes a control answer: its face sinks while it is pressed, and it turns grey while it can't be used.
class ControlLook : public Component {
public:
    ControlLook(Selectable& control, SceneObject& face, CanvasGroup& group)
        : _control(control), _face(face), _group(group), _restPosition(face.AnchoredPosition()) {}

    /// Off for a control that shows in a way of its own that it is locked.
    bool GreysOut = true;

private:
    void Disabled() override { Sink(0); }
    void LateUpdate(float delta) override;
    void Sink(float depth);

    Handle<Selectable> _control;
    Handle<SceneObject> _face;
    Handle<CanvasGroup> _group;
    Vec2 _restPosition;
    float _depth = 0;
};

}  // namespace orvalin::screens::kit
