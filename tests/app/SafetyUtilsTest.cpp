/*
 * Checks the password-based encryption helpers against a ciphertext made by openssl and against
 * themselves. The binary form is that ciphertext with its first and second-to-last bytes
 * exchanged; the text form is the same bytes in Base64. Decryption undoes the exchange inside the
 * caller's array, so the tests build a new array for each attempt. Failing calls are checked for
 * three things: a false result, an emptied output and a log line naming the cause.
 */
#include "app/storage/SafetyUtils.h"

#include <gtest/gtest.h>

#include <utility>

#include "core/ContentTestSupport.h"
#include "engine/TextCodec.h"

using Orvane::Storage::SafetyUtils;
using OrvaneTest::Bytes;
using OrvaneTest::FromHex;
using OrvaneTest::LogCapture;

namespace {

constexpr std::string_view password = "Test1234";
constexpr std::string_view plainText = "level,ref,text\n1,John 3:16,\"Q?\",a,b,c,d\n";
// openssl enc -aes-128-cbc with key and IV the UTF-16LE bytes of "Test1234", before the exchange.
constexpr std::string_view opensslCipherHex =
    "33f71a7dd27804fab7080ff90ef9576500b973e43711ea7c115d100262adf43ab49b7e6ec36e01da13c45f1357a30da0";

// Turns plain openssl output into the stored form. For the 48-byte sample, bytes 0 and 46 change
// places. Doing it twice restores the input, and the vector needs at least two bytes. The argument
// is a copy, so the caller's bytes stay as they were.
std::vector<unsigned char> Packaged(std::vector<unsigned char> cipher) {
    std::swap(cipher[0], cipher[cipher.size() - 2]);
    return cipher;
}

}  // namespace

// Eight ASCII characters make sixteen bytes in UTF-16LE, the size of an AES-128 key and of its IV.
TEST(SafetyUtils, SecretKeyIsEightAsciiCharacters) {
    const auto key = SafetyUtils::SecretKey();
    ASSERT_EQ(key.size(), 8u);
    for (char c : key) EXPECT_TRUE(c >= ' ' && c <= '~');
}

TEST(SafetyUtils, DecryptsOpensslOutputAfterTheExchange) {
    auto content = Packaged(FromHex(opensslCipherHex));
    std::vector<unsigned char> plain;
    ASSERT_TRUE(SafetyUtils::TryDecrypt(content, password, plain));
    EXPECT_EQ(std::string(plain.begin(), plain.end()), plainText);
    // The exchange happened in the caller's array.
    EXPECT_EQ(content, FromHex(opensslCipherHex));
}

TEST(SafetyUtils, EncryptMatchesOpensslAndRoundTrips) {
    std::vector<unsigned char> content;
    ASSERT_TRUE(SafetyUtils::TryEncrypt(Bytes(plainText), password, content));
    EXPECT_EQ(content, Packaged(FromHex(opensslCipherHex)));

    // The sizes lie around the 16-byte block edge. Padding adds at least one byte, so 15 bytes
    // fill one block while 16 need a second.
    for (std::size_t size : {0u, 1u, 15u, 16u, 17u, 1000u}) {
        const std::vector<unsigned char> original(size, static_cast<unsigned char>('a' + size % 26));
        std::vector<unsigned char> cipher, plain;
        ASSERT_TRUE(SafetyUtils::TryEncrypt(original, password, cipher));
        EXPECT_EQ(cipher.size() % 16, 0u);
        ASSERT_TRUE(SafetyUtils::TryDecrypt(cipher, password, plain)) << size;
        EXPECT_EQ(plain, original) << size;
    }
}

TEST(SafetyUtils, DecryptingTheSameArrayTwiceFails) {
    auto content = Packaged(FromHex(opensslCipherHex));
    std::vector<unsigned char> plain;
    ASSERT_TRUE(SafetyUtils::TryDecrypt(content, password, plain));
    LogCapture log;
    // The first call left the array in openssl's order, so this one moves bytes 0 and 46 out of
    // place again. Byte 46 belongs to the last block, which then decrypts to bad padding.
    EXPECT_FALSE(SafetyUtils::TryDecrypt(content, password, plain));
    EXPECT_TRUE(plain.empty());
}

TEST(SafetyUtils, DamagedDataFailsWithALogLineAndNoPassword) {
    const auto good = Packaged(FromHex(opensslCipherHex));
    auto truncated = good;
    truncated.resize(47);
    auto lastBlockFlipped = good;
    // The 48 bytes form three blocks and byte 40 lies in the last one, where the padding is.
    lastBlockFlipped[40] ^= 0x5A;
    struct Case {
        const char* name;
        std::vector<unsigned char> content;
        std::string_view password;
        const char* log;
    } cases[] = {
        {"empty", {}, password, "shorter than two bytes"},
        {"one byte", {0x42}, password, "shorter than two bytes"},
        {"misaligned", truncated, password, "whole number of 16-byte blocks"},
        {"wrong password", good, "Wrong123", "bad padding or wrong password"},
        {"damaged padding", lastBlockFlipped, password, "bad padding or wrong password"},
        {"short password", good, "short", "must be 8 characters"},
        {"long password", good, "muchtoolong", "must be 8 characters"},
    };
    // The loop variable is not const because decryption writes to the array it is given; each case
    // owns its copy.
    for (auto& c : cases) {
        LogCapture log;
        // Filled beforehand, so that an empty result proves the failing call cleared it.
        std::vector<unsigned char> plain{1, 2, 3};
        EXPECT_FALSE(SafetyUtils::TryDecrypt(c.content, c.password, plain)) << c.name;
        EXPECT_TRUE(plain.empty()) << c.name;
        EXPECT_TRUE(log.Contains(c.log)) << c.name << ": " << log.All();
        EXPECT_FALSE(log.Contains(c.password)) << c.name;
    }
}

TEST(SafetyUtils, TextFormIsBase64AndRoundTrips) {
    const std::string text = "{\"localization\": \"\xC3\xA9t\xC3\xA9 \xE2\x82\xAC\"}";
    std::string base64, plain;
    ASSERT_TRUE(SafetyUtils::TryEncryptText(text, password, base64));
    std::vector<unsigned char> cipher;
    ASSERT_TRUE(SafetyUtils::TryEncrypt(Bytes(text), password, cipher));
    // Key and IV both come from the password, so two encryptions of one text give equal bytes and
    // can be compared.
    EXPECT_EQ(base64, Engine::TextCodec::ToBase64(cipher));
    // Line breaks inside the Base64 text are ignored.
    std::string wrapped = base64.substr(0, 10) + "\r\n" + base64.substr(10) + "\n";
    ASSERT_TRUE(SafetyUtils::TryDecryptText(wrapped, password, plain));
    EXPECT_EQ(plain, text);
}

TEST(SafetyUtils, BadTextFormFails) {
    std::string base64;
    ASSERT_TRUE(SafetyUtils::TryEncryptText("hello", password, base64));
    std::string invalidUtf8;
    std::vector<unsigned char> cipher;
    // The byte 0xFF cannot occur in UTF-8. Decryption itself succeeds here, and the failure comes
    // from the later text check.
    ASSERT_TRUE(SafetyUtils::TryEncrypt(std::vector<unsigned char>{'a', 0xFF, 'b'}, password, cipher));
    const std::string invalidUtf8Base64 = Engine::TextCodec::ToBase64(cipher);
    struct Case {
        std::string text;
        const char* log;
    } cases[] = {
        {"not base64!", "not valid Base64"},
        {base64.substr(1), "not valid Base64"},
        {"", "shorter than two bytes"},
        {invalidUtf8Base64, "not valid UTF-8"},
    };
    // Dropping one character leaves a length that is no multiple of four. The empty text decodes
    // to no bytes and so meets the length check of the binary form.
    for (const auto& c : cases) {
        LogCapture log;
        std::string plain = "stale";
        EXPECT_FALSE(SafetyUtils::TryDecryptText(c.text, password, plain)) << c.text;
        EXPECT_TRUE(plain.empty());
        EXPECT_TRUE(log.Contains(c.log)) << c.text << ": " << log.All();
    }
}
