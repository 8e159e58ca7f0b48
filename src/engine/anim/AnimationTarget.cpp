/*
 * Writes single animated values to a scene object. The constructor looks up the components once
 * and records the rest pose; Set then derives offsets, scales and rotations from that pose and not
 * from the present one, so repeated writes do not accumulate.
 */
#include "engine/anim/AnimationTarget.hpp"

#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"

namespace orvalin {

AnimationTarget::AnimationTarget(SceneObject* object) : _object(object) {
    if (!object) return;
    _group = object->Get<CanvasGroup>();
    _drawable = object->Get<Drawable>();
    _image = object->Get<Image>();
    _restPosition = object->AnchoredPosition();
    _restScale = object->LocalScale();
    _restRotation = object->LocalRotation();
}

void AnimationTarget::Set(Animated property, float value) const {
    SceneObject* object = _object.Get();
    // This check must precede any use of the component pointers, which dangle once the object is
    // gone.
    if (!object) return;

    // The present values supply the axis that a one-axis property leaves alone, so tracks for x
    // and y can work on the same object.
    const Vec2 position = object->AnchoredPosition();
    const Vec2 scale = object->LocalScale();
    switch (property) {
        case Animated::OffsetX: object->SetAnchoredPosition({_restPosition.x + value, position.y}); break;
        case Animated::OffsetY: object->SetAnchoredPosition({position.x, _restPosition.y + value}); break;
        case Animated::Scale: object->SetLocalScale(_restScale * value); break;
        case Animated::ScaleX: object->SetLocalScale({_restScale.x * value, scale.y}); break;
        case Animated::ScaleY: object->SetLocalScale({scale.x, _restScale.y * value}); break;
        case Animated::Rotation: object->SetLocalRotation(_restRotation + value); break;
        case Animated::Alpha: SetAlpha(Clamp01(value)); break;
        case Animated::Fill:
            if (_image) _image->FillAmount = Clamp01(value);
            break;
        case Animated::Active: object->SetActive(value > 0.5f); break;
    }
}

void AnimationTarget::SetAlpha(float alpha) const {
    if (_group) {
        _group->Alpha = alpha;
    } else if (_drawable) {
        _drawable->Tint.a = alpha;
    }
}

}  // namespace orvalin
