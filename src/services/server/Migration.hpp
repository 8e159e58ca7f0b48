#pragma once

#include <string>

#include "engine/scene/Routine.hpp"

/// The move to a newer app that replaces this one.
namespace orvalin::services::Migration {

/// Asks the banner server for the new app's link, and writes `link` only if there is one; it must outlive the routine.
/// A failed request or an unreadable reply is logged, and also ends the routine that awaits this one.
Routine FindReferrer(std::string& link);

/// Uploads the save and then opens the link with the player's referral value. A failure is logged and opens nothing;
/// the routine that awaits this one goes on either way.
Routine UploadAndOpen(std::string link);

}  // namespace orvalin::services::Migration
