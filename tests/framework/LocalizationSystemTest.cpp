/*
 * Exercises LocalizationSystem as a registry of languages with one text and sprite table for each.
 * It is built from a default language and a list of infos, tables are then handed over per
 * language, and lookups go to the current language or to a named one. Changing the current
 * language notifies subscribers. Failures are reported through return values, cleared output
 * arguments and log lines, which the tests collect by replacing the global log sink.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "framework/localization/LocalizationSystem.h"

using namespace GameFramework::Localization;

namespace {

// The third entry repeats English under another name so that the handling of duplicates can be
// seen. Korean is left out on purpose: the tests use it as the language that is not registered.
std::vector<LanguageInfo> Infos() {
    return {LanguageInfo(Language::English, "English", "English", "en", false),
            LanguageInfo(Language::French, "French", "Français", "fr", false),
            LanguageInfo(Language::English, "Duplicate", "Duplicate", "xx", false)};
}

// Collects log lines for as long as it lives and then puts the earlier sink back. The sink holds a
// pointer to this object, so the object must stay where it was built; a copy would also restore
// the sink a second time.
struct LogCapture {
    std::vector<std::string> lines;
    Engine::Log::Sink previous;
    LogCapture() {
        previous = Engine::Log::SetSink([this](Engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
    }
    ~LogCapture() { Engine::Log::SetSink(previous); }
};

}  // namespace

TEST(LocalizationSystemTest, RegistersInOrderFirstWins) {
    LocalizationSystem system(Language::French, Infos());
    // Three infos go in and two stay: the second English entry is dropped and does not replace the
    // first, as the name check below shows.
    ASSERT_EQ(system.GetKnownLanguages().size(), 2u);
    EXPECT_EQ(system.GetKnownLanguages()[0].EnglishName(), "English");
    EXPECT_EQ(system.CurrentLanguage(), Language::French);
    ASSERT_NE(system.CurrentLanguageInfo(), nullptr);
    EXPECT_EQ(system.CurrentLanguageInfo()->DisplayName(), "Français");
    EXPECT_EQ(LocalizationSystem::Instance(), &system);
}

TEST(LocalizationSystemTest, UnknownDefaultLeavesNoCurrent) {
    // Declared before the system because the expected line is logged while the system is being
    // constructed.
    LogCapture log;
    LocalizationSystem system(Language::Korean, Infos());
    EXPECT_FALSE(system.CurrentLanguage().has_value());
    EXPECT_EQ(system.CurrentLanguageInfo(), nullptr);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0], "Language is not available.");
    // Filled beforehand so the test can tell that a failed lookup clears the output and does not
    // merely leave it alone.
    std::string text = "x";
    EXPECT_FALSE(system.TryGetText("Loading", text));
    EXPECT_EQ(text, "");
}

TEST(LocalizationSystemTest, LanguageChangeRaisesOnlyOnRealChange) {
    LocalizationSystem system(Language::English, Infos());
    std::vector<Language> seen;
    auto subscription = system.OnLanguageChanged().Subscribe(
        [&](LocalizationSystem& sender, const LanguageInfo& info) {
            EXPECT_EQ(&sender, &system);
            seen.push_back(info.Language());
        });
    system.SetCurrentLanguage(Language::English);  // already current
    system.SetCurrentLanguage(Language::Korean);   // not registered
    system.SetCurrentLanguage(Language::French);
    system.SetCurrentLanguage(Language::French);
    // Four calls give one event. The repeated French call is silent because French is already
    // current by then.
    EXPECT_EQ(seen, std::vector<Language>{Language::French});
    EXPECT_EQ(system.CurrentLanguage(), Language::French);
}

TEST(LocalizationSystemTest, LookupsPerLanguageWithoutFallback) {
    LocalizationSystem system(Language::English, Infos());
    LocalizationData english;
    ASSERT_TRUE(LocalizationData::TryParse(R"({"localization":{"Loading":"Loading","Home":"Home"}})", english));
    english.SetSprites({{"flag", 10, 20}, {"flag", 30, 40}});
    system.UpdateLocalizationData(Language::English, english);
    LocalizationData korean;
    korean.SetText("Loading", "로딩");
    system.UpdateLocalizationData(Language::Korean, korean);  // unregistered: ignored

    std::string text;
    EXPECT_TRUE(system.TryGetText("Home", text));
    EXPECT_EQ(text, "Home");
    Sprite sprite;
    EXPECT_TRUE(system.TryGetSprite("flag", sprite));
    EXPECT_EQ(sprite.width, 10);  // first sprite of a name wins
    // Naming the language skips the current one, yet it still fails, because the Korean table was
    // dropped when it was handed over.
    EXPECT_FALSE(system.TryGetText(Language::Korean, "Loading", text));

    // French is registered but has no table. The English text for the same key is still reachable,
    // but only when English is named, as the last check shows.
    system.SetCurrentLanguage(Language::French);  // no data yet, no fall-back
    EXPECT_FALSE(system.TryGetText("Home", text));
    EXPECT_EQ(text, "");
    EXPECT_TRUE(system.TryGetText(Language::English, "Home", text));
}

TEST(LocalizationSystemTest, TableParsing) {
    LogCapture log;
    LocalizationData data;
    // Four ways to be no table: broken JSON, no "localization" member, a list in its place, and a
    // bare null. Each one logs a single line, and the optional last argument is the label that
    // makes that line traceable.
    EXPECT_FALSE(LocalizationData::TryParse("{not json", data, "Texts/English"));
    EXPECT_FALSE(LocalizationData::TryParse(R"({"other":{}})", data));
    EXPECT_FALSE(LocalizationData::TryParse(R"({"localization":["a"]})", data));
    EXPECT_FALSE(LocalizationData::TryParse("null", data));
    EXPECT_EQ(log.lines.size(), 4u);
    EXPECT_NE(log.lines[0].find("Texts/English"), std::string::npos);

    // The member "n" holds a number, so it is skipped without failing the table, which leaves two
    // of three entries. The {0} is stored as is; parsing does not fill placeholders.
    ASSERT_TRUE(LocalizationData::TryParse(R"({"localization":{"a":"A","n":3,"b":"B {0}"}})", data));
    EXPECT_EQ(data.TextMap().size(), 2u);
    EXPECT_EQ(data.TextMap().at("b"), "B {0}");
    EXPECT_EQ(LocalizationData::StripAtlasSuffix("flag(Clone)"), "flag");
}
