#pragma once

#include <optional>
#include <string>

#include "engine/io/Graphics.hpp"

namespace orvalin::platform {

/// Decodes a PNG or JPEG file. Its header is checked against `maxSide` before any pixels are allocated.
std::optional<Bitmap> DecodePicture(ByteView file, int maxSide);

/// Throws `PlatformError` when the file can't be written.
void SavePng(const Bitmap& picture, const std::string& path);

}  // namespace orvalin::platform
