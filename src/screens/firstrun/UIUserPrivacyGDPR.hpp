#pragma once

#include "engine/ui/Button.hpp"

namespace orvalin::screens {

/// Asks for consent to personalised ads. It may show before the main scene exists, so it is not on the popup stack:
/// activating its object shows it, and only an answer hides it.
class UIUserPrivacyGDPR final : public Component {
public:
    static UIUserPrivacyGDPR& Build(SceneObject& parent);

    Handle<Button> AgreeBtn;
    Handle<Button> DisagreeBtn;
    /// Whether it belongs to the start-up's checker.
    bool IsTitleUI = false;

private:
    void Created() override;
    void Enabled() override;

    void OnClickAgreeBtn() { Answer(true); }
    void OnClickDisagreeBtn() { Answer(false); }
    void Answer(bool hasAgreed);
};

}  // namespace orvalin::screens
