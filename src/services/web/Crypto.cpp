/*
 * Provides MD5 sums, Base64 and AES encryption on top of OpenSSL. Encrypt and Decrypt mirror each
 * other: both go through RunCipher, which derives the key from the settings on each call, and both
 * agree that the first block of the decoded message is the initialisation vector. Require turns a
 * failed step into an exception, so no partial result is returned.
 */
#include "services/web/Crypto.hpp"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

#include "engine/io/Settings.hpp"
#include "services/SettingKeys.hpp"

namespace orvalin::services::Crypto {
namespace {

// The AES block size in bytes, which is also the length of the initialisation vector in CBC mode.
constexpr std::size_t kBlockSize = 16;

enum class Direction { Decrypt, Encrypt };

void Require(bool condition, const char* failure) {
    if (!condition) throw std::runtime_error(failure);
}

Bytes Digest(const EVP_MD* algorithm, std::string_view text) {
    // Sized for the largest digest and then cut to the real size, 16 bytes for MD5 and 32 for
    // SHA-256.
    Bytes digest(EVP_MAX_MD_SIZE);
    unsigned int size = 0;
    Require(EVP_Digest(text.data(), text.size(), digest.data(), &size, algorithm, nullptr) == 1, "The digest failed");
    digest.resize(size);
    return digest;
}

Bytes RunCipher(Direction direction, ByteView vector, ByteView input) {
    const std::string& secret = Settings::Instance().Text(SettingKeys::kEncryptionKey);
    Require(!secret.empty(), "No encryption key is set");
    // SHA-256 gives exactly the 32 bytes that AES-256 needs, whatever the length of the configured
    // text. After a change of that setting, texts encrypted earlier can't be decrypted.
    const Bytes key = Digest(EVP_sha256(), secret);

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one spare block is enough: 20 bytes of input become 32, and
    // 16 also become 32.
    Bytes output(input.size() + kBlockSize);
    int bodySize = 0;
    int tailSize = 0;
    // The order matters: the null check comes first, and Final writes behind what Update produced.
    // When decrypting, Final also checks the padding.
    Require(cipher &&
                EVP_CipherInit(cipher.get(), EVP_aes_256_cbc(), key.data(), vector.data(),
                               direction == Direction::Encrypt) == 1 &&
                EVP_CipherUpdate(cipher.get(), output.data(), &bodySize, input.data(),
                                 static_cast<int>(input.size())) == 1 &&
                EVP_CipherFinal_ex(cipher.get(), output.data() + bodySize, &tailSize) == 1,
            "The text does not fit the key");
    output.resize(bodySize + tailSize);
    return output;
}

}  // namespace

std::string Md5Sum(std::string_view text) {
    // Two digits per byte keep leading zeros, so the byte 10 becomes "0a".
    return fmt::format("{:02x}", fmt::join(Digest(EVP_md5(), text), ""));
}

std::string ToBase64(ByteView bytes) {
    // One more for the terminator that OpenSSL writes.
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    // EVP_EncodeBlock returns the length without the terminator, so this cuts it off. Four bytes
    // give 8 characters from a buffer of 9.
    text.resize(EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size())));
    return std::string(AsText(text));
}

Bytes FromBase64(std::string_view text) {
    // Three bytes for every four characters: 8 characters give 6 bytes, of which 4 remain if the
    // text ends in "==".
    Bytes bytes((text.size() + 3) / 4 * 3);
    const int size = EVP_DecodeBlock(bytes.data(), AsBytes(text).data(), static_cast<int>(text.size()));
    // OpenSSL decodes the padding as zero bytes.
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // OpenSSL returns -1 for malformed text, which is below any padding, so this one test also
    // covers that case.
    Require(size >= padding, "The text is not Base64");
    bytes.resize(size - padding);
    return bytes;
}

std::string Encrypt(std::string_view plainText) {
    // Starts as the random vector alone, and the cipher blocks are appended to it. A new vector
    // each time makes equal texts encrypt differently.
    Bytes message(kBlockSize);
    Require(RAND_bytes(message.data(), kBlockSize) == 1, "The system gives no random bytes");
    const Bytes blocks = RunCipher(Direction::Encrypt, message, AsBytes(plainText));
    message.insert(message.end(), blocks.begin(), blocks.end());
    return ToBase64(message);
}

std::string Decrypt(std::string_view cipherText) {
    const Bytes bytes = FromBase64(cipherText);
    // Even an empty text encrypts to a vector and one full block, so 16 bytes or fewer can't be a
    // result of Encrypt.
    Require(bytes.size() > kBlockSize, "The encrypted text is too short");
    const ByteView message = bytes;
    return std::string(AsText(RunCipher(Direction::Decrypt, message.first(kBlockSize), message.subspan(kBlockSize))));
}

}  // namespace orvalin::services::Crypto
