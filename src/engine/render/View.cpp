/*
 * Fits the visible world to a surface, taking its extent from the main camera or else the device's
 * screen.
 */
#include "engine/render/View.hpp"

#include "engine/io/Device.hpp"
#include "engine/render/Camera.hpp"

namespace orvalin {

Vec2 ScreenInReferencePixels() {
    const Vec2 screen = Device::Instance().Info().ScreenSize;
    // One side always stays at the reference: a 1080 by 2400 screen gives 720 by 1600.
    return {std::max(kReferenceScreen.x, screen.x * kReferenceScreen.y / screen.y),
            std::max(kReferenceScreen.y, screen.y * kReferenceScreen.x / screen.x)};
}

View View::Main() {
    if (const Camera* camera = Camera::Main()) return camera->Sees();
    return {{0, 0}, ScreenInReferencePixels().y / (2 * kPixelsPerUnit)};
}

Affine View::ToSurface(Vec2 size) const {
    const float scale = size.y / (2 * HalfHeight);
    return {{scale, 0}, {0, -scale}, size * 0.5f - Vec2{Center.x, -Center.y} * scale};
}

}  // namespace orvalin
