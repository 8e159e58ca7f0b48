#pragma once

#include <string>

#include "engine/scene/Component.hpp"

namespace orvalin::screens {

class UIUserPrivacyGDPR;

/// Asks the ad network, at most once a day, whether the device is in the European economic area, and if it is asks the
/// player for consent. It outlives the title, since the reply or the answer may come late.
class UserPrivacyTitle final : public Component {
public:
    enum class State { Init, Requesting, ShowPopup, CheckADBefore };

    /// Builds its panel as well.
    static UserPrivacyTitle& Build(SceneObject& parent);
    /// Absent until the title has loaded.
    static Handle<UserPrivacyTitle> Instance();

    // Preferences. The player's answer is kept by `services::Consent`.

    /// 1 once a lookup placed the device in the area, 0 when one placed it outside, -1 before any.
    static int UserMP_GDPR_EvenOnceEEA();
    static void SetUserMP_GDPR_EvenOnceEEA(int value);
    /// The day of the last lookup that gave an answer, counted from 1970-01-01 on the local clock.
    static int UserMP_GDPR_NonEEALastRemDays();
    static void SetUserMP_GDPR_NonEEALastRemDays(int day);
    /// A reply that is kept for the next start.
    static std::string UserMP_GDPR_Response();
    static void SetUserMP_GDPR_Response(std::string reply);

    State TheState = State::Init;
    Handle<UIUserPrivacyGDPR> TheUIUserPrivacyGDPR;

    void SetStateCheckADBefore() { TheState = State::CheckADBefore; }
    void SetUIUserPrivacyGDPR(UIUserPrivacyGDPR& instance);

private:
    void Created() override;

    Routine CheckAtAppStart();
    Routine RequestProcess();
    /// `outString` must outlive the routine; it is empty after a failure.
    Routine RequestApplicable(std::string& outString);
    void TakeVerdict(bool isInArea);
    void ShowPanel();
};

}  // namespace orvalin::screens
