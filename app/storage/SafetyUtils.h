#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane::Storage {

// The cipher of the packaged level and configuration files: AES-128-CBC with PKCS#7 padding,
// key and IV both the UTF-16LE bytes of an 8-character password, and byte 0 of the stored data
// exchanged with byte n-2. Failures are logged without the password and return false.
class SafetyUtils {
public:
    // The packaged-file password (a build setting). Never log or show it.
    static std::string_view SecretKey();

    // Deciphers packaged bytes. Like the packaged format expects, bytes 0 and n-2 of content
    // are exchanged in the caller's array first, so the same array cannot be deciphered twice.
    static bool TryDecrypt(std::vector<unsigned char>& content, std::string_view password,
                           std::vector<unsigned char>& plain);
    // Base64 text -> bytes -> TryDecrypt -> UTF-8 text.
    static bool TryDecryptText(std::string_view base64, std::string_view password, std::string& plain);

    // The packaging direction: encipher, then exchange bytes 0 and n-2.
    static bool TryEncrypt(std::span<const unsigned char> plain, std::string_view password,
                           std::vector<unsigned char>& content);
    // UTF-8 text -> TryEncrypt -> Base64 text.
    static bool TryEncryptText(std::string_view plain, std::string_view password, std::string& base64);

private:
    static void Swap(std::vector<unsigned char>& encryptedData);
};

}  // namespace Orvane::Storage
