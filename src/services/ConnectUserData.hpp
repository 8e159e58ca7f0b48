#pragma once

namespace orvalin::services {

/// Fills every one of `data::UserDataHooks`. Call it before the saves are loaded, with the host installed.
void ConnectUserData();

}  // namespace orvalin::services
