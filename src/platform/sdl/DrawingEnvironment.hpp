#pragma once

#include <string>
#include <vector>

namespace orvalin::platform {

/// Mesa's software driver draws with a thread for each processor. At this game's sizes more than a few spend more
/// processor time keeping in step than they save in drawing, so the game asks for no more, unless the player has set
/// their own number in `LP_NUM_THREADS`.
inline constexpr unsigned kMostSoftwareDrawingThreads = 6;

/// Sets the variables that the window's libraries read: the drawing threads, and the class by which the desktop
/// matches the window to its entry. Each is left as the player set it. It must run before any thread starts, since
/// changing the environment is not safe while another thread may read it.
void PrepareDrawingEnvironment(const std::string& identifier);

/// The environment for a program that the game starts, without what `PrepareDrawingEnvironment` added: null ended,
/// and valid until the environment changes.
std::vector<char*> ChildEnvironment();

}  // namespace orvalin::platform
