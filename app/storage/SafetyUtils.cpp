/*
 * Runs AES in both directions through one OpenSSL helper and wraps it for raw bytes and for Base64
 * text. Enciphering exchanges the two bytes last, so deciphering has to undo the exchange first.
 * The text methods add the Base64 step and UTF-8 checks around the byte methods. Results are built
 * in locals and moved out on success, so a failed call leaves its output empty.
 */
#include "app/storage/SafetyUtils.h"

#include <openssl/evp.h>

#include <memory>
#include <optional>
#include <utility>

#include "app/storage/AssetPassword.h"
#include "engine/Log.h"
#include "engine/TextCodec.h"

namespace Orvane::Storage {
namespace {

// AES-128 takes a 16-byte key and CBC an IV of one 16-byte block, which is why one value of this
// size can serve as both.
constexpr std::size_t keySize = 16;
constexpr std::size_t blockSize = 16;

// Key and IV: the password as UTF-16LE, which must be exactly 16 bytes.
std::optional<std::vector<unsigned char>> KeyBytes(std::string_view password) {
    auto key = Engine::TextCodec::ToUtf16Le(password);
    // Eight characters of one UTF-16 unit each give 8 x 2 = 16 bytes. A character outside the
    // basic plane takes two units, so it counts as two of the eight.
    if (!key || key->size() != keySize) {
        Engine::Log::Error("Asset cipher: the password must be 8 characters.");
        return std::nullopt;
    }
    return key;
}

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

bool RunCipher(bool encrypt, std::span<const unsigned char> input, const std::vector<unsigned char>& key,
               std::vector<unsigned char>& output) {
    // The deleter frees the context on each early return below.
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context) return false;
    if (EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.data(), key.data(), encrypt ? 1 : 0) != 1)
        return false;
    // Padding can add up to a whole block: 16 input bytes encipher to 32, which just fits 16 + 16,
    // so a buffer of the input's size would be overrun.
    output.resize(input.size() + blockSize);
    int written = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(), static_cast<int>(input.size())) != 1)
        return false;
    int finalWritten = 0;
    // The last block goes behind what Update wrote. When deciphering, this step also checks the
    // padding, which is where a wrong password usually shows.
    if (EVP_CipherFinal_ex(context.get(), output.data() + written, &finalWritten) != 1) return false;
    // Cuts the buffer to the true length: enciphering 5 bytes writes 0 and then 16, so the 21
    // bytes reserved shrink to 16.
    output.resize(static_cast<std::size_t>(written + finalWritten));
    return true;
}

}  // namespace

std::string_view SafetyUtils::SecretKey() { return AssetPassword; }

// Is its own inverse, so both directions use it. Needs at least two bytes, since size() - 2 would
// wrap around below that; for 16 bytes it exchanges 0 and 14.
void SafetyUtils::Swap(std::vector<unsigned char>& encryptedData) {
    std::swap(encryptedData[0], encryptedData[encryptedData.size() - 2]);
}

bool SafetyUtils::TryDecrypt(std::vector<unsigned char>& content, std::string_view password,
                             std::vector<unsigned char>& plain) {
    if (content.size() < 2) {
        plain.clear();
        Engine::Log::Error("Asset cipher: data shorter than two bytes.");
        return false;
    }
    // Comes before the block-length check, so the caller's array is changed even when that check
    // then fails.
    Swap(content);
    if (content.size() % blockSize != 0) {
        plain.clear();
        Engine::Log::Error("Asset cipher: data is not a whole number of 16-byte blocks.");
        return false;
    }
    const auto key = KeyBytes(password);
    std::vector<unsigned char> result;
    if (!key || !RunCipher(false, content, *key, result)) {
        plain.clear();
        // KeyBytes has already logged a missing key, so only a cipher failure is logged here.
        if (key) Engine::Log::Error("Asset cipher: bad padding or wrong password.");
        return false;
    }
    plain = std::move(result);
    return true;
}

bool SafetyUtils::TryDecryptText(std::string_view base64, std::string_view password, std::string& plain) {
    plain.clear();
    auto content = Engine::TextCodec::FromBase64(base64);
    if (!content) {
        Engine::Log::Error("Asset cipher: text is not valid Base64.");
        return false;
    }
    std::vector<unsigned char> bytes;
    // The exchange happens in the decoded local copy, so the caller's Base64 text stays intact and
    // can be deciphered again.
    if (!TryDecrypt(*content, password, bytes)) return false;
    std::string text(bytes.begin(), bytes.end());
    if (!Engine::TextCodec::IsValidUtf8(text)) {
        Engine::Log::Error("Asset cipher: deciphered text is not valid UTF-8.");
        return false;
    }
    plain = std::move(text);
    return true;
}

bool SafetyUtils::TryEncrypt(std::span<const unsigned char> plain, std::string_view password,
                             std::vector<unsigned char>& content) {
    const auto key = KeyBytes(password);
    std::vector<unsigned char> result;
    // Empty input is valid: padding alone fills one block, giving 16 bytes of content.
    if (!key || !RunCipher(true, plain, *key, result)) {
        content.clear();
        if (key) Engine::Log::Error("Asset cipher: encryption failed.");
        return false;
    }
    Swap(result);  // at least one block, so never shorter than two bytes
    content = std::move(result);
    return true;
}

bool SafetyUtils::TryEncryptText(std::string_view plain, std::string_view password, std::string& base64) {
    base64.clear();
    if (!Engine::TextCodec::IsValidUtf8(plain)) {
        Engine::Log::Error("Asset cipher: text to encipher is not valid UTF-8.");
        return false;
    }
    std::vector<unsigned char> content;
    const auto* bytes = reinterpret_cast<const unsigned char*>(plain.data());
    if (!TryEncrypt({bytes, plain.size()}, password, content)) return false;
    base64 = Engine::TextCodec::ToBase64(content);
    return true;
}

}  // namespace Orvane::Storage
