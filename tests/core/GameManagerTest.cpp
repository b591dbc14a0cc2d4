/*
 * Drives the game manager through whole plays and checks the events it raises, the stored
 * progress, the counts and the view it leads to. GameTest subscribes to the manager's events at
 * set-up, so a test starts a play, answers, and compares the recorded texts with the order it
 * expects. DailyChallengeTest adds a stored ten-question challenge on top of that, while BibleTest
 * builds its own Bible to check passages. Normal play moves the player's progress; the challenge
 * modes are checked to leave it alone. Plays within one test share that progress, so their order
 * matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/PlayFixture.h"
#include "strategy/game/GameManager.h"
#include "strategy/guide/GuideManager.h"

namespace {
using Orvane::Game::GameMode;
using Orvane::Strategy::Guide::GuideType;
using Orvane::UI::View::ViewType;
using OrvaneTest::PlayFixture;

// Records the game manager's events as text, in the order raised.
class GameTest : public PlayFixture {
protected:
    // The base set-up runs first, since the subscriptions attach to the game manager that Game()
    // returns afterwards.
    void SetUp() override {
        PlayFixture::SetUp();
        auto& game = Game();
        subscriptions.push_back(game.OnQuestionStop().Subscribe([this](bool right) { Record("QuestionStop", right); }));
        subscriptions.push_back(game.OnNextQuestion().Subscribe([this](bool right) {
            Record("NextQuestion", right);
            // Read inside the handler, this is the progress as it stands when the event is raised,
            // so a test can tell that it moved before the event and not after.
            unlockQuestions.push_back(Normal().unlockQuestion);
        }));
        subscriptions.push_back(game.OnGameStop().Subscribe([this](bool win) { Record("GameStop", win); }));
        timeoutSubscription = game.OnTimeout().Subscribe([this] { events.push_back("Timeout"); });
    }
    void Record(const char* name, bool value) { events.push_back(std::string(name) + (value ? "(true)" : "(false)")); }
    // The current level is read anew at each call, so after a win the same call starts the
    // following level.
    void StartLevel() { Game().StartGame(GameMode::Normal, Player().GetCurrentLevel(GameMode::Normal), 0, true); }
    // Names the question on screen by its text ("Q<level>-<question>").
    static std::string QuestionText() { return Game().CurrentQuestion() ? std::string(Game().CurrentQuestion()->Text()) : ""; }

    std::vector<std::string> events;
    std::vector<int> unlockQuestions;
    // Declared after the vectors the handlers write to, so the subscriptions are destroyed before
    // them.
    std::vector<Orvane::Game::GameManager::BoolEvent::Subscription> subscriptions;
    Orvane::Game::GameManager::SignalEvent::Subscription timeoutSubscription;
};

TEST_F(GameTest, ThreeRightAnswersWinTheFrontierLevel) {
    StartLevel();
    EXPECT_EQ(View().CurrentViewType(), ViewType::Game);
    EXPECT_EQ(Game().QuestionCount(), 3);
    EXPECT_TRUE(Game().IsNewLevel());
    // The hint word goes with the question on screen, here level 0, question 0, and the
    // notification controller hands out the same word.
    EXPECT_EQ(Normal().hintWord, "A0-0");
    EXPECT_EQ(Orvane::NotificationController::Instance()->GetHintWord(GameMode::Normal), "A0-0");
    // Taken by hand because no NextQuestion comes before question 0; the handler then adds 1 and
    // 2, which gives {0, 1, 2}.
    unlockQuestions.push_back(Normal().unlockQuestion);
    for (int i = 0; i < 3; ++i) Answer(true);

    // Three questions have only two transitions, so the last QuestionStop is followed by GameStop
    // in place of a NextQuestion.
    const std::vector<std::string> expected = {"QuestionStop(true)", "NextQuestion(true)", "QuestionStop(true)",
                                               "NextQuestion(true)", "QuestionStop(true)", "GameStop(true)"};
    EXPECT_EQ(events, expected);
    EXPECT_EQ(unlockQuestions, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Normal().unlockLevel, 1);
    EXPECT_EQ(Normal().unlockQuestion, 0);
    EXPECT_EQ(Normal().currentLevel, 1);
    // The word stays that of the last question played, although the current level has already
    // moved to 1.
    EXPECT_EQ(Normal().hintWord, "A0-2");
    EXPECT_EQ(Game().CorrectCount(), 3);
    ASSERT_TRUE(Strategy().Rating().LastRatingScore().has_value());

    // The next fresh play is level 1.
    StartLevel();
    EXPECT_EQ(Game().CurrentLevelIndex(), 1);
    EXPECT_EQ(QuestionText(), "Q1-0");
}

TEST_F(GameTest, AWrongAnswerLosesAndCountsTheFailureThere) {
    StartLevel();
    Answer(true);
    // Drops the events of the right answer, so that the comparison covers the losing answer alone.
    events.clear();
    Answer(false);
    EXPECT_EQ(events, (std::vector<std::string>{"QuestionStop(false)", "GameStop(false)"}));
    EXPECT_EQ(Normal().unlockLevel, 0);
    EXPECT_EQ(Normal().unlockQuestion, 1);
    EXPECT_EQ(Normal().unlockLevelFailCount, 1);
    // Failures are keyed by question index: the first answer was right, so the loss is counted at
    // 1, where unlockQuestion also stays.
    EXPECT_EQ(Normal().unlockQuestionFailCount.at(1), 1);
    EXPECT_EQ(Game().WrongCount(), 1);
    EXPECT_EQ(Game().CurrentQuestionIndex(), 1);
}

TEST_F(GameTest, ReplayingAPassedLevelMovesNoProgress) {
    StartLevel();
    for (int i = 0; i < 3; ++i) Answer(true);
    // The win moved the current level to 1; putting it back to 0 makes the next play a replay
    // below the unlocked level.
    Player().SetCurrentLevel(GameMode::Normal, 0);
    StartLevel();
    EXPECT_FALSE(Game().IsNewLevel());
    for (int i = 0; i < 3; ++i) Answer(true);
    EXPECT_EQ(Normal().unlockLevel, 1);
    // Winning the replay still leads the player from level 0 on to 1, while unlockLevel stays at 1
    // and does not become 2.
    EXPECT_EQ(Normal().currentLevel, 1);
}

TEST_F(GameTest, RecoveryRestartsAtTheFailedQuestion) {
    StartLevel();
    Game().UseItem();
    // Two calls before the loss: TotalTime() must still be 2 after the recovery, so the recovery
    // does not reset it.
    Game().AddTotalTime();
    Game().AddTotalTime();
    Answer(true);
    Answer(true);
    Answer(false);
    // Recovery takes back the wrong answer but keeps the right ones: correct stays 2, wrong
    // returns to 0, and one more right answer at index 2 wins the level.
    Game().Recovery();
    EXPECT_EQ(Game().CurrentQuestionIndex(), 2);
    EXPECT_EQ(QuestionText(), "Q0-2");
    EXPECT_EQ(Game().CorrectCount(), 2);
    EXPECT_EQ(Game().WrongCount(), 0);
    EXPECT_FALSE(Game().OntTimePass());
    EXPECT_TRUE(Game().ItemUsed());
    EXPECT_EQ(Game().TotalTime(), 2);
    events.clear();
    Answer(true);
    EXPECT_EQ(events, (std::vector<std::string>{"QuestionStop(true)", "GameStop(true)"}));
    EXPECT_EQ(Normal().unlockLevel, 1);
}

TEST_F(GameTest, TryAgainStartsOverWithoutTheFreshBonus) {
    StartLevel();
    Game().UseItem();
    Answer(false);
    // Unlike Recovery, a retry drops the correct answers and goes back to question 0. The used
    // item stays used in both.
    Game().TryAgain();
    EXPECT_EQ(Game().CurrentQuestionIndex(), 0);
    EXPECT_EQ(Game().CorrectCount(), 0);
    EXPECT_FALSE(Game().OntTimePass());
    EXPECT_TRUE(Game().ItemUsed());
}

TEST_F(GameTest, TimeoutLosesAfterTheTimeoutEvent) {
    StartLevel();
    Game().Timeout();
    // A Normal timeout raises no QuestionStop, yet it counts as a failure of the level and of the
    // question on screen, index 0.
    EXPECT_EQ(events, (std::vector<std::string>{"Timeout", "GameStop(false)"}));
    EXPECT_EQ(Normal().unlockLevelFailCount, 1);
    EXPECT_EQ(Normal().unlockQuestionFailCount.at(0), 1);
}

TEST_F(GameTest, AStoppedPlayTakesNoMoreAnswers) {
    StartLevel();
    EXPECT_TRUE(Game().IsPlaying());
    for (int i = 0; i < 3; ++i) Answer(true);
    EXPECT_FALSE(Game().IsPlaying());
    events.clear();
    // Once the play has stopped, neither an answer nor a timeout may raise an event or move
    // progress past level 1.
    Answer(true);
    Game().Timeout();
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Normal().unlockLevel, 1);
    EXPECT_EQ(Normal().currentLevel, 1);

    // A lost play likewise counts its failure once; a retry plays again.
    StartLevel();
    // Only the first wrong answer counts. The second one and the timeout reach a stopped play, so
    // the fail count is 1 and not 3.
    Answer(false);
    Answer(false);
    Game().Timeout();
    EXPECT_EQ(Normal().unlockLevelFailCount, 1);
    Game().TryAgain();
    EXPECT_TRUE(Game().IsPlaying());
}

TEST_F(GameTest, SkipPassesTheRestOfTheLevel) {
    StartLevel();
    Answer(true);
    Answer(false);
    // Called after the loss at question 1: the level counts as passed without questions 1 and 2,
    // and unlockQuestion returns to 0 for the new level.
    Game().Skip();
    EXPECT_EQ(Normal().unlockLevel, 1);
    EXPECT_EQ(Normal().unlockQuestion, 0);
    EXPECT_EQ(Normal().currentLevel, 1);
    EXPECT_EQ(View().CurrentViewType(), ViewType::Win);
}

TEST_F(GameTest, SkipOnTheLastLevelLeadsToAllComplete) {
    // Seven unlocks from level 0 lead to 7, the last of the eight levels here (indexes 0 to 7).
    for (int level = 0; level < 7; ++level) Player().UnlockNewLevel(GameMode::Normal, true, false);
    StartLevel();
    EXPECT_EQ(Game().CurrentLevelIndex(), 7);
    Answer(false);
    Game().Skip();
    EXPECT_TRUE(Player().IsAllLevelComplete(GameMode::Normal));
    EXPECT_EQ(View().CurrentViewType(), ViewType::AllComplete);
}

TEST_F(GameTest, BeforeTheFirstGuideStepTheAnswerComesFirst) {
    for (int play = 0; play < 20; ++play) {
        StartLevel();
        ASSERT_EQ(Game().Options().size(), 4u);
        EXPECT_TRUE(Game().Options().front()->IsAnswer());
    }
    // Afterwards the options are shuffled: the answer is not always first.
    Strategy().Guide().GuideComplete(GuideType::QuestionAndOptions);
    // An even shuffle of four options puts the answer first in one play of four, so all twenty
    // would come out that way by chance about once in 4^20, roughly 10^12, runs.
    int answerFirst = 0;
    for (int play = 0; play < 20; ++play) {
        StartLevel();
        if (Game().Options().front()->IsAnswer()) answerFirst++;
    }
    EXPECT_LT(answerFirst, 20);
}

TEST_F(GameTest, AMissingLevelIsLoggedAndKeepsThePreviousPlay) {
    StartLevel();
    Answer(true);
    // Index 8 is one past the last level. Seeing Q0-1 afterwards shows that the play was neither
    // dropped nor restarted at Q0-0.
    Game().StartGame(GameMode::Normal, 8, 0, true);
    EXPECT_TRUE(Logged("Level missing."));
    EXPECT_EQ(QuestionText(), "Q0-1");
}

TEST_F(GameTest, APlayWithNoQuestionDoesNotStartAndKeepsTheView) {
    // A player past the guide: no step covers the game screen.
    for (int type = 0; type <= static_cast<int>(GuideType::BibleTip); ++type) Strategy().Guide().GuideComplete(static_cast<GuideType>(type));
    StartLevel();
    Engine::Application::RunFrames(Engine::Application::FramesFor(1));
    ASSERT_EQ(View().CurrentViewType(), ViewType::Game);
    // Moves the play on to Q0-1, so that a restart at Q0-0 would show in the checks below.
    Answer(true);
    logged.clear();
    struct Case {
        const char* name;
        std::function<bool()> start;
        const char* reason;
    };
    // The reason counts from one: question index 3, just past the level's 0 to 2, is reported as
    // question 4.
    const Case cases[] = {
        {"a level past the collection", [] { return Game().StartGame(GameMode::Normal, 8, 0, true); }, "Level missing."},
        {"a question past the level", [] { return Game().StartGame(GameMode::Normal, 0, 3, false); }, "has no question 4."},
        {"an empty favourites book",
         [] { return Game().StartFavoriteChallenge(Orvane::Strategy::Favorite::FavoriteType::Favorite); },
         "No favourite question to play."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = logged.size();
        EXPECT_FALSE(c.start());
        // This check is fatal because the next one reads logged.back(), which needs at least one
        // line.
        ASSERT_EQ(logged.size(), before + 1) << "the reason, once";
        EXPECT_NE(logged.back().find(c.reason), std::string::npos) << logged.back();
        EXPECT_EQ(Game().CurrentGameMode(), GameMode::Normal);
        EXPECT_EQ(QuestionText(), "Q0-1") << "the last play stays";
        EXPECT_TRUE(Game().IsPlaying());
        EXPECT_EQ(View().ViewCount(ViewType::Game), 1);
    }
}

TEST_F(GameTest, AStoredCurrentLevelOutsideTheCollectionIsBroughtToTheNearestLevel) {
    // The stored level and what it becomes: 8 and 100000 fall to 7, the last index, -3 rises to 0,
    // and 5 is in range and stays.
    const std::pair<int, int> cases[] = {{8, 7}, {100000, 7}, {-3, 0}, {5, 5}};
    for (auto [stored, expected] : cases) {
        SCOPED_TRACE(stored);
        Normal().currentLevel = stored;
        // The getter also writes the corrected value back, which the next check reads from the
        // record itself.
        EXPECT_EQ(Player().GetCurrentLevel(GameMode::Normal), expected);
        EXPECT_EQ(Normal().currentLevel, expected) << "the record is mended";
    }
    // The loop left the record corrected, so a bad value is set again; StartLevel reads it through
    // the getter and plays level 7.
    Normal().currentLevel = 100000;
    StartLevel();
    EXPECT_EQ(QuestionText(), "Q7-0");
}

// The stored challenge of ten questions, taken from the first four levels.
class DailyChallengeTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Orvane::Strategy::DailyChallenge::ChallengeInfo info;
        // Question indexes run through the levels three at a time: index 4 is level 1, question 1
        // (Q1-1), and index 9 is Q3-0.
        for (int index = 0; index < 10; ++index) info.questions.push_back(index);
        Orvane::SystemManager::Storage()->UserData().DailyChallenge().SetChallengeInfo(info);
    }
    // Dereferences the optional, so a challenge must be stored when this is called.
    static const Orvane::Strategy::DailyChallenge::ChallengeInfo& Stored() {
        return *Orvane::SystemManager::Storage()->UserData().DailyChallenge().ChallengeInfo();
    }
};

TEST_F(DailyChallengeTest, TenQuestionsWithThreeWrongEndWon) {
    Game().StartDailyChallenge(false);
    ASSERT_EQ(Game().QuestionCount(), 10);
    // Seven right and three wrong. Unlike in Normal play, a wrong answer moves on to the next
    // question, and reaching the end counts as a win.
    const bool right[] = {true, false, true, true, false, true, true, false, true, true};
    for (bool answer : right) Answer(answer);
    EXPECT_EQ(std::count(events.begin(), events.end(), "GameStop(true)"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "GameStop(false)"), 0);
    EXPECT_EQ(events.back(), "GameStop(true)");
    EXPECT_EQ(Game().CorrectCount(), 7);
    EXPECT_EQ(Game().WrongCount(), 3);
    // The saved state follows the play, so a stopped app resumes where it was.
    EXPECT_EQ(Stored().correctCount, 7);
    // The last index and not 10: the stored position does not run past the final question.
    EXPECT_EQ(Stored().currentQuestion, 9);
    // No Normal progress moves.
    EXPECT_EQ(Normal().unlockLevel, 0);
    EXPECT_EQ(Normal().unlockLevelFailCount, 0);
}

TEST_F(DailyChallengeTest, ATimeoutIsAWrongAnswerAndTheTimeIsKept) {
    Game().StartDailyChallenge(false);
    Game().TimeChangedHandler(12);
    Game().Timeout();
    // Here a timeout raises the events of a wrong answer, with no Timeout and no GameStop, and the
    // play goes on.
    EXPECT_EQ(events, (std::vector<std::string>{"QuestionStop(false)", "NextQuestion(false)"}));
    EXPECT_EQ(Game().WrongCount(), 1);
    EXPECT_EQ(Stored().currentQuestion, 1);
    EXPECT_EQ(Stored().correctCount, 0);
    EXPECT_FLOAT_EQ(Stored().time, 12);
}

TEST_F(DailyChallengeTest, AStoredPositionFollowsTheKeptQuestionsAndStaysOnTheChallenge) {
    struct Case {
        const char* name;
        std::vector<int> questions;
        // These two are stored; the fields after them are what the start must make of them.
        int currentQuestion, correctCount;
        int count, position, correct;
        const char* text;
    };
    // Index 999999 names no question and is removed. In the first case the removal lies before
    // position 4, which becomes 3, and entry 3 of the kept {0, 1, 2, 4, 5} is index 4, or Q1-1. A
    // removal at the position itself shifts nothing: the next kept question slides into its place.
    // What is still out of range is brought to the nearest end, so position 14 of ten questions
    // becomes 9, and the correct count of 14 comes down to 9 with it.
    const Case cases[] = {
        {"one question gone before the position", {0, 1, 2, 999999, 4, 5}, 4, 3, 5, 3, 3, "Q1-1"},
        {"the question at the position gone", {0, 1, 999999, 3}, 2, 2, 3, 2, 2, "Q1-0"},
        {"a position past the end", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 14, 14, 10, 9, 9, "Q3-0"},
        {"a position before the start", {0, 1, 2}, -3, -1, 3, 0, 0, "Q0-0"},
        {"a gone question at the end", {0, 1, 2, 999999}, 3, 1, 3, 2, 1, "Q0-2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Orvane::Strategy::DailyChallenge::ChallengeInfo info;
        info.questions = c.questions;
        info.currentQuestion = c.currentQuestion;
        info.correctCount = c.correctCount;
        Orvane::SystemManager::Storage()->UserData().DailyChallenge().SetChallengeInfo(info);
        ASSERT_TRUE(Game().StartDailyChallenge(false));
        EXPECT_EQ(Game().QuestionCount(), c.count);
        EXPECT_EQ(Game().CurrentQuestionIndex(), c.position);
        EXPECT_EQ(Game().CorrectCount(), c.correct);
        EXPECT_EQ(QuestionText(), c.text);
        EXPECT_EQ(static_cast<int>(Stored().questions.size()), c.count) << "the stored challenge keeps only what it plays";
        EXPECT_EQ(Stored().currentQuestion, c.position);
    }
}

TEST_F(DailyChallengeTest, AChallengeLeftWithNoQuestionIsDiscarded) {
    Orvane::Strategy::DailyChallenge::ChallengeInfo info;
    // Neither number names a question. With nothing left to play the start fails and the stored
    // challenge is removed, so Stored() could not be used here.
    info.questions = {999999, -1};
    Orvane::SystemManager::Storage()->UserData().DailyChallenge().SetChallengeInfo(info);
    EXPECT_FALSE(Game().StartDailyChallenge(false));
    EXPECT_FALSE(Orvane::SystemManager::Storage()->UserData().DailyChallenge().ChallengeInfo().has_value());
}

TEST_F(DailyChallengeTest, AResumedChallengeContinuesWithItsCounts) {
    Game().StartDailyChallenge(false);
    Answer(true);
    Answer(false);
    Answer(true);
    // After the relaunch the counts have to come from storage. Three answers put the position at 3
    // with two right, so one was wrong.
    Relaunch();
    Game().StartDailyChallenge(false);
    EXPECT_EQ(Game().CurrentQuestionIndex(), 3);
    EXPECT_EQ(Game().CorrectCount(), 2);
    EXPECT_EQ(Game().WrongCount(), 1);
}

TEST_F(GameTest, AFavoriteChallengePlaysOneStoredQuestion) {
    using Orvane::Strategy::Favorite::FavoriteType;
    auto& book = Strategy().Favorite().GetFavoriteData(FavoriteType::Wrong);
    // The key and the entry's first value are both the question index, 4, which is Q1-1; `current`
    // below picks this entry for the play.
    book.questions[4] = {4, {0, 1, 2, 3}, 2, {}};
    book.current = 4;
    Game().StartFavoriteChallenge(FavoriteType::Wrong);
    EXPECT_EQ(Game().CurrentGameMode(), GameMode::FavoriteChallenge);
    EXPECT_EQ(Game().QuestionCount(), 1);
    EXPECT_EQ(QuestionText(), "Q1-1");
    Answer(true);
    EXPECT_EQ(events, (std::vector<std::string>{"QuestionStop(true)", "GameStop(true)"}));
    EXPECT_EQ(Normal().unlockLevel, 0);

    // The won question joined the challenged ones; the same one is challenged again.
    EXPECT_EQ(Strategy().Favorite().GetFavoriteData(FavoriteType::Wrong).challenged, std::vector<int>{4});
    Strategy().Favorite().GetFavoriteData(FavoriteType::Wrong).current = 4;
    events.clear();
    Game().TryAgain();
    Answer(false);
    EXPECT_EQ(events, (std::vector<std::string>{"QuestionStop(false)", "GameStop(false)"}));
    EXPECT_EQ(Normal().unlockLevelFailCount, 0);
}

// An English Bible whose verses read "<book> <chapter>:<verse>": Genesis to 3:6, Exodus to
// `ExodusChapters()`:22, and John to 3:16 as the fourth book of the New Testament.
class BibleTest : public PlayFixture {
protected:
    virtual int ExodusChapters() const { return 14; }
    std::string BibleJson() const override {
        // Each verse's text is its own reference, such as "John 3:16", so a check on the text also
        // shows which verse was found.
        auto book = [](const std::string& name, int chapters, int verses) {
            nlohmann::json list = nlohmann::json::array();
            for (int chapter = 1; chapter <= chapters; ++chapter) {
                nlohmann::json texts = nlohmann::json::array();
                for (int verse = 1; verse <= verses; ++verse)
                    texts.push_back(name + " " + std::to_string(chapter) + ":" + std::to_string(verse));
                list.push_back({{"verses", texts}});
            }
            return nlohmann::json{{"name", name}, {"chapters", list}};
        };
        nlohmann::json old{{"name", "Old"}, {"books", {book("Genesis", 3, 6), book("Exodus", ExodusChapters(), 22)}}};
        // Three one-verse books stand before John to give it index 3 in its testament. In these
        // braces a list of objects becomes a JSON array, and a list of pairs led by strings
        // becomes an object.
        nlohmann::json fresh{{"name", "New"}, {"books", {book("Matthew", 1, 1), book("Mark", 1, 1), book("Luke", 1, 1),
                                                          book("John", 3, 16)}}};
        return nlohmann::json{{"testaments", {old, fresh}}}.dump();
    }
    // The strategy layer's manager, a different type from Orvane::Game::GameManager, whose events
    // GameTest records.
    static Orvane::Strategy::Game::GameManager& Companion() { return Strategy().Game(); }
};

TEST_F(BibleTest, ThePlayedQuestionCarriesItsPassage) {
    Game().StartGame(GameMode::Normal, 0, 0, true);
    ASSERT_TRUE(Game().CurrentBibleSource().has_value());
    // Zero-based testament, book, chapter and verse: New is 1, John 3, chapter 3 is 2 and verse 16
    // is 15. For a single verse both sources hold the same place.
    const Orvane::Bible::BibleSource::Source john316{1, 3, 2, 15};
    EXPECT_EQ(Game().CurrentBibleSource()->sources[0], john316);
    EXPECT_EQ(Game().CurrentBibleSource()->sources[1], john316);
}

TEST_F(BibleTest, TheBookAnimationShowsGenesisAndExodus) {
    std::string verse1 = "stale";
    std::string verse2 = "stale";
    ASSERT_TRUE(Companion().TryGetBookAnimationVerse(verse1, verse2));
    // The reference comes first, then the verses, parted by blank lines. The text here equals its
    // reference, so Genesis 3:6 appears twice, while the range 21-22 is followed by both of its
    // verses.
    EXPECT_EQ(verse1, "Genesis 3:6\n\nGenesis 3:6");
    EXPECT_EQ(verse2, "Exodus 14:21-22\n\nExodus 14:21\n\nExodus 14:22");
}

class ShortBibleTest : public BibleTest {
protected:
    // One chapter short of Exodus 14, which the animation's second passage needs.
    int ExodusChapters() const override { return 13; }
};

TEST_F(ShortBibleTest, TheBookAnimationNeedsBothPassages) {
    // Genesis 3:6 can be found here but Exodus 14 cannot. The stale text shows that a failed call
    // empties both strings and does not hand out the one passage alone.
    std::string verse1 = "stale";
    std::string verse2 = "stale";
    EXPECT_FALSE(Companion().TryGetBookAnimationVerse(verse1, verse2));
    EXPECT_EQ(verse1, "");
    EXPECT_EQ(verse2, "");
}

TEST_F(GameTest, WithoutABibleThereIsNoPassageAndNoBookAnimation) {
    StartLevel();
    EXPECT_FALSE(Game().CurrentBibleSource().has_value());
    std::string verse1;
    std::string verse2;
    EXPECT_FALSE(Strategy().Game().TryGetBookAnimationVerse(verse1, verse2));
}

TEST_F(GameTest, AutoEnterOnlyBeforeTheFirstGuideStepInTheFirstLaunch) {
    // Launch counts 0 and 1 both pass as the first launch, 2 does not. The case with the guide
    // complete comes last because the loop never undoes GuideComplete, and it uses count 1 so that
    // only the guide can make the answer false.
    const struct {
        bool guideComplete;
        int launchCount;
        bool autoEnter;
    } cases[] = {{false, 0, true}, {false, 1, true}, {false, 2, false}, {true, 1, false}};
    for (const auto& c : cases) {
        Orvane::SystemManager::Storage()->Application().Version().SetLaunchCount(c.launchCount);
        if (c.guideComplete) Strategy().Guide().GuideComplete(GuideType::QuestionAndOptions);
        EXPECT_EQ(Strategy().Game().IsAutoEnterGame(), c.autoEnter) << c.guideComplete << " " << c.launchCount;
    }
}

}  // namespace
