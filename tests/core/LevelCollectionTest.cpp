/*
 * Checks how level files and Bibles are loaded per language and what the lookups then return. The
 * fixtures write the files, launch the application and keep a pointer to the level collection
 * manager; the tests start a load, run frames until its action has run, and read the outcome from
 * lookups, level counts and the log. A language without a level file shares the English levels and
 * Bible, while one whose level file cannot be deciphered gets no levels. Some tests load whole
 * lists by hand, others let start-up read one language and ask for the rest later.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/GameFixture.h"
#include "core/GameSystemManager.h"
#include "app/SystemManager.h"
#include "app/localization/LocalizationSystem.h"
#include "core/bible/BibleUtility.h"
#include "core/collection/LevelCollectionManager.h"
#include "ui/UISystemManager.h"
#include "ui/view/ViewElementSystem.h"

using GameFramework::Localization::Language;
using Orvane::Game::GameMode;
using Orvane::Game::LevelCollectionManager;
using Orvane::SystemManager;

namespace {

class LevelCollectionTest : public OrvaneTest::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The files are written before Launch(): English whole, French with a level file that
        // cannot be deciphered and a Bible of zero bytes.
        WriteLevelFile(Language::English, 10);
        WriteBible(Language::English, SmallBible());
        WriteLevelBytes(Language::French, "not a cipher text at all");
        WriteBible(Language::French, "");
        // Korean: no files at all.
        Launch();
        levels = &SystemManager::GameSystem()->Level();
    }

    // Starts a load and runs frames until its action has run (or a generous bound passes).
    int LoadAndCount(const std::vector<Language>& languages) {
        int completions = 0;
        levels->StartLoadLevelCollection(languages, [&completions] { ++completions; });
        // Up to 5000 frames, each with a sleep of at least 100 microseconds, so half a second or
        // more in which a worker can finish reading. If the bound passes, 0 is returned and the
        // caller's check fails.
        for (int i = 0; i < 5000 && completions == 0; ++i) {
            Engine::Application::RunFrame();
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        // Five more frames give a second, unwanted run of the action the chance to show up as 2.
        Engine::Application::RunFrames(5);
        return completions;
    }

    LevelCollectionManager* levels = nullptr;
};

TEST_F(LevelCollectionTest, CompletesOnceAfterEveryLoadIncludingFailures) {
    EXPECT_EQ(LoadAndCount({Language::English, Language::French, Language::Korean}), 1);
    EXPECT_FALSE(Logged("Korean missing.")) << "shipping no level file is no error";
    EXPECT_TRUE(Logged("could not be deciphered"));
    EXPECT_TRUE(Logged("Bible file is empty."));

    const Orvane::Game::Collection* collection = nullptr;
    EXPECT_TRUE(levels->TryGetLevelCollection(Language::English, collection));
    // `collection` still points to the English levels from the lookup before, so the null check
    // that follows shows that a failed lookup clears it.
    EXPECT_FALSE(levels->TryGetLevelCollection(Language::French, collection));
    EXPECT_EQ(collection, nullptr);
    const Orvane::Bible::BibleCollection* bible = nullptr;
    EXPECT_TRUE(levels->TryGetBibleCollection(Language::English, bible));
    EXPECT_FALSE(levels->TryGetBibleCollection(Language::French, bible));  // zero bytes

    // Korean ships no level file: it plays the English levels with the English Bible.
    const Orvane::Game::Collection* english = nullptr;
    ASSERT_TRUE(levels->TryGetLevelCollection(Language::English, english));
    EXPECT_TRUE(levels->TryGetLevelCollection(Language::Korean, collection));
    // The same pointer: Korean shares the English collection and holds no copy of it.
    EXPECT_EQ(collection, english);
    const Orvane::Bible::BibleCollection* englishBible = nullptr;
    ASSERT_TRUE(levels->TryGetBibleCollection(Language::English, englishBible));
    EXPECT_TRUE(levels->TryGetBibleCollection(Language::Korean, bible));
    EXPECT_EQ(bible, englishBible);
    EXPECT_TRUE(Logged("Korean has no levels of its own; it plays the English levels."));

    // Loaded languages report at once; a missing one is tried again and still ends.
    EXPECT_EQ(LoadAndCount({Language::English, Language::Korean}), 1);
    // An empty list still runs the action once, so a caller that waits for it is not left hanging.
    EXPECT_EQ(LoadAndCount({}), 1);
}

TEST_F(LevelCollectionTest, LevelSlotsAndLookups) {
    ASSERT_EQ(LoadAndCount({Language::English, Language::French}), 1);
    // Ten written levels give twelve slots. Indexes 0 to 9 hold a level and 10 and 11 are empty,
    // so an index below the count can still find nothing.
    EXPECT_EQ(levels->GetLevelCount(Language::English), 12);
    EXPECT_EQ(levels->GetLevelCount(Language::French), 0);
    EXPECT_TRUE(Logged("French levels missing."));

    const struct {
        int index;
        bool found;
    } cases[] = {{-1, false}, {0, true}, {9, true}, {10, false}, {11, false}, {12, false}};
    for (const auto& c : cases) {
        const Orvane::Game::Level* level = nullptr;
        EXPECT_EQ(levels->TryGetLevel(Language::English, GameMode::Normal, c.index, level), c.found) << c.index;
        EXPECT_EQ(level != nullptr, c.found) << c.index;
    }
    const Orvane::Game::Level* last = nullptr;
    ASSERT_TRUE(levels->TryGetLevel(Language::English, GameMode::Normal, 9, last));
    const auto* question = dynamic_cast<const Orvane::Game::CommonQuestion*>(last->Questions().at(0).get());
    ASSERT_NE(question, nullptr);
    // Index 9 is the tenth level: this text counts levels from one but questions from zero.
    EXPECT_EQ(question->Text(), "Q10.0 {0}");

    // The collection holds no levels for the challenge modes, so even index 0 finds nothing.
    for (GameMode mode : {GameMode::DailyChallenge, GameMode::FavoriteChallenge}) {
        const Orvane::Game::Level* level = nullptr;
        EXPECT_FALSE(levels->TryGetLevel(Language::English, mode, 0, level));
    }
}

TEST_F(LevelCollectionTest, CurrentLanguageLookupsAndLevelCountCache) {
    auto* localization = SystemManager::Localization();
    // This early 0 must not be cached, or the 12 expected after the load would never appear.
    EXPECT_EQ(localization->GetLevelCount(Language::English), 0) << "asked before loading";
    ASSERT_EQ(LoadAndCount({Language::English, Language::French}), 1);
    EXPECT_EQ(localization->GetLevelCount(Language::English), 12) << "not remembered as 0 before it was read";
    EXPECT_EQ(localization->GetLevelCount(Language::French), 0);

    const Orvane::Game::Level* level = nullptr;
    ASSERT_TRUE(levels->TryGetLevel(Language::English, GameMode::Normal, 0, level));
    // A cast to a reference throws when the question is of another type, which fails the test at
    // once.
    const auto& question = dynamic_cast<const Orvane::Game::CommonQuestion&>(*level->Questions().at(1));
    Orvane::Bible::BibleSource source;
    EXPECT_TRUE(levels->TryParseBibleSource(question, source));  // "John 1:2"

    // Lookups without a language argument use the current one. French has neither levels nor a
    // Bible here, so the question that parsed under English no longer does.
    localization->SetCurrentLanguage(Language::French);
    const Orvane::Game::Collection* collection = nullptr;
    EXPECT_FALSE(levels->TryGetLevelCollection(collection));
    EXPECT_FALSE(levels->TryParseBibleSource(question, source));
}

TEST_F(LevelCollectionTest, LanguageListedTwiceLoadsOnce) {
    // The doubled entry must neither run the action twice nor leave the load waiting for a second
    // read.
    EXPECT_EQ(LoadAndCount({Language::English, Language::English}), 1);
    EXPECT_TRUE(Logged("listed twice"));
    EXPECT_EQ(levels->GetLevelCount(Language::English), 12);
}

// A language with a level file of its own plays its own levels and its own Bible; one with
// only a Bible plays the English levels with the English Bible, and the log says so once.
class OwnLanguageContentTest : public LevelCollectionTest {
protected:
    void SetUp() override {
        // Goes straight to GameFixture, because LevelCollectionTest::SetUp would write other files
        // and launch before the ones below are in place.
        OrvaneTest::GameFixture::SetUp();
        WriteConfig(Language::English, {Language::English, Language::French, Language::German, Language::Romanian});
        WriteLevelFile(Language::English, 10);
        WriteBible(Language::English, SmallBible());
        WriteLevelFile(Language::French, 3);
        WriteBible(Language::French,
                   R"({"testaments":[{"name":"Nouveau","books":[{"name":"John","chapters":[{"verses":["Au commencement.","Avec Dieu.","Toutes choses."]}]}]}]})");
        // German ships a Bible but no levels (its own numbering would not match the English
        // questions): a Bible the reader refuses shows whether it was read.
        WriteBible(Language::German, "");
        // Italian is not in the configured list above; a test that needs it names it in its own
        // load.
        WriteBible(Language::Italian,
                   R"({"testaments":[{"name":"Nuovo","books":[{"name":"Giovanni","chapters":[{"verses":["Nel principio."]}]}]}]})");
        Launch();
        levels = &SystemManager::GameSystem()->Level();
    }

    // Switches the current language and leaves it switched, since the parsing and the one-argument
    // Bible lookup depend on it. Each step that fails returns its own words, so a failed
    // comparison names the step.
    std::string SecondVerse(Language language) {
        SystemManager::Localization()->SetCurrentLanguage(language);
        const Orvane::Game::Level* level = nullptr;
        if (!levels->TryGetLevel(language, GameMode::Normal, 0, level)) return "no level";
        const auto& question = dynamic_cast<const Orvane::Game::CommonQuestion&>(*level->Questions().at(1));
        Orvane::Bible::BibleSource source;
        std::string verse;
        if (!levels->TryParseBibleSource(question, source)) return "no source";
        const Orvane::Bible::BibleCollection* bible = nullptr;
        if (!levels->TryGetBibleCollection(bible) || !Orvane::Bible::BibleUtility::TryGetVerse(source, *bible, verse)) return "no verse";
        return verse;
    }

    std::size_t LinesLogged(const std::string& part) const {
        std::size_t count = 0;
        // The comparison adds 1 for a line that holds the part and 0 otherwise, so a line that
        // holds it twice counts once.
        for (const auto& line : logged) count += line.find(part) != std::string::npos;
        return count;
    }
};

TEST_F(OwnLanguageContentTest, OwnLevelsGoWithTheOwnBibleAndTheRestBorrowEnglish) {
    const std::vector<Language> all{Language::English, Language::French, Language::German, Language::Romanian};
    ASSERT_EQ(LoadAndCount(all), 1);
    // French has its own three levels in 4 slots and reads its own verse. German has a Bible but
    // no levels, so it shows the English 12 slots and the English verse, as does Romanian, which
    // has neither.
    const struct {
        Language language;
        int levelSlots;
        const char* verse;  // the Bible text of the first level's second question ("John 1:2")
    } cases[] = {
        {Language::English, 12, "With God."},
        {Language::French, 4, "Avec Dieu."},
        {Language::German, 12, "With God."},
        {Language::Romanian, 12, "With God."},
    };
    for (const auto& c : cases) {
        const std::string name(GameFramework::Localization::ToString(c.language));
        EXPECT_EQ(levels->GetLevelCount(c.language), c.levelSlots) << name;
        EXPECT_EQ(SecondVerse(c.language), c.verse) << name;
    }
    const Orvane::Bible::BibleCollection* english = nullptr;
    const Orvane::Bible::BibleCollection* german = nullptr;
    ASSERT_TRUE(levels->TryGetBibleCollection(Language::English, english));
    ASSERT_TRUE(levels->TryGetBibleCollection(Language::German, german));
    EXPECT_EQ(german, english);
    EXPECT_FALSE(Logged("Bible file is empty.")) << "a language without levels never reads its own Bible";

    // A second load (a language change) says nothing new.
    ASSERT_EQ(LoadAndCount(all), 1);
    for (const char* name : {"German", "Romanian"})
        EXPECT_EQ(LinesLogged(std::string(name) + " has no levels of its own; it plays the English levels."), 1u) << name;
    EXPECT_EQ(LinesLogged("French has no levels"), 0u);
    EXPECT_EQ(LinesLogged("Level file of"), 0u) << "a language without a level file is no error";
}

TEST_F(OwnLanguageContentTest, TheOwnEditionOfALanguageWithoutLevelsIsReadOnceWhenAsked) {
    ASSERT_EQ(LoadAndCount({Language::English, Language::French, Language::Italian, Language::German, Language::Romanian}), 1);
    // Gives "none" both for an edition not read yet and for one that could not be read. Otherwise
    // the first book's name tells the editions apart: Italian's own begins with Giovanni, the
    // English one with John.
    const auto firstBook = [this](Language language) -> std::string {
        const Orvane::Bible::BibleCollection* bible = nullptr;
        if (!levels->TryGetOwnBibleCollection(language, bible)) return "none";
        return bible->Testaments().at(0).Books().at(0).Name();
    };
    EXPECT_EQ(firstBook(Language::Italian), "none") << "not read before it is asked for";
    EXPECT_EQ(firstBook(Language::French), "John") << "a language with levels: the Bible it plays";

    const struct {
        Language language;
        bool atOnce;      // nothing to read
        const char* own;  // the first book of its own edition afterwards
    } cases[] = {
        {Language::French, true, "John"},
        {Language::Italian, false, "Giovanni"},
        {Language::Romanian, true, "none"},  // ships no Bible
        {Language::German, false, "none"},   // ships one the reader refuses
    };
    for (const auto& c : cases) {
        const std::string name(GameFramework::Localization::ToString(c.language));
        int done = 0;
        levels->LoadOwnBible(c.language, [&done] { ++done; });
        // With nothing to read, the action runs inside the call itself; otherwise it has to wait
        // for the read and `done` is still 0 here.
        EXPECT_EQ(done, c.atOnce ? 1 : 0) << name;
        // This action would add 10, so the exact 1 expected below shows that it is not run when
        // the first read ends. LoadLanguage differs: there each ask made during the read is
        // answered.
        if (!c.atOnce) levels->LoadOwnBible(c.language, [&done] { done += 10; });  // a double tap while it reads
        for (int i = 0; i < 5000 && done == 0; ++i) {
            Engine::Application::RunFrame();
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        EXPECT_EQ(done, 1) << name;
        EXPECT_EQ(firstBook(c.language), c.own) << name;
        // Asked once more after the read, the action runs inside the call and takes 1 to 2. That
        // holds even for German, whose Bible was refused.
        levels->LoadOwnBible(c.language, [&done] { ++done; });
        EXPECT_EQ(done, 2) << name << ": read once";
    }
    // Play keeps the Bible the levels are built from.
    const Orvane::Bible::BibleCollection* played = nullptr;
    ASSERT_TRUE(levels->TryGetBibleCollection(Language::Italian, played));
    EXPECT_EQ(played->Testaments().at(0).Books().at(0).Name(), "John");
    // Only German's file is empty, and it was asked for three times; a single line shows that the
    // failed read was not repeated.
    EXPECT_EQ(LinesLogged("Bible file is empty."), 1u);
    EXPECT_EQ(LinesLogged("Bible of Romanian missing."), 0u) << "a Bible not shipped is no error";
}

// Start-up reads the current language only; another language is read when first asked for,
// once, whether its files read or not.
class LanguageOnFirstNeedTest : public LevelCollectionTest {
protected:
    void SetUp() override {
        OrvaneTest::GameFixture::SetUp();
        // French is the current language in this configuration, so it is the one start-up reads.
        // The others get files too, so that an early read of them would show.
        WriteConfig(Language::French, {Language::English, Language::French, Language::German, Language::Italian, Language::Korean});
        WriteLevelFile(Language::English, 10);
        WriteBible(Language::English, SmallBible());
        WriteLevelFile(Language::French, 3);
        WriteBible(Language::French, SmallBible());
        WriteLevelFile(Language::German, 5);
        WriteBible(Language::German, SmallBible());
        // A level file that is present but damaged leaves Italian without levels, even with a
        // readable Bible; it does not fall back to English as Korean does with no file.
        WriteLevelBytes(Language::Italian, "not a cipher text at all");
        WriteBible(Language::Italian, SmallBible());
        // Korean ships nothing: it plays the English levels.
        Launch();
        levels = &SystemManager::GameSystem()->Level();
        // Runs frames until the loading view is gone, so the tests begin after start-up's own
        // read. The bound makes a start-up that never ends fail a check instead of hanging.
        for (int i = 0; i < 5000 && SystemManager::UI()->View()->CurrentViewType() == Orvane::UI::View::ViewType::Loading; ++i) {
            Engine::Application::RunFrame();
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    }

    // Runs frames until `done` reaches `until` (or a generous bound passes).
    static void RunUntil(const int& done, int until) {
        // Passing an `until` that `done` cannot reach makes this run all 5000 frames.
        for (int i = 0; i < 5000 && done < until; ++i) {
            Engine::Application::RunFrame();
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        Engine::Application::RunFrames(5);
    }
};

TEST_F(LanguageOnFirstNeedTest, StartUpReadsTheCurrentLanguageOnly) {
    // Fatal, because while loading still runs, the "not read" checks below could hold merely for
    // being made too early.
    ASSERT_NE(SystemManager::UI()->View()->CurrentViewType(), Orvane::UI::View::ViewType::Loading);
    EXPECT_EQ(levels->GetLevelCount(Language::French), 4);
    EXPECT_TRUE(levels->IsLanguageRead(Language::French));
    for (Language other : {Language::English, Language::German, Language::Italian, Language::Korean}) {
        const std::string name(GameFramework::Localization::ToString(other));
        EXPECT_FALSE(levels->IsLanguageRead(other)) << name;
        const Orvane::Game::Collection* collection = nullptr;
        EXPECT_FALSE(levels->TryGetLevelCollection(other, collection)) << name;
    }
    EXPECT_FALSE(Logged("could not be deciphered")) << "Italian's damaged file is not read at start-up";
}

TEST_F(LanguageOnFirstNeedTest, AnotherLanguageIsReadOnFirstNeedOnceEvenWhenItFails) {
    // Five written levels give German 8 slots. Korean has no file, so reading it must bring in the
    // English levels, which start-up left unread.
    const struct {
        Language language;
        int levelSlots;     // after the read
        const char* error;  // the line a failed read logs, once
    } cases[] = {
        {Language::German, 8, nullptr},
        {Language::Korean, 12, nullptr},  // with the English levels it plays
        {Language::Italian, 0, "could not be deciphered"},
    };
    for (const auto& c : cases) {
        const std::string name(GameFramework::Localization::ToString(c.language));
        int done = 0;
        // The three asks add 1, 10 and 100, so the digits of `done` show which action ran and how
        // often: 11 after the read means the first two ran once each, while 12 would mean that the
        // first ran twice.
        levels->LoadLanguage(c.language, [&done] { ++done; });
        EXPECT_EQ(done, 0) << name << ": read on a worker";
        levels->LoadLanguage(c.language, [&done] { done += 10; });  // asked again while it reads
        RunUntil(done, 11);
        EXPECT_EQ(done, 11) << name << ": each ask answered once";
        // A language counts as read once the attempt is over: this is true for Italian as well,
        // though its levels could not be deciphered.
        EXPECT_TRUE(levels->IsLanguageRead(c.language)) << name;
        EXPECT_EQ(levels->GetLevelCount(c.language), c.levelSlots) << name;
        levels->LoadLanguage(c.language, [&done] { done += 100; });
        EXPECT_EQ(done, 111) << name << ": answered at once, not read again";
        // `done` stands at 111 and does not reach 1000, so all 5000 frames run, which gives a
        // mistaken second read the time to log its error again.
        RunUntil(done, 1000);
        if (c.error) {
            std::size_t count = 0;
            for (const auto& line : logged) count += line.find(c.error) != std::string::npos;
            EXPECT_EQ(count, 1u) << name << ": reported once and not read again";
        }
    }
    // English was not asked for by name in this test. Reading Korean loaded it, and the equal
    // pointers show that both languages use one collection.
    const Orvane::Game::Collection* english = nullptr;
    const Orvane::Game::Collection* korean = nullptr;
    ASSERT_TRUE(levels->TryGetLevelCollection(Language::English, english));
    ASSERT_TRUE(levels->TryGetLevelCollection(Language::Korean, korean));
    EXPECT_EQ(korean, english);
}

// The level count of a language not read yet is not kept as 0: it counts once the language is read.
TEST_F(LanguageOnFirstNeedTest, TheLevelCountOfALanguageNotReadYetIsAskedAgain) {
    auto* localization = SystemManager::Localization();
    // The ask before the read returns 0. If the localization system kept that answer, the 8
    // expected at the end could not appear.
    EXPECT_EQ(localization->GetLevelCount(Language::German), 0);
    int done = 0;
    levels->LoadLanguage(Language::German, [&done] { ++done; });
    RunUntil(done, 1);
    EXPECT_EQ(localization->GetLevelCount(Language::German), 8);
}

}  // namespace
