/*
 * Checks how a theme is chosen and what follows a theme change, when the Bible quote moves on, and
 * when the update notice opens. The smallest fixture has storage alone, so its test builds a
 * ThemeManager by hand; the others drive a running game whose quotes file is written beforehand.
 * The event tests subscribe first and then pull the triggers, so the collected values give the
 * number and order of changes. Time, departures from home and a language change all report through
 * the same quote event.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/GameFixture.h"
#include "app/SystemManager.h"
#include "app/localization/LocalizationSystem.h"
#include "engine/Application.h"
#include "framework/platform/PlatformUtility.h"
#include "app/StorageFixture.h"
#include "app/storage/StorageSystem.h"
#include "core/GameSystemManager.h"
#include "core/collection/LevelCollectionManager.h"
#include "strategy/MetaGameFixture.h"
#include "strategy/StrategyManager.h"
#include "ui/BackgroundManager.h"
#include "ui/UISystemManager.h"
#include "ui/view/ViewElementController.h"

namespace {
using Orvane::Strategy::BibleQuotes::BibleQuotesManager;
using Orvane::Strategy::Contrast::UI::UIType;
using Orvane::Strategy::Theme::ThemeManager;
using Orvane::Strategy::Theme::ThemeType;
using Orvane::UI::View::ViewType;

class ThemeStartTest : public OrvaneTest::StorageFixture {};

TEST_F(ThemeStartTest, TheFirstThemeFollowsTheUIGroupAndTheSetterIgnoresTheSameValue) {
    struct Case {
        UIType group;
        ThemeType theme;
    } const cases[] = {{UIType::Normal, ThemeType::Normal}, {UIType::New, ThemeType::New}, {UIType::AddAnimation, ThemeType::New}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.group));
        // The stored record outlives each ThemeManager of the loop, so the flag has to be cleared
        // or the second case would keep the theme chosen in the first.
        storage->UserData().Theme().SetIsInitialized(false);
        storage->UserData().Contrast().SetUiType(c.group);
        ThemeManager theme;
        theme.Initialize();
        EXPECT_EQ(theme.CurrentTheme(), c.theme);
        EXPECT_EQ(theme.IsNewTheme(), c.theme == ThemeType::New);
        // For New and AddAnimation a fresh choice would now give Normal, so an unchanged theme
        // shows that the second Initialize kept the stored one. For the Normal case the group is
        // the same and this step decides nothing.
        storage->UserData().Contrast().SetUiType(UIType::Normal);
        theme.Initialize();
        EXPECT_EQ(theme.CurrentTheme(), c.theme) << "chosen once";
    }

    ThemeManager theme;
    std::vector<ThemeType> raised;
    // The lambda writes into raised, which is declared earlier and is therefore destroyed after
    // the subscription.
    auto subscription = theme.OnThemeChanged().Subscribe([&](ThemeType type) { raised.push_back(type); });
    // The cases above changed the record. Saving first means that a dirty flag seen below can come
    // only from the setter.
    storage->SaveStorageData();
    theme.SetCurrentTheme(theme.CurrentTheme());
    EXPECT_TRUE(raised.empty());
    EXPECT_FALSE(storage->UserData().Theme().IsDirty()) << "the record is untouched";
    // The event proves that the theme was not Normal until now: the last case left New behind.
    theme.SetCurrentTheme(ThemeType::Normal);
    EXPECT_EQ(raised, std::vector<ThemeType>{ThemeType::Normal});
    EXPECT_FALSE(ThemeManager::IsShowAnimation());
}

// A running game with the UI system following the theme, three verses of John in the quotes
// file.
class ThemeQuotesTest : public OrvaneTest::MetaGameFixture {
protected:
    // Calls the virtual QuotesJson, so a derived fixture changes the verses by overriding that one
    // method. A call from a base constructor would not reach the override.
    std::vector<std::pair<std::string, std::string>> ExtraFiles() const override {
        return {{"Orvane/BibleQuotes/English/Quotes.json", QuotesJson()}};
    }
    // The numbers count from 0, so verse 0 is shown as John 1:1. The fourth entry has text where a
    // number belongs; it is dropped alone and the three before it stay.
    virtual std::string QuotesJson() const {
        return R"([{"testament":0,"book":0,"chapter":0,"verse":0},{"testament":0,"book":0,"chapter":0,"verse":1},
                   {"testament":0,"book":0,"chapter":0,"verse":2},{"testament":0,"book":0,"chapter":0,"verse":"x"}])";
    }
    static BibleQuotesManager& Quotes() { return Strategy().BibleQuotes(); }
};

TEST_F(ThemeQuotesTest, AThemeChangeRebuildsTheOpenScreenAndTheBackgroundOnce) {
    auto* ui = Orvane::SystemManager::UI();
    ui->Initialize();
    View().ChangeRootView(ViewType::Home, true, "");
    ui->Background()->UpdateBackground(Orvane::BackgroundType::Game, true, false);
    // The two old pointers serve only for comparing addresses. After the theme change their
    // objects may be gone, so they must not be dereferenced.
    const auto* home = View().CurrentViewElementController();
    const auto* background = ui->Background()->Current();
    ASSERT_NE(home, nullptr);
    ASSERT_NE(background, nullptr);
    const auto views = View().Count();

    // No frame runs between this call and the checks, so the rebuild has to be finished when the
    // setter returns.
    Strategy().Theme().SetCurrentTheme(ThemeType::New);
    const auto* newHome = View().CurrentViewElementController();
    const auto* newBackground = ui->Background()->Current();
    EXPECT_EQ(View().CurrentViewType(), ViewType::Home);
    EXPECT_NE(newHome, home) << "rebuilt from the new theme";
    EXPECT_NE(newBackground, background);
    EXPECT_EQ(View().Count(), views) << "one home view, not two";

    Strategy().Theme().SetCurrentTheme(ThemeType::New);
    EXPECT_EQ(View().CurrentViewElementController(), newHome) << "the same theme rebuilds nothing";
    EXPECT_EQ(ui->Background()->Current(), newBackground);
}

TEST_F(ThemeQuotesTest, TheVerseChangesAtEveryTriggerAndNeverRepeatsTwiceInARow) {
    ASSERT_EQ(Quotes().Sources().size(), 3u) << "the entry of another shape is left out";
    std::vector<std::string> shown;
    auto subscription = Quotes().OnQuoteChanged().Subscribe([&](const std::string& text) { shown.push_back(text); });
    // Reading the first quote raises no event, as the empty list below shows, so it is kept apart
    // from the collected ones.
    const std::string first = Quotes().GetCurrentQuote();
    EXPECT_EQ(first.rfind("John 1:", 0), 0u) << first;

    MoveTo(Local(2026, 6, 10, 10, 4));
    EXPECT_TRUE(shown.empty()) << "four minutes";
    MoveTo(Local(2026, 6, 10, 10, 11));
    ASSERT_EQ(shown.size(), 1u) << "past five minutes";
    // The change made by time leaves no departures counted: three more do nothing and the fourth
    // brings the next verse.
    for (int i = 0; i < 3; ++i) Quotes().AddGoHomeCount();
    EXPECT_EQ(shown.size(), 1u);
    Quotes().AddGoHomeCount();
    ASSERT_EQ(shown.size(), 2u) << "the fourth departure";
    // The count starts again after each change, so 200 departures at four apiece give 50 changes,
    // and 2 + 50 = 52.
    for (int i = 0; i < 200; ++i) Quotes().AddGoHomeCount();
    ASSERT_EQ(shown.size(), 52u);

    // Starting from the quote read before any event lets the loop check the very first change as
    // well.
    std::string previous = first;
    std::set<std::string> seen;
    for (const auto& text : shown) {
        EXPECT_NE(text, previous);
        EXPECT_EQ(text.rfind("John 1:", 0), 0u) << text;
        seen.insert(text);
        previous = text;
    }
    // To miss one verse, the other two would have to alternate through all 52 changes.
    EXPECT_EQ(seen.size(), 3u) << "every verse comes up";
    EXPECT_EQ(shown.back(), Quotes().GetCurrentQuote());
}

class OneQuoteTest : public ThemeQuotesTest {
protected:
    std::string QuotesJson() const override { return R"([{"testament":0,"book":0,"chapter":0,"verse":4}])"; }
};

TEST_F(OneQuoteTest, ASingleVerseStays) {
    EXPECT_EQ(Quotes().GetCurrentQuote(), "John 1:5");
    // Four departures are enough for a change when there are several verses. With one there is no
    // different verse to draw, so the manager must settle for the same one instead of searching
    // on.
    for (int i = 0; i < 4; ++i) Quotes().AddGoHomeCount();
    EXPECT_EQ(Quotes().GetCurrentQuote(), "John 1:5");
}

class NoQuoteTest : public ThemeQuotesTest {
protected:
    std::string QuotesJson() const override { return "not json"; }
};

TEST_F(NoQuoteTest, WithoutVersesTheQuoteIsEmpty) {
    EXPECT_TRUE(Quotes().Sources().empty());
    EXPECT_EQ(Quotes().GetCurrentQuote(), "");
    // Reaching the departure limit with an empty list must not pick an index into it.
    for (int i = 0; i < 4; ++i) Quotes().AddGoHomeCount();
    EXPECT_EQ(Quotes().GetCurrentQuote(), "");
}

}  // namespace

namespace {

TEST_F(ThemeQuotesTest, TheHomeScreenChecksForAnUpdateOnceFullyShown) {
    Orvane::Strategy::Update::UpdateConfig config;
    // The rule names the running version and has an empty country, which fits any country. Its 2
    // reminders are not used up yet, so the result is a suggestion and not a forced update.
    config.Update.Type.push_back({2, "", std::to_string(GameFramework::Platform::PlatformUtility::GetVersionCode())});
    Strategy().Update().SetConfig(config);
    Orvane::SystemManager::UI()->Initialize();
    // A new player under the normal theme would be sent from home into the first level.
    Strategy().Theme().SetCurrentTheme(ThemeType::New);
    View().ChangeRootView(ViewType::Home, false, "");
    EXPECT_EQ(Strategy().Update().GetUpdateType(), Orvane::Strategy::Update::UpdateType::None) << "still showing";
    // These frames let home finish showing; its own check runs then and opens the notice.
    Engine::Application::RunFrames(Engine::Application::FramesFor(2));
    ASSERT_EQ(View().CurrentViewType(), ViewType::AppUpdate) << "the notice opens over home";
    EXPECT_EQ(Strategy().Update().GetUpdateType(), Orvane::Strategy::Update::UpdateType::SuggestUpdate);
    // The check made by home has used up the single one, so a call by hand is refused.
    EXPECT_FALSE(Strategy().Update().CheckUpdate()) << "once a run";
}

// The real start-up with three languages: a language change picks another verse.
class QuotesLanguageTest : public OrvaneTest::GameFixture {};

TEST_F(QuotesLanguageTest, ALanguageChangeChangesTheVerse) {
    // Written before Launch, because start-up reads the quotes.
    WriteFile("Orvane/BibleQuotes/English/Quotes.json",
              R"([{"testament":0,"book":0,"chapter":0,"verse":0},{"testament":0,"book":0,"chapter":0,"verse":1}])");
    ASSERT_NE(Launch(), nullptr);
    auto& quotes = Orvane::SystemManager::Strategy()->BibleQuotes();
    ASSERT_EQ(quotes.Sources().size(), 2u);
    const int before = quotes.CurrentIndex();
    int changes = 0;
    auto subscription = quotes.OnQuoteChanged().Subscribe([&](const std::string&) { ++changes; });
    // Nothing is written for French in this test, so the same two English verses stay in use and
    // the index before and after can be compared.
    Orvane::SystemManager::Localization()->SetCurrentLanguage(Language::French);
    EXPECT_EQ(changes, 1);
    EXPECT_NE(quotes.CurrentIndex(), before) << "two verses alternate";
}

// Each language shows the quotes of the Bible it plays: one with levels of its own reads its
// own quotes file (its edition numbers the verses its own way), one without reads the English.
TEST_F(QuotesLanguageTest, EachLanguageShowsTheQuotesOfTheBibleItPlays) {
    // Builds one entry of the quotes file; the verse counts from 0, so place(1) is the second
    // verse of John 1.
    const auto place = [](int verse) {
        return R"({"testament":0,"book":0,"chapter":0,"verse":)" + std::to_string(verse) + "}";
    };
    WriteLevelFile(Language::English, 4);
    WriteBible(Language::English, SmallBible());
    WriteFile("Orvane/BibleQuotes/English/Quotes.json", "[" + place(0) + "," + place(1) + "]");
    WriteLevelFile(Language::French, 4);
    // The French edition counts a title as verse 1, so the same two verses stand one later.
    WriteBible(Language::French,
               R"({"testaments":[{"name":"N","books":[{"name":"John","chapters":[{"verses":["Titre.","Au commencement.","Avec Dieu."]}]}]}]})");
    // Entries 1 and 2 skip the title at 0. If the English entries 0 and 1 were used here, "Titre."
    // would be shown.
    WriteFile("Orvane/BibleQuotes/French/Quotes.json", "[" + place(1) + "," + place(2) + "]");
    ASSERT_NE(Launch(), nullptr);
    // Start-up reads the current language; the others are read as a language change reads them.
    int read = 0;
    // The callbacks count into a local variable, so the loop below has to wait for both before the
    // test goes on.
    for (Language language : {Language::French, Language::Korean})
        Orvane::SystemManager::GameSystem()->Level().LoadLanguage(language, [&read] { ++read; });
    const Orvane::Bible::BibleCollection* bible = nullptr;
    // The English collection is asked for only once both loads have reported, so a bible that is
    // not null stands for all three. The limit of 5000 rounds, each sleeping at least 100
    // microseconds, turns a stuck load into a failure instead of a hang.
    for (int i = 0; i < 5000 && (read < 2 || !Orvane::SystemManager::GameSystem()->Level().TryGetBibleCollection(Language::English, bible)); ++i) {
        Engine::Application::RunFrame();
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    ASSERT_NE(bible, nullptr) << "the loads did not end";
    ASSERT_EQ(read, 2);

    auto& quotes = Orvane::SystemManager::Strategy()->BibleQuotes();
    const struct {
        Language language;
        std::set<std::string> verses;
    } cases[] = {
        {Language::English, {"In the beginning.", "With God."}},
        {Language::French, {"Au commencement.", "Avec Dieu."}},
        {Language::Korean, {"In the beginning.", "With God."}},  // no levels: the English Bible and quotes
    };
    for (const auto& c : cases) {
        Orvane::SystemManager::Localization()->SetCurrentLanguage(c.language);
        std::set<std::string> shown;
        // Each round reads the quote and then makes just enough departures for one change. With
        // two verses two rounds show both, and the further rounds would expose a verse of another
        // language.
        for (int draw = 0; draw < 4; ++draw) {
            shown.insert(quotes.GetCurrentQuote());
            for (int leave = 0; leave < BibleQuotesManager::goHomeCountLimit; ++leave) quotes.AddGoHomeCount();
        }
        EXPECT_EQ(shown, c.verses) << GameFramework::Localization::ToString(c.language);
    }
}

}  // namespace
