/*
 * Fits the menu, the popups and the board to the space that the ad banner leaves. Setup shows or
 * hides the banner, uses the returned height as the top inset of the menu anchors and the popup
 * root, and hands whatever exceeds kBannerRoom to SqueezeBoard. That step also writes the shared
 * vertical scale and grid height in Constant, so code that reads them earlier gets the old values.
 */
#include "data/constant/Layout.hpp"
#include "engine/io/Device.hpp"
#include "framework/components/RectTransformExt.hpp"
#include "screens/ShowPopup.hpp"
#include "screens/kit/BoardArea.hpp"
#include "screens/menu/UIMainMenuPanel.hpp"
#include "services/ads/AdsManager.hpp"

namespace orvalin::screens {
namespace {

using framework::RectTransformExt::SetRectLTRB;

constexpr float kHeaderHeight = 330;
constexpr float kFooterHeight = 155;
constexpr float kWideScreenFooterHeight = 150;

constexpr float kBoardHeight = 920;

/// Returns the height that the banner takes, in units of the main canvas.
float ShowOrHideBanner() {
    services::AdsManager& ads = services::AdsManager::Instance();
    if (services::AdsManager::IsBannerPaidOff()) {
        ads.HideBannerView();
        return 0;
    }
    ads.ShowBannerView();
    return static_cast<float>(services::AdsManager::CalculateBannerHeight());
}

void SqueezeBoard(SceneObject& hudRoot, float excess) {
    // An excess of 92 gives (920 - 92) / 920 = 0.9: the board keeps its width and loses a tenth of
    // its height. The same factor goes into Constant so that the grid numbers agree with the
    // scaled node.
    const float scale = (kBoardHeight - excess) / kBoardHeight;
    hudRoot.SetSize({Constant::ReferenceWidth, Constant::ReferenceHeight - excess});
    Scene().Object().Parent()->Find("GameRoot")->SetLocalScale({1, scale});
    Constant::SetScreenYScaleFactor(scale);
    Constant::SetGameGridSizeY(scale * Constant::GameGridSize);
}

}  // namespace

void UIMainMenuPanel::Setup() {
    const float bannerHeight = ShowOrHideBanner();
    Log::Info("BannerSize : {}", bannerHeight);
    SetRectLTRB(*Object().Find("AnchorCT"), 0, bannerHeight, 0, 0);

    constexpr float kReferenceAspect = static_cast<float>(Constant::ReferenceHeight) / Constant::ReferenceWidth;
    const Vec2 screen = Device::Instance().Info().ScreenSize;
    // Capped at 1, so that only a screen squatter than the reference counts as wide.
    const float scaleFactorForBanner = std::min(screen.y / screen.x / kReferenceAspect, 1.0f);
    const bool isWide = scaleFactorForBanner < 1;
    SetRectLTRB(*Object().Find("AnchorC2/root"), 0, bannerHeight + kHeaderHeight, 0,
                isWide ? kWideScreenFooterHeight : kFooterHeight);

    SceneObject& hudRoot = *Scene().GameScreenRectFrame->Find("root");
    if (isWide) {
        Log::Error("찌그러트리자");
        Log::Error("scaleFactor {}", scaleFactorForBanner);
    } else {
        const float canvasHeight = Scene().MainCanvas->Object().Size().y;
        Log::Info("canvasUIHeight= {0}", canvasHeight);
        if (canvasHeight > Constant::ReferenceHeight) {
            // Half the surplus: a canvas 200 units taller than the reference lifts the root by
            // 100.
            const float lift = (canvasHeight - Constant::ReferenceHeight) / 2;
            hudRoot.SetAnchoredPosition({0, lift});
            Log::Info("anchoredPosition= {0}", fmt::format("(0, {})", lift));
        }
    }

    SetRectLTRB(*Scene().PopupRootRTTrans, 0, bannerHeight, 0, 0);
    if (bannerHeight > kBannerRoom) SqueezeBoard(hudRoot, bannerHeight - kBannerRoom);
}

}  // namespace orvalin::screens
