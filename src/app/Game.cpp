#include "app/Game.hpp"

namespace orvalin::app {

void StartGame() {}

}  // namespace orvalin::app
