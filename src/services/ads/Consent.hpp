#pragma once

#include <optional>
#include <string>

#include "engine/scene/Routine.hpp"

/// The player's consent to personalised ads.
namespace orvalin::services::Consent {

/// The preference that holds the answer: 1 agreed, 0 disagreed.
inline constexpr char kAgreeKey[] = "UserMP_GDPR_Agree";

/// Nothing while the player has not answered.
std::optional<bool> StoredAnswer();

/// Stores the answer, and passes it on to the ads if they have started.
void RecordAnswer(bool hasAgreed);

/// Whether the settings should offer the privacy dialog.
bool IsRequired();

/// Shows the SDK's dialog again. The input block is on until the frame after it has reported back.
void ShowPrivacyDialog();

/// The address of the lookup below; empty when no server is set.
std::string EU_QUERY_URL();

/// Asks the ad network whether the device is in the European economic area. `reply` must outlive the routine; it ends
/// up empty after a failure, or when no address is set.
Routine DownloadApplicability(std::string& reply);

}  // namespace orvalin::services::Consent
