/*
 * Keeps the player's consent answer in the preferences and carries it to the ads.
 * `ShowPrivacyDialog` feeds `RecordAnswer`, whose stored value `AdsManager` reads back when it
 * starts. The applicability lookup stands apart and changes no stored answer.
 */
#include "services/ads/Consent.hpp"

#include "engine/anim/Tween.hpp"
#include "engine/io/Dispatcher.hpp"
#include "engine/io/Preferences.hpp"
#include "engine/io/Settings.hpp"
#include "services/Providers.hpp"
#include "services/ServiceHost.hpp"
#include "services/SettingKeys.hpp"
#include "services/ads/AdsManager.hpp"
#include "services/web/Requests.hpp"

namespace orvalin::services::Consent {

std::optional<bool> StoredAnswer() {
    const int answer = Preferences::Instance().GetInt(kAgreeKey, -1);
    // A missing key reads as -1, and any other stray value is likewise treated as unanswered.
    if (answer != 0 && answer != 1) return std::nullopt;
    return answer == 1;
}

void RecordAnswer(bool hasAgreed) {
    Preferences::Instance().SetInt(kAgreeKey, hasAgreed ? 1 : 0);
    // A manager that doesn't exist yet isn't created for this; it picks up the stored answer in
    // `StartSdk`.
    if (!AdsManager::IsInstanceNull()) AdsManager::Instance().UpdateUnifiedUserConsent(hasAgreed);
}

bool IsRequired() {
    return Providers::Instance().TheAds->IsInConsentGeography();
}

void ShowPrivacyDialog() {
    ServiceHost::Instance().SetPreventEmpty(true);
    // The dispatcher is captured up front, so the SDK's callback needn't look it up on its own
    // thread. A dialog that reports no answer leaves the stored one as it was, but still lifts the
    // input block.
    Providers::Instance().TheAds->ShowConsentDialog([mainThread = Dispatcher::Instance()](std::optional<bool> answer) {
        mainThread.Post([answer] {
            CallNextFrame([] { ServiceHost::Instance().SetPreventEmpty(false); });
            if (answer) RecordAnswer(*answer);
        });
    });
}

std::string EU_QUERY_URL() {
    const std::string server = ServerAddress(SettingKeys::kConsentServer);
    return server.empty() ? server : server + "/getconfig/pubvendors";
}

Routine DownloadApplicability(std::string& reply) {
    reply.clear();
    const WebRequest request{.Url = EU_QUERY_URL()};
    if (request.Url.empty()) co_return;

    WebReply received;
    co_await Fetch(request, received);
    if (!received.IsFailure()) reply = std::move(received.Body);
}

}  // namespace orvalin::services::Consent
