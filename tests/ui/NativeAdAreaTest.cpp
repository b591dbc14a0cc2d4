/*
 * Checks how an advertiser's name is shortened for display: up to twenty characters stay as they
 * are, and a longer name keeps its first twenty and gets three dots.
 */
#include <gtest/gtest.h>

#include "ui/ads/NativeAdArea.h"

namespace {

TEST(NativeAdAreaText, TheAdvertisersNameIsCutAtTwentyWholeCharacters) {
    using Orvane::UI::Advert::NativeAdArea;
    struct Case {
        const char* name;
        const char* shown;
    };
    // Length counts characters, not bytes: the Korean name takes three bytes for each and is still
    // cut after the twentieth. The pair of 20 and 21 characters marks the limit, and the dots come
    // on top of the twenty. In the last case the "!" is the character too many, and no character
    // before it may be split.
    for (const Case& c : {Case{"Short Name", "Short Name"}, Case{"Exactly twenty chars", "Exactly twenty chars"},
                          Case{"Twenty-one characters", "Twenty-one character..."},
                          Case{"Библейская викторина Студия", "Библейская викторина..."},
                          Case{"성경퀴즈성경퀴즈성경퀴즈성경퀴즈성경퀴즈성경", "성경퀴즈성경퀴즈성경퀴즈성경퀴즈성경퀴즈..."},
                          Case{"\xF0\x9F\x93\x96\xF0\x9F\x93\x96\xF0\x9F\x93\x96\xF0\x9F\x93\x96\xF0\x9F\x93\x96"
                               "\xF0\x9F\x93\x96\xF0\x9F\x93\x96\xF0\x9F\x93\x96\xF0\x9F\x93\x96\xF0\x9F\x93\x96"
                               "\xF0\x9F\x93\x96\xF0\x9F\x93\x96\xF0\x9F\x93\x96\xF0\x9F\x93\x96\xF0\x9F\x93\x96"
                               "\xF0\x9F\x93\x96\xF0\x9F\x93\x96\xF0\x9F\x93\x96\xF0\x9F\x93\x96\xF0\x9F\x93\x96!",
                               "\xF0\x9F\x93\x96\xF0\x9F\x93\x96\xF0\x9F\x93\x96\xF0\x9F\x93\x96\xF0\x9F\x93\x96"
                               "\xF0\x9F\x93\x96\xF0\x9F\x93\x96\xF0\x9F\x93\x96\xF0\x9F\x93\x96\xF0\x9F\x93\x96"
                               "\xF0\x9F\x93\x96\xF0\x9F\x93\x96\xF0\x9F\x93\x96\xF0\x9F\x93\x96\xF0\x9F\x93\x96"
                               "\xF0\x9F\x93\x96\xF0\x9F\x93\x96\xF0\x9F\x93\x96\xF0\x9F\x93\x96\xF0\x9F\x93\x96..."}})
        EXPECT_EQ(NativeAdArea::AdvertiserText(c.name), c.shown) << c.name;
}

}  // namespace
