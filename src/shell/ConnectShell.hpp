#pragma once

namespace orvalin::shell {

/// Installs the shell behind the interfaces through which the board and the services reach the application.
void ConnectShell();

}  // namespace orvalin::shell
