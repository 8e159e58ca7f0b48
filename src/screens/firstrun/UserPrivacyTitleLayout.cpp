/*
 * Builds the consent checker with its panel on a canvas of its own below it, so that the panel
 * stays with the checker when scenes change.
 */
#include "engine/ui/Canvas.hpp"
#include "screens/firstrun/UIUserPrivacyGDPR.hpp"
#include "screens/firstrun/UserPrivacyTitle.hpp"
#include "screens/kit/Place.hpp"
#include "screens/kit/Sortings.hpp"

namespace orvalin::screens {

UserPrivacyTitle& UserPrivacyTitle::Build(SceneObject& parent) {
    auto& checker = parent.AddChild("UserPrivacyTitle").Add<UserPrivacyTitle>();
    SceneObject& canvas = checker.Object().AddChild("Canvas_Consent");
    Canvas::AddTo(canvas, kit::kConsentSorting);

    UIUserPrivacyGDPR& panel = UIUserPrivacyGDPR::Build(canvas);
    // Makes an answer in this panel move the checker to CheckADBefore.
    panel.IsTitleUI = true;
    checker.SetUIUserPrivacyGDPR(panel);
    return checker;
}

}  // namespace orvalin::screens
