/*
 * Plays levels from the first question to the result and checks which view is open and what
 * happened to gems, streak, favourites and guide steps. The usual path is to complete the guides,
 * start a level, answer through the fixture and let frames run, then read the current view and
 * call its controller's click handlers directly. Views open some time after the action that causes
 * them, so a wait with Run belongs between an answer and the check on its result. Tests that play
 * several rounds return to Home between them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PlayFixture.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "strategy/theme-quotes-tips/ThemeManager.h"
#include "ui/game/GameViewController.h"
#include "ui/layer/GameLayerController.h"
#include "ui/result/RecoveryViewController.h"
#include "ui/result/ResultViewControllers.h"

namespace {
using Orvane::Strategy::Guide::GuideType;
using Orvane::UI::View::GameViewController;
using Orvane::UI::View::RecoveryViewController;
using Orvane::UI::View::ViewType;

// The game screen over the packaged templates, driven through the game manager.
class GameScreen : public OrvaneTest::PlayFixture {
protected:
    // Marks each guide type from 0 up to BibleTip as done, so that no guide step is due during the
    // play. A type numbered after BibleTip would not be reached by this loop.
    void CompleteGuides() {
        for (int type = 0; type <= static_cast<int>(GuideType::BibleTip); ++type) Strategy().Guide().GuideComplete(static_cast<GuideType>(type));
    }
    // Starts the player's current normal level at question 0 and gives the game screen a second to
    // open.
    void StartLevel() {
        Game().StartGame(GameMode::Normal, Player().GetCurrentLevel(GameMode::Normal), 0, true);
        Run(1);
    }
    // Seconds become a number of frames, so a wait is game time and does not depend on how fast
    // the test runs.
    static void Run(float seconds) { Engine::Application::RunFrames(Engine::Application::FramesFor(seconds)); }
    static ViewType Current() { return View().CurrentViewType(); }
    // Gives null when the controller on top is of another type, so check the current view or the
    // pointer before using it.
    template <typename T>
    static T* Screen() {
        return dynamic_cast<T*>(View().CurrentViewElementController());
    }
};

TEST_F(GameScreen, ALossOpensTheRecoveryScreenAfterTheFirstQuestionOrWhileAStreakIsShown) {
    struct Case {
        const char* name;
        int rightAnswers;
        int streak;
        ViewType expected;
    };
    // Recovery needs something worth saving: a question already passed or a streak. Only a loss
    // with neither goes straight to Failed.
    const Case cases[] = {
        {"second question", 1, 0, ViewType::Recovery},
        {"first question, no streak", 0, 0, ViewType::Failed},
        {"first question, streak of 3", 0, 3, ViewType::Recovery},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CompleteGuides();
        auto& streak = Strategy().WinningStreak();
        // The count is written straight into the streak's data, so the update for the UI has to be
        // called by hand, before the level starts.
        streak.CurrentInfo().winningStreakCount = c.streak;
        streak.UpdateUIWinningStreakCount();
        StartLevel();
        // Each right answer needs its two seconds for the next question to come up; answering
        // sooner would not reach the question the case is about.
        for (int i = 0; i < c.rightAnswers; ++i) {
            Answer(true);
            Run(2);
        }
        Answer(false);
        // The loss is looked at twice, after 0.5 s and after 1.5 s, on either side of the
        // one-second delay.
        Run(0.5f);
        EXPECT_EQ(Current(), ViewType::Game) << "the next view waits a second";
        Run(1);
        EXPECT_EQ(Current(), c.expected);
        // A first-question loss without a streak to lose resets it.
        EXPECT_EQ(streak.CurrentInfo().winningStreakCount, c.streak);
        // Back to Home, so that the next case starts its level from the same place.
        View().ChangeView(ViewType::Home, true, "");
        Run(0.5f);
    }
}

TEST_F(GameScreen, TheRecoveryScreenContinuesForEightyGemsOrGivesUpWhenItsEightSecondsRunOut) {
    CompleteGuides();
    StartLevel();
    Answer(true);
    Run(2);
    Answer(false);
    Run(1.5f);
    ASSERT_EQ(Current(), ViewType::Recovery);
    // One gem short of the price of 80. The refused click must leave the screen open, since the
    // same screen is clicked again with 100 gems, of which 20 remain.
    Player().SetGemBalance(79);
    Screen<RecoveryViewController>()->OnClickGemRecovery();
    EXPECT_EQ(Current(), ViewType::Recovery) << "79 gems do not pay";
    Player().SetGemBalance(100);
    Screen<RecoveryViewController>()->OnClickGemRecovery();
    Run(1);
    EXPECT_EQ(Current(), ViewType::Game);
    EXPECT_EQ(Player().GemBalance(), 20);
    // Questions count from 0: one right answer led to index 1, which is where the loss happened.
    EXPECT_EQ(Game().CurrentQuestionIndex(), 1) << "the play goes on at the failed question";

    // A second loss there: the countdown runs out and gives up.
    Strategy().WinningStreak().CurrentInfo().winningStreakCount = 2;
    Answer(false);
    Run(1.5f);
    ASSERT_EQ(Current(), ViewType::Recovery);
    // The screen opened about a second after the loss, so it has been up for about half a second.
    // RecoveryTime less one keeps the total just under the limit, and the two seconds after that
    // go past it.
    Run(RecoveryViewController::RecoveryTime - 1);
    EXPECT_EQ(Current(), ViewType::Recovery);
    Run(2);
    EXPECT_EQ(Current(), ViewType::Failed);
    EXPECT_EQ(Strategy().WinningStreak().CurrentInfo().winningStreakCount, 0) << "giving up ends the streak";
}

// The button's own state and the stored favourites are checked together, as a click must change
// both. The second click has to remove the entry itself, so the stored list ends empty.
TEST_F(GameScreen, TheFavouriteStarAddsAndRemovesTheQuestionOnScreen) {
    CompleteGuides();
    StartLevel();
    auto* screen = Screen<GameViewController>();
    ASSERT_NE(screen, nullptr);
    auto* star = screen->GetFavoriteButton();
    ASSERT_NE(star, nullptr);
    EXPECT_FALSE(star->IsFavorited());
    star->OnClick();
    EXPECT_TRUE(star->IsFavorited());
    // The two zeros are level and question, both counted from 0: a new player's first level and
    // its first question.
    EXPECT_TRUE(Strategy().Favorite().IsFavorited(Orvane::Strategy::Favorite::FavoriteType::Favorite, 0, 0));
    star->OnClick();
    EXPECT_FALSE(star->IsFavorited());
    EXPECT_TRUE(Strategy().Favorite().GetFavoriteData(Orvane::Strategy::Favorite::FavoriteType::Favorite).questions.empty());
}

TEST_F(GameScreen, TheGuideManagerNamesTheStepDueForTheLevelAndQuestion) {
    struct Case {
        GameMode mode;
        int level;
        int question;
        std::vector<GuideType> completed;
        bool due;
        GuideType expected;
    };
    // Levels and questions count from 0. The first two rows show two steps on the same question:
    // once QuestionAndOptions is done, Time is due. Where nothing is due, the expected type is
    // only a filler and is not compared.
    const Case cases[] = {
        {GameMode::Normal, 0, 0, {}, true, GuideType::QuestionAndOptions},
        {GameMode::Normal, 0, 0, {GuideType::QuestionAndOptions}, true, GuideType::Time},
        {GameMode::Normal, 0, 1, {GuideType::Time}, true, GuideType::Question},
        {GameMode::Normal, 0, 2, {}, false, GuideType::Time},
        {GameMode::Normal, 1, 2, {}, true, GuideType::HintAnswerItem},
        {GameMode::Normal, 2, 0, {}, true, GuideType::HintItem},
        {GameMode::Normal, 3, 1, {}, true, GuideType::AddTimeItem},
        {GameMode::Normal, 3, 0, {GuideType::AddTimeItem}, false, GuideType::Time},
        {GameMode::Normal, 4, 0, {}, false, GuideType::Time},
        {GameMode::DailyChallenge, 5, 0, {}, true, GuideType::DailyChallenge},
        {GameMode::FavoriteChallenge, 0, 0, {}, false, GuideType::Time},
    };
    auto& guide = Strategy().Guide();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + " level " + std::to_string(c.level) + " question " + std::to_string(c.question));
        // Replaces the whole list of completed steps, so no row depends on the ones before it. The
        // level is set in the data too, as CheckGuide is asked directly and no level is started.
        Orvane::SystemManager::Storage()->UserData().Guide().SetGuideComplted(c.completed);
        Normal().currentLevel = c.level;
        GuideType type = GuideType::Time;
        EXPECT_EQ(guide.CheckGuide(c.mode, c.question, type), c.due);
        if (c.due) {
            EXPECT_EQ(type, c.expected);
        }
    }
    // A step swallowed once.
    Orvane::SystemManager::Storage()->UserData().Guide().SetGuideComplted({});
    Normal().currentLevel = 1;
    // The cancel holds for one check only. Level 1 has a step due at question 0, so the first call
    // says no, and the same call right after it says yes.
    guide.SetCancelNextGuide(true);
    GuideType type = GuideType::Time;
    EXPECT_FALSE(guide.CheckGuide(GameMode::Normal, 0, type));
    EXPECT_TRUE(guide.CheckGuide(GameMode::Normal, 0, type));
}

TEST_F(GameScreen, TheEraserRemovesThreeWrongOptionsInALevel) {
    CompleteGuides();
    StartLevel();
    auto* screen = Screen<GameViewController>();
    ASSERT_NE(screen, nullptr);
    // The three clicks come without a frame between them, so each must take effect by itself and
    // not wait for an animation.
    for (int i = 0; i < 3; ++i) screen->OnClickHint();
    Run(0.5f);
    int enabled = 0;
    // Enable gives a bool, so the sum is the number of options still enabled.
    for (int i = 0; i < GameViewController::OptionCount; ++i) enabled += screen->GetOptionButton(i)->Enable();
    EXPECT_EQ(enabled, 1);
    EXPECT_FALSE(screen->HintButton()->ButtonController()->Interactable());
}

TEST_F(GameScreen, HomeFromAResultViewOverAPopupLeavesNoGameScreenAndTheNextWinOpensOneWinView) {
    CompleteGuides();
    StartLevel();
    // A pop-up left under the win view, as a late back key once left it.
    View().EnterView(ViewType::Pause, true, "");
    // Win is opened by hand over Pause and the running game, which gives a stack of three views
    // without playing the level.
    View().EnterView(ViewType::Win, true, "");
    Run(1);
    ASSERT_EQ(Current(), ViewType::Win);
    Screen<Orvane::UI::View::WinViewController>()->OnClickHome();
    Run(1);
    EXPECT_EQ(Current(), ViewType::Home);
    // Reaching Home is not enough: the views underneath must be gone as well, which the current
    // view alone would not show.
    EXPECT_EQ(View().ViewCount(ViewType::Game), 0);
    EXPECT_EQ(View().ViewCount(ViewType::Pause), 0);

    StartLevel();
    EXPECT_EQ(View().ViewCount(ViewType::Game), 1);
    // Read before the answers, so that the check at the end measures this win alone.
    const int streak = Strategy().WinningStreak().CurrentInfo().winningStreakCount;
    for (int i = 0; i < 3; ++i) {
        Answer(true);
        Run(2);
    }
    EXPECT_EQ(Current(), ViewType::Win);
    // One Win view and a streak up by exactly one show that the win was handled once.
    EXPECT_EQ(View().ViewCount(ViewType::Win), 1);
    EXPECT_EQ(Strategy().WinningStreak().CurrentInfo().winningStreakCount, streak + 1);
}

TEST_F(GameScreen, APlayThatCannotStartLeavesTheFailedViewWhereItIs) {
    using Orvane::Strategy::Favorite::FavoriteType;
    // The book gets a single question, stored under key 4, and current points to that same key, so
    // the challenge has exactly one question to draw.
    CompleteGuides();
    auto& book = Strategy().Favorite().GetFavoriteData(FavoriteType::Wrong);
    book.questions[4] = {4, {0, 1, 2, 3}, 2, {}};
    book.current = 4;
    ASSERT_TRUE(Game().StartFavoriteChallenge(FavoriteType::Wrong));
    Run(1);
    Answer(false);
    Run(1.5f);
    ASSERT_EQ(Current(), ViewType::Failed);
    // The book has nothing left to draw.
    Strategy().Favorite().GetFavoriteData(FavoriteType::Wrong).questions.clear();
    Screen<Orvane::UI::View::FailedViewController>()->OnClickTryAgain();
    Run(1);
    EXPECT_EQ(Current(), ViewType::Failed);
    // The game view beneath the failed view stays as it was: the refused start neither closes it
    // nor opens another.
    EXPECT_EQ(View().ViewCount(ViewType::Game), 1);
    EXPECT_TRUE(Logged("No favourite question to play."));
    // Its buttons still work.
    Screen<Orvane::UI::View::FailedViewController>()->OnClickNo();
    Run(1);
    EXPECT_EQ(Current(), ViewType::Home);
    EXPECT_EQ(View().ViewCount(ViewType::Game), 0);
}

// The failed screen's invitation to start a streak, long in Russian, keeps a readable size on
// two lines in both themes.
TEST_F(GameScreen, TheNoStreakLineOfTheFailedScreenStaysReadableInALongLanguage) {
    using Orvane::Strategy::Theme::ThemeType;
    for (ThemeType theme : {ThemeType::Normal, ThemeType::New}) {
        SCOPED_TRACE(static_cast<int>(theme));
        CompleteGuides();
        // The theme is chosen before the level starts, so the views opened from here on belong to
        // it.
        Strategy().Theme().SetCurrentTheme(theme);
        StartLevel();
        Answer(false);
        Run(1.5f);
        ASSERT_EQ(Current(), ViewType::Failed);
        auto* streak = Screen<Orvane::UI::View::FailedViewController>()->StreakText();
        ASSERT_NE(streak, nullptr);
        auto* text = streak->Owner()->GetComponent<Engine::UI::Text>();
        ASSERT_NE(text, nullptr);
        // The Russian line is put in directly, without changing the game's language. DrawnFontSize
        // is then the size used for this text, which may be less than the one set.
        text->SetText("Серии побед пока нет. Проходите уровни подряд, чтобы её начать!");
        EXPECT_GE(text->DrawnFontSize(), 30) << "no smaller than a line of the result";
        View().ChangeView(ViewType::Home, true, "");
        Run(0.5f);
    }
}

// A win opens with sparkles falling across the whole width of the canvas, in both themes.
TEST_F(GameScreen, AWinPlaysItsSparklesAcrossTheCanvasWidth) {
    using Orvane::Strategy::Theme::ThemeType;
    for (ThemeType theme : {ThemeType::Normal, ThemeType::New}) {
        SCOPED_TRACE(static_cast<int>(theme));
        CompleteGuides();
        Strategy().Theme().SetCurrentTheme(theme);
        StartLevel();
        // Three right answers finish the level, and the wait after the last one also covers the
        // opening of the win view.
        for (int i = 0; i < 3; ++i) {
            Answer(true);
            Run(2);
        }
        ASSERT_EQ(Current(), ViewType::Win);
        auto* win = Screen<Orvane::UI::View::WinViewController>();
        Engine::UI::ParticleSystem* particles = win->WinParticle();
        ASSERT_NE(particles, nullptr);
        EXPECT_TRUE(particles->IsPlaying());
        EXPECT_GT(particles->ParticleCount(), 0);
        const float width = Engine::UI::RectTransform::Of(win->Owner())->Size().x;
        // The radius reaches from the middle to either edge, so it is half the width: 540 for a
        // canvas of 1080. The same 1080 stands in when the canvas reports no width.
        EXPECT_FLOAT_EQ(particles->Radius(), (width > 0 ? width : 1080.0f) * 0.5f) << width;
        View().ChangeView(ViewType::Home, true, "");
        Run(0.5f);
    }
}

// While the streak's gift opens, the streak row shows above the dimmer; then it goes back.
TEST_F(GameScreen, TheStreakRowRisesAboveTheDimmerWhileItsGiftOpensAndReturnsAfter) {
    CompleteGuides();
    auto& streak = Strategy().WinningStreak();
    // With a streak of 1 before the level, this win makes it 2, and the gift opens during the win
    // sequence.
    streak.CurrentInfo().winningStreakCount = 1;
    streak.UpdateUIWinningStreakCount();
    StartLevel();
    for (int i = 0; i < 3; ++i) {
        Answer(true);
        Run(2);
    }
    ASSERT_EQ(Current(), ViewType::Win);
    auto* win = Screen<Orvane::UI::View::WinViewController>();
    Engine::GameObject* row = win->Owner()->FindChild("WinningStreak");
    Engine::GameObject* dimmer = win->Owner()->FindChild("AnimationArea/AnimationAreaBackground");
    ASSERT_TRUE(row && dimmer);
    // The row's place among its siblings is noted before it moves, to be compared once the
    // sequence is over.
    const int place = row->SiblingIndex();
    bool dimmed = false;
    // One frame at a time, so that each frame with the dimmer on is checked. The limit of 8 s ends
    // the loop if the sequence never reports that it is done.
    for (int frame = 0; frame < Engine::Application::FramesFor(8) && !win->IsSequenceDone(); ++frame) {
        Engine::Application::RunFrame();
        if (!dimmer->ActiveSelf()) continue;
        dimmed = true;
        // Sibling indexes can be compared only under one parent, so this must hold first. Under
        // the same parent the higher index is drawn later, and so on top.
        ASSERT_EQ(row->Parent(), dimmer->Parent()) << "above the dimmer, with the gift";
        EXPECT_GT(row->SiblingIndex(), dimmer->SiblingIndex());
    }
    // Without this the test would pass even if the dimmer never came on, since the loop would have
    // checked nothing.
    EXPECT_TRUE(dimmed) << "the gift opened";
    EXPECT_EQ(row->Parent(), win->Owner());
    EXPECT_EQ(row->SiblingIndex(), place);
}

}  // namespace
