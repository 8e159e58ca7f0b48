/*
 * Keeps the list of enabled cameras and converts points between screen and world. Enabling appends
 * a camera and disabling takes it out, so the order of the list settles which one is main.
 * Conversions build their map afresh from a view and the present screen size, and invert it for
 * screen points.
 */
#include "engine/render/Camera.hpp"

#include "engine/io/Device.hpp"
#include "engine/scene/Singleton.hpp"

namespace orvalin {
namespace {

std::vector<Handle<Camera>>& LiveCameras() {
    return Singleton<std::vector<Handle<Camera>>>();
}

Affine ToScreen(const View& view) {
    return view.ToSurface(Device::Instance().Info().ScreenSize);
}

}  // namespace

Camera* Camera::Main() {
    const auto& cameras = All();
    // Searches from the back for the camera enabled last, and passes over empty handles before
    // reading a target.
    const auto found = std::find_if(cameras.rbegin(), cameras.rend(), [](const auto& c) { return c && !c->Target; });
    return found == cameras.rend() ? nullptr : found->Get();
}

const std::vector<Handle<Camera>>& Camera::All() {
    return LiveCameras();
}

void Camera::Enabled() {
    LiveCameras().emplace_back(this);
}

void Camera::Disabled() {
    std::erase_if(LiveCameras(), [this](const Handle<Camera>& camera) { return camera.Get() == this; });
}

Vec2 Camera::ScreenToWorld(Vec2 screenPoint) const {
    return ToScreen(Sees()).InversePoint(screenPoint);
}

Vec2 Camera::WorldToScreen(Vec2 worldPoint) const {
    return ToScreen(Sees()).Point(worldPoint);
}

Vec2 ScreenToWorld(Vec2 screenPoint) {
    return ToScreen(View::Main()).InversePoint(screenPoint);
}

Vec2 WorldToScreen(Vec2 worldPoint) {
    return ToScreen(View::Main()).Point(worldPoint);
}

}  // namespace orvalin
