#include "platform/sdl/PictureFile.hpp"

#include <SDL_image.h>
#include <fmt/core.h>

#include <array>
#include <limits>

#include "platform/sdl/Sdl.hpp"

namespace orvalin::platform {
namespace {

struct Header {
    const char* Format;
    std::uint32_t Width;
    std::uint32_t Height;
};

std::uint32_t BigEndian(ByteView bytes) {
    std::uint32_t value = 0;
    for (const std::uint8_t byte : bytes) value = value << 8 | byte;
    return value;
}

std::optional<Header> ReadPngHeader(ByteView file) {
    using namespace std::string_view_literals;
    constexpr std::string_view kStart = "\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR"sv;
    if (!AsText(file).starts_with(kStart) || file.size() < kStart.size() + 8) return std::nullopt;
    return Header{"PNG", BigEndian(file.subspan(kStart.size(), 4)), BigEndian(file.subspan(kStart.size() + 4, 4))};
}

/// Walks the segments up to the one that starts the frame. Anything but a chain of segments with lengths is refused,
/// so that the decoder can't come to another frame than this does.
std::optional<Header> ReadJpegHeader(ByteView file) {
    constexpr std::uint8_t kMarker = 0xFF;
    constexpr std::size_t kFrameStartSize = 9;
    const auto startsFrame = [](int kind) { return (kind & 0xF0) == 0xC0 && (kind % 4 != 0 || kind == 0xC0); };
    const auto hasNoLength = [](int kind) { return kind < 0xC0 || (kind >= 0xD0 && kind <= 0xDA); };

    if (!AsText(file).starts_with("\xFF\xD8")) return std::nullopt;
    for (std::size_t at = 2; at + kFrameStartSize <= file.size() && file[at] == kMarker;) {
        const std::uint8_t kind = file[at + 1];
        if (hasNoLength(kind)) break;
        if (startsFrame(kind)) {
            return Header{"JPG", BigEndian(file.subspan(at + 7, 2)), BigEndian(file.subspan(at + 5, 2))};
        }
        at += kind == kMarker ? 1 : 2 + BigEndian(file.subspan(at + 2, 2));
    }
    return std::nullopt;
}

/// SDL shares one description of each pixel format among the surfaces that use it, and makes and frees it under a lock
/// of its own, which the thread sanitizer can't see. Those that decoding uses are held for good, so that decoders on
/// several threads never make or free one: the first decode makes them while the others wait.
void HoldDecodingFormats() {
    static const std::array held{SDL_AllocFormat(sdl::kPixelFormat), SDL_AllocFormat(SDL_PIXELFORMAT_RGB24)};
    static_cast<void>(held);
}

}  // namespace

std::optional<Bitmap> DecodePicture(ByteView file, int maxSide) {
    HoldDecodingFormats();
    std::optional<Header> header = ReadPngHeader(file);
    if (!header) header = ReadJpegHeader(file);
    if (!header || std::max(header->Width, header->Height) > static_cast<std::uint32_t>(maxSide)) return std::nullopt;
    if (file.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return std::nullopt;

    SDL_RWops* const stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    const sdl::Surface decoded(IMG_LoadTyped_RW(stream, SDL_TRUE, header->Format));
    if (!decoded) return std::nullopt;
    const sdl::Surface converted(SDL_ConvertSurfaceFormat(decoded.get(), sdl::kPixelFormat, 0));
    if (!converted) return std::nullopt;

    Bitmap bitmap = sdl::BlankBitmap(converted->w, converted->h);
    SDL_ConvertPixels(bitmap.Width, bitmap.Height, sdl::kPixelFormat, converted->pixels, converted->pitch,
                      sdl::kPixelFormat, bitmap.Pixels.data(), bitmap.Width * sdl::kBytesPerPixel);
    return bitmap;
}

void SavePng(const Bitmap& picture, const std::string& path) {
    const sdl::Surface surface = sdl::View(picture);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) sdl::Fail(fmt::format("Could not write '{}'", path));
}

}  // namespace orvalin::platform
