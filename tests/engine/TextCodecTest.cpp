/*
 * Checks text conversions against fixed byte sequences: UTF-8 validation, UTF-16 little endian and
 * Base64. Conversions return an optional, which is empty for malformed input.
 */
#include "engine/TextCodec.h"

#include <gtest/gtest.h>

#include "core/ContentTestSupport.h"

using Engine::TextCodec;

TEST(TextCodec, Utf8Validation) {
    struct Case {
        std::string text;
        bool valid;
    } cases[] = {
        {"", true},
        {"plain ascii text that is longer than eight bytes", true},
        {"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", true},
        {"abc\xFF", false},
        {"\xC0\xAF", false},              // overlong '/'
        {"\xED\xA0\x80", false},          // surrogate
        {"\xF4\x90\x80\x80", false},      // past U+10FFFF
        {"abcdefgh\xE2\x82", false},      // cut short
        {"\x80", false},                  // stray continuation
    };
    for (const auto& c : cases) EXPECT_EQ(TextCodec::IsValidUtf8(c.text), c.valid) << c.text;
    // Ten good bytes come first, so the offset of the bad one is 10, past the first eight.
    EXPECT_EQ(TextCodec::FindInvalidUtf8("abcdefghij\xFFz"), 10u);
}

TEST(TextCodec, Utf16Le) {
    EXPECT_EQ(*TextCodec::ToUtf16Le("Ab"), (std::vector<unsigned char>{'A', 0, 'b', 0}));
    EXPECT_EQ(*TextCodec::ToUtf16Le("\xE2\x82\xAC"), (std::vector<unsigned char>{0xAC, 0x20}));
    // A character above U+FFFF becomes a surrogate pair: U+1F600 less 0x10000 is 0xF600, giving
    // D83D and DE00, each stored low byte first.
    EXPECT_EQ(*TextCodec::ToUtf16Le("\xF0\x9F\x98\x80"), (std::vector<unsigned char>{0x3D, 0xD8, 0x00, 0xDE}));
    EXPECT_FALSE(TextCodec::ToUtf16Le("\xFF"));
}

TEST(TextCodec, Base64) {
    struct Case {
        std::string plain, base64;
    } cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}};
    for (const auto& c : cases) {
        EXPECT_EQ(TextCodec::ToBase64(OrvaneTest::Bytes(c.plain)), c.base64);
        EXPECT_EQ(*TextCodec::FromBase64(c.base64), OrvaneTest::Bytes(c.plain));
    }
    EXPECT_EQ(*TextCodec::FromBase64(" Zm9v\r\nYmFy\t"), OrvaneTest::Bytes("foobar"));
    // In turn: missing padding, data after padding, too few data characters, a foreign character,
    // and padding in front.
    for (const char* bad : {"Zm9", "Zm=v", "Z===", "Zm9v*mFy", "=Zm9"}) EXPECT_FALSE(TextCodec::FromBase64(bad)) << bad;
}
