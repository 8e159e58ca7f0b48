#include "screens/firstrun/UIUserPrivacyGDPR.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/scene/Input.hpp"
#include "engine/scene/SceneObject.hpp"
#include "screens/firstrun/UserPrivacyTitle.hpp"
#include "services/ads/Consent.hpp"

namespace orvalin::screens {

void UIUserPrivacyGDPR::Created() {
    AgreeBtn->OnClick.Set([this] { OnClickAgreeBtn(); });
    DisagreeBtn->OnClick.Set([this] { OnClickDisagreeBtn(); });
}

void UIUserPrivacyGDPR::Enabled() {
    Object().Get<Animator>()->SetTrigger("Open");
    // The back key must not open or close the popups that lie hidden below.
    Input::Instance().CaptureKeys(*this, [](Key) {});
}

void UIUserPrivacyGDPR::Answer(bool hasAgreed) {
    if (IsTitleUI) UserPrivacyTitle::Instance()->SetStateCheckADBefore();
    services::Consent::RecordAnswer(hasAgreed);
    Object().SetActive(false);
}

}  // namespace orvalin::screens
