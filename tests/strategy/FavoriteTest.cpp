/*
 * Exercises the books that keep a player's questions, from recording a wrong answer through
 * capacity limits and challenge draws to pruning. A question is addressed by a single index, level
 * times three plus its position in the level, and a book entry stores the option order the player
 * saw instead of the question text. The fixture therefore builds questions from the real level
 * collection and reads the refusal message off a real toast. The collect group in the user data
 * decides whether mistakes are recorded, so it is set before anything is added.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/SystemManager.h"
#include "app/storage/StorageSystem.h"
#include "core/collection/LevelCollectionManager.h"
#include "strategy/MetaGameFixture.h"
#include "strategy/StrategyManager.h"
#include "ui/layer/GameLayerController.h"
#include "ui/widget/Toast.h"

namespace {
using GameFramework::Localization::Language;
using Orvane::Game::CommonQuestion;
using Orvane::Strategy::Contrast::Collect::CollectType;
using Orvane::Strategy::Favorite::FavoriteManager;
using Orvane::Strategy::Favorite::FavoriteType;

// The books over the 40-level collection, with toasts shown by the real toast widget.
class FavoriteManagerTest : public OrvaneTest::MetaGameFixture {
protected:
    void SetUp() override {
        // The base fixture has to be up first, because the toast layer and the storage used below
        // are reached through the running app.
        MetaGameFixture::SetUp();
        toast = Orvane::UI::Toast::Create(Orvane::UI::GameLayerController::ToastLayer());
        ASSERT_NE(toast, nullptr);
        // Mistakes are not recorded under the Normal group, so the tests start from a group that
        // does record them.
        Orvane::SystemManager::Storage()->UserData().Contrast().SetCollectType(CollectType::Page);
    }
    static FavoriteManager& Books() { return Strategy().Favorite(); }
    // The stored question of book index `index`, as the level file holds it.
    static std::shared_ptr<CommonQuestion> Stored(int index) {
        // With three questions to a level, index 7 is question 1 of level 2. The 40 levels allow
        // indexes 0 to 119.
        const Orvane::Game::Level* level = nullptr;
        EXPECT_TRUE(Orvane::SystemManager::GameSystem()->Level().TryGetLevel(Language::English, GameMode::Normal, index / 3, level));
        return std::dynamic_pointer_cast<CommonQuestion>(level->Questions()[static_cast<std::size_t>(index % 3)]);
    }
    // The question as the player saw it: options in reverse order.
    static CommonQuestion Shown(int index) {
        // Works on a copy, so reversing the options leaves the question held by the collection in
        // its own order.
        CommonQuestion shown = *Stored(index);
        auto options = shown.Options();
        std::reverse(options.begin(), options.end());
        shown.SetOptions(options);
        return shown;
    }
    // Records a wrong answer of book index `index`; the toast shown for it, or empty.
    std::string Wrong(int index) {
        // Emptying the toast first keeps a message from an earlier call from being taken for the
        // answer to this one.
        toast->Show("");
        Books().AddWrongQuestion(index / 3, index % 3, Shown(index), 1);
        return toast->MessageText();
    }
    Orvane::UI::Toast* toast = nullptr;
};

TEST_F(FavoriteManagerTest, WrongAnswersFillTheMistakesBookToItsCapacityWithTheFullMessageOnce) {
    const std::string full = "The capacity of the Mistakes is full, please increase capacity";
    // Indexes 0 to 99 fill the default capacity of 100 exactly, and none of them may bring up the
    // message.
    for (int index = 0; index < 100; ++index) ASSERT_EQ(Wrong(index), "") << index;
    EXPECT_EQ(Books().GetCapacity(FavoriteType::Wrong), 100);
    EXPECT_EQ(Books().GetQuestionDatas(FavoriteType::Wrong).size(), 100u);
    EXPECT_EQ(Wrong(100), full);
    EXPECT_EQ(Wrong(101), "") << "said once";
    EXPECT_EQ(Wrong(5), "") << "a question already in the book is replaced, not refused";

    // Takes out index 0, which leaves 99 entries: 102 fills the book again and 103 is refused. The
    // removal also makes the message available again.
    Books().RemoveQuestion(FavoriteType::Wrong, 0, 0);
    EXPECT_EQ(Wrong(102), "") << "room for one";
    EXPECT_EQ(Wrong(103), full) << "full again, and said again after the removal";

    std::vector<std::pair<FavoriteType, int>> changes;
    auto subscription = Books().OnCapacityChanged().Subscribe([&](FavoriteType type, int capacity) { changes.emplace_back(type, capacity); });
    Books().AddCapacity(FavoriteType::Wrong);
    // One step adds 20 to the Mistakes book, and subscribers receive the new capacity, not the
    // increment.
    EXPECT_EQ(changes, (std::vector<std::pair<FavoriteType, int>>{{FavoriteType::Wrong, 120}}));
    EXPECT_EQ(Wrong(103), "");
    for (int index = 104; index < 120; ++index) Wrong(index);
    // The book held 1 to 99 and 102, which is 100 entries. Index 103 makes 101, and 104 to 119 add
    // 16 more, giving 117. Only 0, 100 and 101 are still out.
    EXPECT_EQ(Books().GetQuestionDatas(FavoriteType::Wrong).size(), 117u);
    for (int index : {0, 100, 101}) EXPECT_EQ(Wrong(index), "") << index;
    EXPECT_EQ(Books().GetQuestionDatas(FavoriteType::Wrong).size(), 120u) << "every question of the collection";
    EXPECT_EQ(Wrong(50), "") << "replaced in a full book";

    Books().AddCapacity(FavoriteType::Favorite);
    // One step of 10 leads to 60, so this book starts at 50.
    EXPECT_EQ(Books().GetCapacity(FavoriteType::Favorite), 60);
    EXPECT_EQ(FavoriteManager::GetCapacityIncrement(FavoriteType::Favorite), 10);
    // A value outside the enumeration gives an increment of 0.
    EXPECT_EQ(FavoriteManager::GetCapacityIncrement(static_cast<FavoriteType>(7)), 0);
}

TEST_F(FavoriteManagerTest, UnderTheNormalCollectGroupNoMistakeIsRecorded) {
    Orvane::SystemManager::Storage()->UserData().Contrast().SetCollectType(CollectType::Normal);
    Wrong(4);
    EXPECT_TRUE(Books().GetQuestionDatas(FavoriteType::Wrong).empty());
    // A wrong answer in play reaches the book under a collect group that records.
    Orvane::SystemManager::Storage()->UserData().Contrast().SetCollectType(CollectType::Stretch);
    // Goes through a real game instead of calling the book directly, so this covers the path from
    // a wrong answer in play to the stored entry.
    Game().StartGame(GameMode::Normal, 0, 0, true);
    Answer(false);
    const auto stored = Books().GetQuestionDatas(FavoriteType::Wrong);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].index, 0);
    EXPECT_GE(stored[0].select, 0);
}

TEST_F(FavoriteManagerTest, AQuestionComesBackWithItsOptionsInTheOrderSeenSkippingBadPositions) {
    Books().AddWrongQuestion(2, 1, Shown(7), 0);
    auto data = Books().GetQuestionDatas(FavoriteType::Wrong).at(0);
    // Each number is the stored position of the option shown in that place, so a reversed display
    // of four gives 3, 2, 1, 0.
    EXPECT_EQ(data.options, (std::vector<int>{3, 2, 1, 0}));
    EXPECT_EQ(data.select, 0);
    auto [level, question, shown] = Books().GetQuestion(data);
    EXPECT_EQ(level, 2);
    EXPECT_EQ(question, 1);
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->Options().size(), 4u);
    EXPECT_EQ(shown->Options()[0]->Joined(), "D2-1");
    // The right option is first in the level file, so it comes last in the reversed order and
    // still has to be marked as the answer.
    EXPECT_TRUE(shown->Options()[3]->IsAnswer());

    // Positions -1 and 9 don't exist among four options and are dropped. 2 and 0 remain and give
    // options C and A in that order.
    data.options = {-1, 2, 9, 0};
    std::tie(level, question, shown) = Books().GetQuestion(data);
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->Options().size(), 2u);
    EXPECT_EQ(shown->Options()[0]->Joined(), "C2-1");
    EXPECT_EQ(shown->Options()[1]->Joined(), "A2-1");
    EXPECT_EQ(Stored(7)->Options().size(), 4u) << "the collection's question is untouched";
}

TEST_F(FavoriteManagerTest, TheChallengeDrawsPassedQuestionsOnceACycleAndRedrawsARemovedOne) {
    PassLevels(2);  // questions 0 to 5 are passed
    // Only 1 and 4 lie among the passed questions. Index 6 is the first question of level 2, which
    // the player has yet to pass, and 30 belongs to level 10.
    for (int index : {1, 4, 6, 30}) Books().AddWrongQuestion(index / 3, index % 3, Shown(index), 0);
    EXPECT_TRUE(Books().CanChallenge(FavoriteType::Wrong));
    const auto entries = Books().GetQuestionDatas(FavoriteType::Wrong);
    std::vector<bool> shows;
    for (const auto& entry : entries) shows.push_back(Books().CanShowAnswer(entry));
    EXPECT_EQ(shows, (std::vector<bool>{true, true, false, false})) << "6 is the player's own position";

    // The second pass shows that a completed cycle doesn't block the challenge: the next draw
    // starts over with the same two questions.
    for (int cycle = 0; cycle < 2; ++cycle) {
        SCOPED_TRACE(cycle);
        std::set<int> won;
        for (int round = 0; round < 2; ++round) {
            auto drawn = Books().GetChallengeQuestion(FavoriteType::Wrong);
            ASSERT_TRUE(drawn.has_value());
            EXPECT_TRUE(drawn->index == 1 || drawn->index == 4) << drawn->index;
            // Makes the drawn question the current one. Until it is completed, further requests
            // return it again instead of drawing.
            Books().AddChallengeQuestion(FavoriteType::Wrong, *drawn);
            EXPECT_EQ(Books().GetChallengeQuestion(FavoriteType::Wrong)->index, drawn->index) << "unfinished: offered again";
            Books().CompleteChallengeQuestion(FavoriteType::Wrong);
            won.insert(drawn->index);
        }
        EXPECT_EQ(won, (std::set<int>{1, 4}));
        EXPECT_TRUE(Books().IsChallengeCompleted(FavoriteType::Wrong));
    }

    auto drawn = Books().GetChallengeQuestion(FavoriteType::Wrong);
    ASSERT_TRUE(drawn.has_value());
    Books().AddChallengeQuestion(FavoriteType::Wrong, *drawn);
    // Removes the question while it is the current one. The next request must clear it and draw
    // the other of the two passed questions.
    Books().RemoveQuestion(FavoriteType::Wrong, drawn->index / 3, drawn->index % 3);
    auto next = Books().GetChallengeQuestion(FavoriteType::Wrong);
    ASSERT_TRUE(next.has_value()) << "a removed question gives a new draw";
    EXPECT_NE(next->index, drawn->index);
    EXPECT_EQ(Books().GetFavoriteData(FavoriteType::Wrong).current, -1);
}

TEST_F(FavoriteManagerTest, PruningDropsQuestionsTheCollectionLostAndKeepsLanguagesNotLoaded) {
    Books().AddWrongQuestion(1, 0, Shown(3), 0);
    auto& english = Books().GetFavoriteData(Language::English, FavoriteType::Wrong);
    // Index 1500 would be level 500, far past the 40 levels. It is written straight into the book
    // because no such question could be added in the normal way.
    english.questions[3 * 500] = {3 * 500, {0, 1, 2, 3}, 0, {}};
    auto& french = Books().GetFavoriteData(Language::French, FavoriteType::Favorite);
    french.questions[3 * 500] = {3 * 500, {0, 1, 2, 3}, -1, {}};
    Books().CheckLanguageDatas();
    std::set<int> kept;
    // Index 3 is level 1, question 0, which the collection has, so it survives while 1500 is
    // dropped.
    for (const auto& [index, data] : Books().GetFavoriteData(Language::English, FavoriteType::Wrong).questions) kept.insert(index);
    EXPECT_EQ(kept, (std::set<int>{3}));
    EXPECT_EQ(Books().GetFavoriteData(Language::French, FavoriteType::Favorite).questions.size(), 1u)
        << "French did not load: its book stays";
    EXPECT_EQ(Books().GetFavoriteData(Language::French, FavoriteType::Wrong).capacity, 100) << "books keep per language";
}

}  // namespace
