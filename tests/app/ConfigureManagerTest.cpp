/*
 * Checks how the configuration is read from JSON and written back. FromJson gives a configuration,
 * or nothing together with an error text, and ToJson turns one into indented text that must read
 * back as an equal value. The shared sample serves the full read, the round trip and the manager
 * that holds the result; short inline documents serve missing members, null values and wrong
 * types.
 */
#include "app/configure/ConfigureManager.h"

#include <gtest/gtest.h>

#include "core/ContentTestSupport.h"

using namespace Orvane::Configure;
using GameFramework::Localization::Language;
using Orvane::Strategy::DailyReward::DailyRewardType;

namespace {

// The two languages differ in names, code and level count, so an entry read from the wrong place
// would show. The members "unknown member" and "ignored" have to be skipped, and the first holds
// an array with an object and a null, so skipping must cope with nested values.
const char* sampleJson = R"({
  "localization": {
    "default language": "English",
    "language list": [
      {
        "language info": {
          "language": "English",
          "english name": "English",
          "display name": "English",
          "two letter ISO language name": "en",
          "is right to left": false
        },
        "level count": 120
      },
      {
        "language info": {
          "language": "Spanish",
          "english name": "Spanish",
          "display name": "Español",
          "two letter ISO language name": "es",
          "is right to left": false,
          "unknown member": [1, {"x": null}]
        },
        "level count": 80
      }
    ]
  },
  "": {
    "daily reward": {
      "reset day": 7,
      "daily reward list": [
        { "type": "Day1", "day": 1, "gem count": 10 },
        { "type": "Day7", "day": 7, "gem count": 100 }
      ]
    }
  },
  "ignored": true
})";

}  // namespace

TEST(ConfigureManager, ReadsEveryMemberByItsName) {
    const auto config = ConfigureManager::FromJson(sampleJson);
    // An assertion, not an expectation, because the result is dereferenced from here on.
    ASSERT_TRUE(config);
    const auto& localization = config->Localization();
    EXPECT_EQ(localization.DefaultLanguage(), Language::English);
    ASSERT_EQ(localization.LanguageConfigures().size(), 2u);
    // The second entry is the telling one: its language is not the default, and it carries the
    // unknown member.
    const auto& spanish = localization.LanguageConfigures()[1];
    EXPECT_EQ(spanish.LanguageInfo().Language(), Language::Spanish);
    EXPECT_EQ(spanish.LanguageInfo().EnglishName(), "Spanish");
    EXPECT_EQ(spanish.LanguageInfo().DisplayName(), "Español");
    EXPECT_EQ(spanish.LanguageInfo().TwoLetterISOLanguageName(), "es");
    EXPECT_FALSE(spanish.LanguageInfo().IsRightToLeft());
    EXPECT_EQ(spanish.LevelCount(), 80);

    // Strategy() is a pointer that can be null, so it is tested before it is followed.
    ASSERT_NE(config->Strategy(), nullptr);
    const auto& reward = config->Strategy()->DailyReward();
    EXPECT_EQ(reward.ResetDay(), 7);
    ASSERT_EQ(reward.DailyRewardInfos().size(), 2u);
    EXPECT_EQ(reward.DailyRewardInfos()[1].Type(), DailyRewardType::Day7);
    EXPECT_EQ(reward.DailyRewardInfos()[1].Day(), 7);
    EXPECT_EQ(reward.DailyRewardInfos()[1].GemCount(), 100);
}

TEST(ConfigureManager, ToJsonIsIndentedWithNamesAndReadsBack) {
    const auto config = ConfigureManager::FromJson(sampleJson);
    ASSERT_TRUE(config);
    const std::string json = ConfigureManager::ToJson(*config);
    // One search covers the line breaks, the indent of two spaces for each level and the place of
    // "default language" as the first member.
    EXPECT_NE(json.find("\n  \"localization\": {\n    \"default language\": \"English\""), std::string::npos) << json;
    // The reward type is written as its name, not as a number.
    EXPECT_NE(json.find("\"type\": \"Day7\""), std::string::npos);
    EXPECT_NE(json.find("\"\": {"), std::string::npos);
    // Members are written in a fixed order. If the text on the left were missing, find would
    // return npos, the largest value, and the check would fail as well.
    EXPECT_LT(json.find("\"localization\""), json.find("\"\": {"));
    EXPECT_LT(json.find("\"english name\""), json.find("\"display name\""));
    // An unknown member is dropped on reading, so it cannot come back on writing.
    EXPECT_EQ(json.find("ignored"), std::string::npos);
    const auto again = ConfigureManager::FromJson(json);
    ASSERT_TRUE(again);
    // Compares the whole configuration by value, so a member lost or changed on the way through
    // the text makes the two differ, as far as operator== looks at it.
    EXPECT_EQ(*again, *config);
}

// A member named "strategy" counts as unknown: Strategy() stays null, while the localization
// beside it is still read.
TEST(ConfigureManager, StrategyOnlyUnderTheEmptyName) {
    const auto config = ConfigureManager::FromJson(R"({"localization": {"default language": "French"},
        "strategy": {"daily reward": {"reset day": 7}}})");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->Localization().DefaultLanguage(), Language::French);
    EXPECT_EQ(config->Strategy(), nullptr);
    EXPECT_EQ(ConfigureManager::ToJson(*config).find("\"\""), std::string::npos);
}

// A null member is treated like a missing one, and an empty object in a list still makes an entry,
// filled with defaults: level count 0, reset day 0 and the type Day1.
TEST(ConfigureManager, MissingOrNullMembersKeepDefaults) {
    const auto config = ConfigureManager::FromJson(R"({"localization": {"language list": [{"language info": null}]},
        "": {"daily reward": {"daily reward list": [{}]}}})");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->Localization().DefaultLanguage(), Language::English);
    ASSERT_EQ(config->Localization().LanguageConfigures().size(), 1u);
    EXPECT_EQ(config->Localization().LanguageConfigures()[0].LevelCount(), 0);
    ASSERT_NE(config->Strategy(), nullptr);
    EXPECT_EQ(config->Strategy()->DailyReward().ResetDay(), 0);
    EXPECT_EQ(config->Strategy()->DailyReward().DailyRewardInfos()[0].Type(), DailyRewardType::Day1);
}

// Each row pairs a bad document with a fragment its error must contain; some fragments hold the
// path, others just the cause. A 7 in the language list has to be reported as "language list"[0].
// Language names are case-sensitive, so "english" fails. 3000000000 is a whole number but above
// 2147483647, hence out of range. The byte 0xFF never occurs in UTF-8, so that text counts as
// invalid JSON.
TEST(ConfigureManager, MalformedInputFailsWithTheMemberPath) {
    struct Case {
        const char* json;
        const char* message;
    } cases[] = {
        {"", "not valid JSON"},
        {"{\"localization\": ", "not valid JSON"},
        {"[1, 2]", "expected an object"},
        {R"({"localization": {"default language": "english"}})", "\"default language\": expected a language name"},
        {R"({"localization": {"default language": 3}})", "expected a language name"},
        {R"({"localization": {"language list": {}}})", "\"language list\": expected an array"},
        {R"({"localization": {"language list": [7]}})", "\"language list\"[0]: expected an object"},
        {R"({"localization": {"language list": [{"level count": "12"}]}})", "\"level count\": expected an integer"},
        {R"({"localization": {"language list": [{"level count": 1.5}]}})", "expected an integer"},
        {R"({"localization": {"language list": [{"level count": 3000000000}]}})", "integer out of range"},
        {R"({"localization": {"language list": [{"language info": {"is right to left": 1}}]}})", "expected true or false"},
        {R"({"": {"daily reward": {"daily reward list": [{"type": "Day8"}]}}})", "\"type\": expected a daily reward type"},
        {R"({"": {"daily reward": []}})", "\"daily reward\": expected an object"},
        {"{\"localization\": {\"language list\": [{\"language info\": {\"display name\": \"\xFF\"}}]}}", "not valid JSON"},
    };
    for (const auto& c : cases) {
        // Made anew for each case, so a line logged for an earlier document cannot satisfy the
        // check for this one.
        OrvaneTest::LogCapture log;
        std::string error;
        EXPECT_FALSE(ConfigureManager::FromJson(c.json, &error)) << c.json;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.json << " -> " << error;
        // The caller and the log must get the same text.
        EXPECT_TRUE(log.Contains(error)) << c.json;
    }
}

TEST(ConfigureManager, HoldsTheConfiguration) {
    auto config = ConfigureManager::FromJson(sampleJson);
    ASSERT_TRUE(config);
    // The configuration is compared after the manager is built from it, so it must have been left
    // intact.
    const ConfigureManager manager(*config);
    EXPECT_EQ(manager.Config(), *config);
}
