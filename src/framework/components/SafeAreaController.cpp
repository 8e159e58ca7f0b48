/*
 * Turns the safe area into anchors, unless it equals the stored one.
 */
#include "framework/components/SafeAreaController.hpp"

#include "engine/io/Device.hpp"

namespace orvalin::framework {

void SafeAreaController::Created() {
    const DeviceInfo& device = Device::Instance().Info();
    if (device.SafeArea == LastSafeArea) return;

    LastSafeArea = device.SafeArea;
    // On a 1000 by 2000 screen, a lower edge at 100 gives an anchor of 0.05.
    LastAnchorMin = LastSafeArea.Min / device.ScreenSize;
    LastAnchorMax = LastSafeArea.Max / device.ScreenSize;
    for (const Handle<SceneObject>& root : PanelRoots) root->SetAnchors(LastAnchorMin, LastAnchorMax);
}

}  // namespace orvalin::framework
