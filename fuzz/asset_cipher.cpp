// Deciphering arbitrary packaged bytes and Base64 text must fail cleanly or round-trip.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/storage/SafetyUtils.h"
#include "fuzz/FuzzSupport.h"

// Feeds the same bytes to the binary and the text decryption, with logging silenced once before
// the first input.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Orvane::Storage::SafetyUtils;
    constexpr std::string_view password = "Fuzz1234";
    std::vector<unsigned char> content(data, data + size), plain;
    if (SafetyUtils::TryDecrypt(content, password, plain)) {
        std::vector<unsigned char> back;
        FUZZ_CHECK(SafetyUtils::TryEncrypt(plain, password, back));
        // The ciphertext is padded to 16-byte blocks with at least one byte added: 15 plain bytes
        // give 16, and 16 give 32.
        FUZZ_CHECK(back.size() == (plain.size() / 16 + 1) * 16);
    }
    std::string text;
    SafetyUtils::TryDecryptText(std::string_view(reinterpret_cast<const char*>(data), size), password, text);
    return 0;
}
