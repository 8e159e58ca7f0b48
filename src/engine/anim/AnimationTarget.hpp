#pragma once

#include "engine/anim/AnimationClip.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"

namespace orvalin {

class CanvasGroup;
class Drawable;
class Image;
class SceneObject;

/// The object that a track moves, with the rest pose that it had when this was made.
class AnimationTarget {
public:
    /// Without an object, or once that is destroyed, it does nothing.
    explicit AnimationTarget(SceneObject* object);

    void Set(Animated property, float value) const;

private:
    void SetAlpha(float alpha) const;

    Handle<SceneObject> _object;
    /// These live as long as the object does.
    CanvasGroup* _group = nullptr;
    Drawable* _drawable = nullptr;
    Image* _image = nullptr;
    Vec2 _restPosition{0, 0};
    Vec2 _restScale{1, 1};
    float _restRotation = 0;
};

}  // namespace orvalin
