/*
 * Finds out by trial whether the renderer's buffer keeps its content when it is shown. It works on
 * the window itself, so it first resets the target, viewport and clip, and leaves them reset.
 */
#include "platform/sdl/PictureProof.hpp"

#include <SDL.h>

#include <array>

#include "platform/sdl/Sdl.hpp"

namespace orvalin::platform {
namespace {

using Pixels = std::array<Uint8, 2 * sdl::kBytesPerPixel>;

constexpr SDL_Rect kCorner{0, 0, 2, 1};

bool Read(SDL_Renderer* renderer, Pixels& pixels) {
    return SDL_RenderReadPixels(renderer, &kCorner, sdl::kPixelFormat, pixels.data(),
                                kCorner.w * sdl::kBytesPerPixel) == 0;
}

/// Pixel 0 or 1 of the corner, exactly, and opaque.
void Put(SDL_Renderer* renderer, const Pixels& pixels, int which) {
    const Uint8* const pixel = pixels.data() + which * sdl::kBytesPerPixel;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, pixel[0], pixel[1], pixel[2], 255);
    const SDL_Rect dot{which, 0, 1, 1};
    SDL_RenderFillRect(renderer, &dot);
}

// Leaves out the fourth byte of each pixel, the alpha, which a window's buffer need not keep.
bool SameColour(const Pixels& a, const Pixels& b) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (i % sdl::kBytesPerPixel != 3 && a[i] != b[i]) return false;
    }
    return true;
}

}  // namespace

bool ProvePictureKept(SDL_Renderer* renderer, const std::function<void()>& present) {
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderSetViewport(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    Pixels drawn{};
    if (!Read(renderer, drawn)) {
        // Without a reading there is nothing to compare, but the picture still has to be shown.
        present();
        return false;
    }
    Pixels marked = drawn;
    // The green byte of each, which the eye tells apart least.
    marked[1] ^= 1;
    // Flipping the lowest bit can't overflow: 200 becomes 201, and 255 becomes 254.
    marked[1 + sdl::kBytesPerPixel] ^= 1;

    Put(renderer, marked, 0);
    present();
    // Goes in only after the first present: where two buffers swap, it lands in the second, and
    // the next present brings back the first, which lacks it.
    Put(renderer, marked, 1);
    present();
    Pixels kept{};
    if (!Read(renderer, kept) || !SameColour(kept, marked)) return false;
    Put(renderer, drawn, 0);
    Put(renderer, drawn, 1);
    present();
    return true;
}

}  // namespace orvalin::platform
