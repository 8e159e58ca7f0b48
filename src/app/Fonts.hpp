#pragma once

namespace orvalin::app {

/// Registers the face and the seven shadow materials behind each of the languages' font resources.
void RegisterFonts();

}  // namespace orvalin::app
