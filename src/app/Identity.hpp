#pragma once

namespace orvalin::app {

inline constexpr char kAppTitle[] = "Orvalin";
inline constexpr char kAppIdentifier[] = "net.tandril.orvalin";
/// The name of the game's folders among the system's and the user's.
inline constexpr char kFolderName[] = "orvalin";
extern const char kAppVersion[];

}  // namespace orvalin::app
