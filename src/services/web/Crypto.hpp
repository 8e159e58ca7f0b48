#pragma once

#include <string>
#include <string_view>

#include "engine/core/Bytes.hpp"

/// Digests, Base64 and the cipher. What can't be decoded or decrypted throws `std::runtime_error`.
namespace orvalin::services::Crypto {

/// 32 lower-case hexadecimal digits.
std::string Md5Sum(std::string_view text);

std::string ToBase64(ByteView bytes);
Bytes FromBase64(std::string_view text);

/// AES-256 in CBC mode with PKCS#7 padding, under the SHA-256 of the configured key, which must not be empty. The
/// result is the Base64 text of a random initialisation vector followed by the cipher blocks.
std::string Encrypt(std::string_view plainText);
std::string Decrypt(std::string_view cipherText);

}  // namespace orvalin::services::Crypto
