#pragma once

namespace orvalin::shell {

/// Acts on the first of the digit keys that went down in this frame:
/// 1 resets both gift ladders, 2 offers the daily reward again, 3 plays a fly-in, 4 shakes the camera,
/// 5 sets the stars to 999, 6 and 7 show an extra-ball text, and 8 reloads the stage from the editor, if one is set.
void RunDevelopmentKeys();

}  // namespace orvalin::shell
