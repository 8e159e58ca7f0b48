/*
 * Picks a drawable's night or day tint by the brightness of the main camera's background, checked
 * on enabling and on each update.
 */
#include "board/view/SkinTint.hpp"

#include "engine/render/Camera.hpp"
#include "engine/scene/SceneObject.hpp"

namespace orvalin::board::view {
namespace {

bool IsLight(Color color) {
    // A plain mean that ignores alpha; exactly 0.5 still counts as dark.
    return (color.r + color.g + color.b) / 3 > 0.5f;
}

}  // namespace

void SkinTint::AddTo(Drawable& target, Color night, Color day) {
    target.Object().Add<SkinTint>(target, night, day);
}

void SkinTint::AddOverBackgroundTo(Drawable& target, Color night, Color day) {
    target.Object().Add<SkinTint>(target, night, day, true);
}

void SkinTint::Refresh() {
    const Camera* camera = Camera::Main();
    // Without a main camera the night tint applies.
    const Color background = camera ? camera->Background : kBlack;
    // `_background` is empty at first, so the first call gets past this and writes a tint.
    if (background == _background) return;
    _background = background;
    const Color tint = IsLight(background) ? _day : _night;
    // A background that lets the screen below show through is no colour to blend with.
    const bool blends = _isOverBackground && background.a == 1;
    // White at alpha 0.7 over black becomes an opaque 0.7 grey.
    _target->Tint = blends ? Lerp(background, tint.WithAlpha(1), tint.a) : tint;
}

}  // namespace orvalin::board::view
