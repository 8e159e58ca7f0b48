/*
 * Turns a mix of floating-point samples into WAV bytes in memory: first the headers, then the
 * frames with their channels interleaved. Everything goes through two small writers that append to
 * one vector, so the order of the calls is the file layout.
 */
#include "content/sound/Wav.hpp"

#include <algorithm>
#include <string_view>

namespace orvalin::content {
namespace {

constexpr std::size_t kSampleBytes = 2;
constexpr std::size_t kFormatChunkBytes = 16;
// "WAVE" (4), the format chunk with its header (8 + 16) and the data chunk's header (8) make 36.
constexpr std::size_t kHeaderBytesAfterSize = 36;
constexpr std::size_t kUncompressed = 1;
constexpr double kFullScale = 32767;

}  // namespace

std::vector<std::uint8_t> EncodeWav(const Audio& audio) {
    std::vector<std::uint8_t> bytes;
    const auto tag = [&](std::string_view text) {
        for (const char letter : text) bytes.push_back(static_cast<std::uint8_t>(letter));
    };
    // Lowest byte first, as RIFF wants: 258 in two bytes becomes 02 01.
    const auto number = [&](std::size_t value, std::size_t width) {
        for (std::size_t i = 0; i < width; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    };

    const std::size_t frameBytes = audio.Channels.size() * kSampleBytes;
    const std::size_t dataBytes = audio.Frames() * frameBytes;
    tag("RIFF");
    number(kHeaderBytesAfterSize + dataBytes, 4);
    tag("WAVEfmt ");
    number(kFormatChunkBytes, 4);
    number(kUncompressed, 2);
    number(audio.Channels.size(), 2);
    number(kSampleRate, 4);
    number(kSampleRate * frameBytes, 4);
    number(frameBytes, 2);
    number(kSampleBytes * 8, 2);
    tag("data");
    number(dataBytes, 4);

    for (std::size_t i = 0; i < audio.Frames(); ++i) {
        for (const Samples& channel : audio.Channels) {
            // Clamping comes before scaling, so a loud mix flattens at ±32767 instead of wrapping
            // round.
            const long sample = std::lround(std::clamp(channel[i], -1.0, 1.0) * kFullScale);
            number(static_cast<std::uint16_t>(sample), kSampleBytes);
        }
    }
    return bytes;
}

}  // namespace orvalin::content
