#include "board/view/SkinTint.hpp"

#include "engine/render/Camera.hpp"
#include "engine/scene/SceneObject.hpp"

namespace orvalin::board::view {
namespace {

bool IsLight(Color color) {
    return (color.r + color.g + color.b) / 3 > 0.5f;
}

}  // namespace

void SkinTint::AddTo(Drawable& target, Color night, Color day) {
    target.Object().Add<SkinTint>(target, night, day);
}

void SkinTint::Refresh() {
    const Camera* camera = Camera::Main();
    const bool isDay = camera && IsLight(camera->Background);
    if (isDay == _isDay) return;
    _isDay = isDay;
    _target->Tint = isDay ? _day : _night;
}

}  // namespace orvalin::board::view
