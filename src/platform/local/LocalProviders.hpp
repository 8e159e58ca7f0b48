#pragma once

namespace orvalin::platform {

/// Fills `services::Providers` with stand-ins that work on this machine alone. Call it once, before the title starts.
void InstallLocalProviders();

}  // namespace orvalin::platform
