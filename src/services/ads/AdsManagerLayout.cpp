#include <algorithm>
#include <cmath>

#include "data/constant/Layout.hpp"
#include "engine/io/Device.hpp"
#include "engine/scene/Resources.hpp"
#include "engine/ui/Image.hpp"
#include "services/ServiceHost.hpp"
#include "services/ads/AdsManager.hpp"

namespace orvalin::services {
namespace {

/// The density at which a device-independent pixel is one pixel.
constexpr float kBaselineDpi = 160;
constexpr float kBannerHeightDp = 50;
/// The banner is laid out for screens of this density; on denser ones it takes the same share of the height.
constexpr float kLayoutDpi = 285;

}  // namespace

int AdsManager::CalculateBannerHeight() {
    return BannerHeightOn(ServiceHost::Instance().MainCanvas());
}

int AdsManager::BannerHeightOn(const SceneObject& canvas) {
    const DeviceInfo& device = Device::Instance().Info();
    const float effectiveHeight = std::trunc(device.ScreenSize.y / std::min(kLayoutDpi / device.Dpi, 1.0f));
    return static_cast<int>(DPToPixel(canvas.Size().y, effectiveHeight, kBannerHeightDp, device.Dpi));
}

float AdsManager::DPToPixel(float fixedResolutionHeight, float resolutionHeight, float dpHeight, float dpi) {
    return fixedResolutionHeight * dpi / resolutionHeight / kBaselineDpi * dpHeight;
}

void AdsManager::CreateDebugBanner(float bannerHeight) {
    constexpr Vec2 kTopCentre{0.5f, 1};
    SceneObject& banner = ServiceHost::Instance().MainCanvas().Child(0).AddChild("DebugBanner");
    banner.SetAnchor(kTopCentre).SetPivot(kTopCentre).SetSize({Constant::ReferenceWidth, bannerHeight});
    banner.Add<Image>(SpriteNamed("ui/round_8")).Tint = Color{1, 0, 0, 1};
}

}  // namespace orvalin::services
