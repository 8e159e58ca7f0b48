#pragma once

#include <string>

#include "engine/io/Files.hpp"

namespace orvalin {

/// Copies a damaged file of the game's own aside, before anything writes over it: to its path with "broken" appended,
/// or once that exists, to "broken2" and on up to "broken5". No copy is ever written over, the first least of all: it
/// is the one most likely to hold the player's progress, since a later damage is most often of the fresh file that
/// replaced it. Five at most, as damage that keeps coming back points to a failing disk, which copies would only fill.
/// With every name taken, logs that and copies nothing. Throws `FileError` when the copy can't be made.
void CopyBrokenAside(Files& files, const std::string& path, std::size_t limit);

}  // namespace orvalin
