#pragma once

#include <functional>

struct SDL_Renderer;

namespace orvalin::platform {

/// Whether the screen still holds its picture after it is shown, as a frame drawn only where it changed needs. Shows
/// the picture just drawn with a marker in a corner, then with a second one beside it, and reads both back; then puts
/// back the two pixels and shows the picture as it was drawn. Each marker differs from what was there by a step of
/// 1/255, and a picture that fails is left with them, for the caller to draw again.
bool ProvePictureKept(SDL_Renderer* renderer, const std::function<void()>& present);

}  // namespace orvalin::platform
