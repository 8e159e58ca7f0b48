/*
 * Decides at start-up whether the player must be asked for consent. With no stored answer, it
 * judges a reply kept from an earlier run, then the remembered verdict, and only then may ask the
 * network. A new verdict normally takes effect at once, but if the state became CheckADBefore
 * during the download, the reply is kept for the next start.
 */
#include "screens/firstrun/UserPrivacyTitle.hpp"

#include <optional>

#include "engine/core/LetterCase.hpp"
#include "engine/io/Clock.hpp"
#include "engine/io/Preferences.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Singleton.hpp"
#include "screens/firstrun/UIUserPrivacyGDPR.hpp"
#include "services/ads/Consent.hpp"

namespace orvalin::screens {
namespace {

constexpr char kEvenOnceEEAKey[] = "UserMP_GDPR_EvenOnceEEA";
constexpr char kLastLookupDayKey[] = "UserMP_GDPR_NonEEALastRemDays";
constexpr char kResponseKey[] = "UserMP_GDPR_Response";

/// As the day of the last lookup, it lifts the limit of one a day.
constexpr int kNoDay = -1;

int DayNumber() {
    return static_cast<int>((Clock::Instance().Now() - kUnixEpochTicks) / kTicksPerDay);
}

/// Whether the reply places the device in the area; nothing if it does not say.
std::optional<bool> VerdictOf(std::string reply) {
    // A reply with the name and "true" gives true, and one with the name and "false" gives false.
    // An empty reply, as after a failed download, gives nothing.
    reply = ToLower(std::move(reply));
    if (reply.find("is_request_in_eea_or_unknown") == std::string::npos) return std::nullopt;
    return reply.find("true") != std::string::npos;
}

bool WasLookedUpToday() {
    const int lastDay = UserPrivacyTitle::UserMP_GDPR_NonEEALastRemDays();
    // A last day later than today also counts, so setting the clock back does not bring on another
    // lookup.
    return lastDay != kNoDay && DayNumber() <= lastDay;
}

}  // namespace

Handle<UserPrivacyTitle> UserPrivacyTitle::Instance() {
    return Registered<UserPrivacyTitle>();
}

int UserPrivacyTitle::UserMP_GDPR_EvenOnceEEA() {
    return Preferences::Instance().GetInt(kEvenOnceEEAKey, -1);
}

void UserPrivacyTitle::SetUserMP_GDPR_EvenOnceEEA(int value) {
    Preferences::Instance().SetInt(kEvenOnceEEAKey, value);
}

int UserPrivacyTitle::UserMP_GDPR_NonEEALastRemDays() {
    return Preferences::Instance().GetInt(kLastLookupDayKey);
}

void UserPrivacyTitle::SetUserMP_GDPR_NonEEALastRemDays(int day) {
    Preferences::Instance().SetInt(kLastLookupDayKey, day);
}

std::string UserPrivacyTitle::UserMP_GDPR_Response() {
    return Preferences::Instance().GetString(kResponseKey);
}

void UserPrivacyTitle::SetUserMP_GDPR_Response(std::string reply) {
    Preferences::Instance().SetString(kResponseKey, std::move(reply));
}

void UserPrivacyTitle::SetUIUserPrivacyGDPR(UIUserPrivacyGDPR& instance) {
    TheUIUserPrivacyGDPR = instance;
}

void UserPrivacyTitle::Created() {
    Object().KeepAcrossScenes();
    Registered<UserPrivacyTitle>() = this;
    StartRoutine(CheckAtAppStart());
}

Routine UserPrivacyTitle::CheckAtAppStart() {
    // Build stores the panel only after it has added this component, so the panel must not be used
    // before the next frame.
    co_await NextFrame();
    if (services::Consent::StoredAnswer()) co_return;

    bool needsRetry = false;
    if (const std::string kept = UserMP_GDPR_Response(); !kept.empty()) {
        // Cleared before it is judged, so a kept reply is used once.
        SetUserMP_GDPR_Response({});
        const std::optional<bool> isInArea = VerdictOf(kept);
        if (isInArea) TakeVerdict(*isInArea);
        // A kept reply without a verdict calls for a new lookup, even if today's has been made.
        needsRetry = !isInArea.has_value();
    }

    // Read after the kept reply was judged, so a verdict from it counts here: if it was inside the
    // area, 1 is stored and no lookup follows.
    const bool wasInArea = UserMP_GDPR_EvenOnceEEA() == 1;
    if (wasInArea) ShowPanel();
    if (needsRetry || (!wasInArea && !WasLookedUpToday())) co_await RequestProcess();
}

Routine UserPrivacyTitle::RequestProcess() {
    std::string reply;
    co_await RequestApplicable(reply);

    const std::optional<bool> isInArea = VerdictOf(reply);
    // Only a reply with a verdict uses up the day, so after a failure the next start may try
    // again.
    if (isInArea) SetUserMP_GDPR_NonEEALastRemDays(DayNumber());

    if (TheState == State::CheckADBefore) {
        SetUserMP_GDPR_Response(std::move(reply));
    } else if (isInArea) {
        TakeVerdict(*isInArea);
    }
}

Routine UserPrivacyTitle::RequestApplicable(std::string& outString) {
    // Set before the download begins, so that a change to CheckADBefore during the wait is still
    // there for RequestProcess to see.
    TheState = State::Requesting;
    co_await services::Consent::DownloadApplicability(outString);
}

void UserPrivacyTitle::TakeVerdict(bool isInArea) {
    // The latest verdict replaces the earlier one, so a later 0 can undo a 1.
    SetUserMP_GDPR_EvenOnceEEA(isInArea ? 1 : 0);
    if (isInArea) ShowPanel();
}

void UserPrivacyTitle::ShowPanel() {
    TheState = State::ShowPopup;
    TheUIUserPrivacyGDPR->Object().SetActive(true);
}

}  // namespace orvalin::screens
