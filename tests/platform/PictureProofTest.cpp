/*
 * Runs ProvePictureKept against a software renderer whose surface the test can alter at the moment
 * of showing. A callback plays the part of the window system: it leaves the pixels alone, clears
 * them or swaps them with another buffer, and the proof has to tell these apart.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

#include "platform/sdl/PictureProof.hpp"

namespace orvalin::platform {
namespace {

constexpr int kSide = 8;

/// A screen drawn in software into a surface, whose showing the test decides.
class ProofScreen {
public:
    ProofScreen()
        : _surface(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32)),
          _renderer(SDL_CreateSoftwareRenderer(_surface)) {
        SDL_SetRenderDrawColor(_renderer, 40, 90, 140, 255);
        SDL_RenderClear(_renderer);
        // SDL may queue drawing commands, so without the flush the pixels copied next could
        // predate the clear.
        SDL_RenderFlush(_renderer);
        _drawn = Pixels();
    }
    ~ProofScreen() {
        // The renderer draws into the surface, so it goes first.
        SDL_DestroyRenderer(_renderer);
        SDL_FreeSurface(_surface);
    }
    ProofScreen(const ProofScreen&) = delete;
    ProofScreen& operator=(const ProofScreen&) = delete;

    // Each showing finishes the queued drawing, lets `show` change a copy of the pixels and writes
    // that copy back as what the screen now holds.
    bool Prove(const std::function<void(std::vector<Uint8>&)>& show) {
        return ProvePictureKept(_renderer, [&] {
            SDL_RenderFlush(_renderer);
            std::vector<Uint8> pixels = Pixels();
            show(pixels);
            std::memcpy(_surface->pixels, pixels.data(), pixels.size());
        });
    }

    std::vector<Uint8> Pixels() const {
        const auto* const start = static_cast<const Uint8*>(_surface->pixels);
        return {start, start + static_cast<std::ptrdiff_t>(_surface->pitch) * kSide};
    }
    const std::vector<Uint8>& Drawn() const { return _drawn; }

private:
    SDL_Surface* _surface;
    SDL_Renderer* _renderer;
    std::vector<Uint8> _drawn;
};

TEST(PictureProofTest, APictureThatStaysIsProvenAndLeftAsItWasDrawn) {
    ProofScreen screen;
    EXPECT_TRUE(screen.Prove([](std::vector<Uint8>& /*kept*/) {}));
    // The proof may draw marks of its own, but has to put the picture back.
    EXPECT_EQ(screen.Pixels(), screen.Drawn());
}

TEST(PictureProofTest, BuffersThatComeBackEmptyOrTakeTurnsFailTheProof) {
    ProofScreen emptied;
    EXPECT_FALSE(emptied.Prove([](std::vector<Uint8>& pixels) { std::fill(pixels.begin(), pixels.end(), 0); }));

    // Two buffers in turn: after each showing, the one shown before comes back.
    ProofScreen turns;
    std::vector<Uint8> other = turns.Pixels();
    EXPECT_FALSE(turns.Prove([&](std::vector<Uint8>& pixels) { std::swap(pixels, other); }));
}

}  // namespace
}  // namespace orvalin::platform
