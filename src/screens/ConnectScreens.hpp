#pragma once

namespace orvalin::screens {

/// Installs the screens behind the interfaces through which the shell and the board reach them.
void ConnectScreens();

}  // namespace orvalin::screens
