// Links: orvalin_platform
// The input is a downloaded picture. Whatever its header claims, no more pixels than allowed may come of it.

#include <array>

#include "Fuzzing.hpp"
#include "platform/sdl/PictureFile.hpp"

namespace orvalin::fuzz {
namespace {

using namespace std::string_view_literals;

// Serves both as the limit given to the decoder and as the bound that its result is checked
// against.
constexpr int kMaxSide = 256;

/// One grey pixel each.
constexpr std::array kSeeds{
    "\x89PNG\r\n\x1A\n"
    "\0\0\0\x0DIHDR\0\0\0\x01\0\0\0\x01\x08\0\0\0\0\x3A\x7E\x9B\x55"
    "\0\0\0\x0AIDAT\x78\x9C\x63\x68\0\0\0\x82\0\x81\x77\xCD\x72\xB6"
    "\0\0\0\0IEND\xAE\x42\x60\x82"sv,

    "\xFF\xD8"
    "\xFF\xDB\0\x43\0################################################################"
    "\xFF\xC0\0\x0B\x08\0\x01\0\x01\x01\x01\x11\0"
    "\xFF\xC4\0\x14\x00\x01\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0"
    "\xFF\xC4\0\x14\x10\x01\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0"
    "\xFF\xDA\0\x08\x01\x01\0\0\x3F\0\x3F"
    "\xFF\xD9"sv};

}  // namespace

// libFuzzer calls this once before the first input. A seed that doesn't decode ends the run here,
// since mutations of it would hardly get past the decoder's first checks.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    for (const std::string_view seed : kSeeds) {
        Require(platform::DecodePicture(AsBytes(seed), kMaxSide).has_value(), "a seed is no picture");
    }
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t max, unsigned seed) {
    constexpr unsigned kRunsPerSeed = 20;
    // One run in twenty starts over from a seed, and the quotient picks which: 20 gives 20 / 20 %
    // 2 = 1, the second, and 40 gives the first. The seed is then mutated like any other input.
    if (seed % kRunsPerSeed == 0) size = Replace(data, max, AsBytes(kSeeds[seed / kRunsPerSeed % kSeeds.size()]));
    return LLVMFuzzerMutate(data, size, max);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A refused picture gives no value and is a fine outcome; just an accepted one is measured. A
    // side of exactly 256 still passes.
    if (const std::optional<Bitmap> picture = platform::DecodePicture({data, size}, kMaxSide)) {
        Require(std::max(picture->Width, picture->Height) <= kMaxSide, "the picture is larger than its header says");
    }
    return 0;
}

}  // namespace orvalin::fuzz
