/*
 * Builds small widget trees in memory, drives each widget through its public methods and reads
 * back texts, colours, scales and alphas. Time is virtual: a test changes a widget, runs a number
 * of frames, then looks at the result, so animations are checked at chosen moments without real
 * waiting. TimerTest holds a countdown timer and the Run helper; several tests of other widgets
 * use the same fixture just to advance time. Both fixtures clear the scene after each test, so
 * objects made in a test body need no clean-up of their own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../framework/ui/UiTestSupport.h"
#include "support/TreeFromText.h"
#include "core/content/Question.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/ButtonController.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/game/BibleSourceButton.h"
#include "ui/game/CorrectCountArea.h"
#include "ui/game/ItemButton.h"
#include "ui/game/OptionButton.h"
#include "ui/game/QuestionArea.h"
#include "ui/game/Timer.h"

namespace {
using Orvane::UI::Game::OptionButton;
using Orvane::UI::Game::QuestionAreaBase;
using Orvane::UI::Game::Timer;

// A 25-second timer with a number template, run by whole frames of virtual time.
class TimerTest : public ::UiTest::UiTest {
protected:
    // The base fixture is set up first, then the tree is built. Initialize comes last because the
    // timer reports its starting number during that call, and both subscriptions have to be in
    // place to hear it.
    void SetUp() override {
        ::UiTest::UiTest::SetUp();
        timer = TestSupport::TreeFromText(R"({"name": "Timer", "components": [{"type": "timer", "number": "Number"}],
            "children": [{"name": "Number", "active": false, "components": [{"type": "text"}]}]})")
                    ->GetComponent<Timer>();
        shown = timer->OnTimeNumberChanged().Subscribe([this](int n) { numbers.push_back(n); });
        done = timer->OnComplete().Subscribe([this] { ++completions; });
        timer->Initialize();
    }
    // The scene is emptied while the base fixture is still set up, the reverse of the order in
    // SetUp.
    void TearDown() override {
        Engine::Scene::Clear();
        ::UiTest::UiTest::TearDown();
    }
    // Time moves in whole frames, so a duration is only met to within a frame. Tests therefore
    // leave a margin around each moment they check, such as 0.2 seconds either side of the end.
    static void Run(float seconds) { Engine::Application::RunFrames(Engine::Application::FramesFor(seconds)); }
    // Number objects on screen (the template aside).
    int Shown() const {
        int count = 0;
        // Each child adds 0 or 1. The template is inactive and so does not count, and neither does
        // a number already marked destroyed but still waiting in the destroy queue.
        for (const auto& child : timer->Owner()->Children()) count += child->ActiveSelf() && !child->IsDestroyed();
        return count;
    }

    Timer* timer = nullptr;
    std::vector<int> numbers;
    int completions = 0;
    // Both subscriptions are declared after the vector and the counter their callbacks write to.
    // Members are destroyed in reverse order, so the subscriptions go first.
    Engine::Event<int>::Subscription shown;
    Engine::Event<>::Subscription done;
};

// The number shown is the remaining time rounded up: after 0.3 seconds 24.7 are left and it still
// reads 25, after 1.05 seconds 23.95 are left and it reads 24. The 25 reported by Initialize is
// one of the 26 values from 25 to 0, so Restart must not report it again.
TEST_F(TimerTest, ShowsWholeSecondsCountingDown) {
    EXPECT_EQ(numbers, std::vector<int>{25});
    timer->Restart();
    Run(0.3f);
    EXPECT_EQ(timer->TimeNumber(), 25);
    Run(0.75f);
    EXPECT_EQ(timer->TimeNumber(), 24);
    // Runs well past the end, so a timer that completed twice or counted below 0 would show up
    // here.
    Run(30);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(timer->TimeNumber(), 0);
    EXPECT_FALSE(timer->IsStart());
    // Every number once, 0 last.
    ASSERT_EQ(numbers.size(), 26u);
    EXPECT_EQ(numbers.back(), 0);
    // Numbers of 5 and below fade away: nothing stays after the fade.
    Run(2);
    Engine::Scene::ProcessDestroyQueue();
    EXPECT_EQ(Shown(), 0);
}

// Pause(false) is the resumable kind: Restart goes on from the time left. 25 - 12.6 leaves 12.4,
// with 0.05 allowed for rounding to frames.
TEST_F(TimerTest, APauseKeepsTheRemainingTime) {
    timer->Restart();
    Run(12.6f);
    timer->Pause(false);
    const float left = timer->Time();
    EXPECT_NEAR(left, 12.4f, 0.05f);
    // Five seconds pass while paused, and the time left must not move.
    Run(5);
    EXPECT_FLOAT_EQ(timer->Time(), left);
    timer->Restart();
    // Stops 0.2 seconds short of the end, then runs 0.4 more, so completion is pinned to the
    // remaining time and not to a fresh 25 seconds.
    Run(left - 0.2f);
    EXPECT_EQ(completions, 0);
    Run(0.4f);
    EXPECT_EQ(completions, 1);
}

// Pause(true) is the lasting kind: Restart does nothing after it until ResetTimer, which also
// brings Value back to 1.
TEST_F(TimerTest, AStopHoldsUntilReset) {
    timer->Restart();
    Run(1);
    timer->Pause(true);
    timer->Restart();
    EXPECT_FALSE(timer->IsStart());
    timer->ResetTimer();
    EXPECT_FLOAT_EQ(timer->Value(), 1);
    timer->Restart();
    EXPECT_TRUE(timer->IsStart());
}

// StartOver gets a stopped timer going without a ResetTimer call, and its argument replaces the
// length for this run.
TEST_F(TimerTest, AStoppedTimerStartsOverWithANewLengthAndOneNumber) {
    timer->Restart();
    Run(3.2f);
    timer->Pause(true);
    Run(1);
    timer->StartOver(10);
    EXPECT_TRUE(timer->IsStart());
    EXPECT_FLOAT_EQ(timer->Time(), 10);
    EXPECT_EQ(timer->TimeNumber(), 10);
    // Flushes the objects StartOver discarded, so the count that follows sees just the number 10.
    Engine::Scene::ProcessDestroyQueue();
    EXPECT_EQ(Shown(), 1) << "the old numbers are gone";
    // The first run was stopped before its end, so the single completion belongs to the ten-second
    // run.
    Run(10.2f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TimerTest, AddedTimeIsCappedAtTheTotal) {
    // 10 + 20 would be 30 and is cut to the full 25; 3 + 20 = 23 stays below the cap and is kept
    // as it is.
    const struct {
        float left, added, expected;
    } cases[] = {{10, 20, 25}, {3, 20, 23}};
    for (const auto& c : cases) {
        // The same timer serves both cases, so each begins from a reset one.
        timer->ResetTimer();
        timer->SetTime(c.left);
        timer->AddTime(c.added);
        EXPECT_NEAR(timer->Time(), c.expected, 1e-4) << c.left;
    }
}

// Only braces around a number count as a blank, and each becomes four underscores. Named braces
// such as {town} and empty ones are ordinary text and come through unchanged.
TEST(QuestionAreaBase, BlanksBecomeLinesAndOtherBracesStay) {
    EXPECT_EQ(QuestionAreaBase::Replace("{0} and {1} went to {town}"), "____ and ____ went to {town}");
    EXPECT_EQ(QuestionAreaBase::Replace("No blanks {}"), "No blanks {}");
}

// Has no timer and no prepared tree: each test builds its own objects, and the fixture only clears
// the scene afterwards.
class OptionButtonTest : public ::UiTest::UiTest {
 protected:
    void TearDown() override {
        Engine::Scene::Clear();
        ::UiTest::UiTest::TearDown();
    }
};

// Builds four buttons by hand and then uses them for different checks: number 2 for colours and
// shadows, number 1 as the one without shadows, number 0 for the disabled state.
TEST_F(OptionButtonTest, LettersFollowThePositionAndStatesColourTheButton) {
    std::vector<OptionButton*> buttons;
    for (int position = 0; position < 4; ++position) {
        Engine::GameObject* object = Engine::GameObject::Create("Option");
        object->AddComponent<Engine::UI::RectTransform>();
        auto* image = object->AddComponent<Engine::UI::Image>();
        object->AddComponent<Engine::UI::Button>();
        Engine::GameObject* letter = Engine::GameObject::Create("Letter", object);
        Engine::GameObject* text = Engine::GameObject::Create("Text", object);
        auto* button = object->AddComponent<OptionButton>();
        // No tree description wires this widget up, so the test fills in its references itself.
        button->background = image;
        button->textLetter = letter->AddComponent<Engine::UI::Text>();
        button->textOption = text->AddComponent<Engine::UI::Text>();
        // The colour lists are indexed by state: entry 1 belongs to Valid and entry 2 to Invalid,
        // as the checks below show.
        button->backgroundColors[1] = Engine::Color(0, 1, 0, 1);
        button->backgroundColors[2] = Engine::Color(1, 0, 0, 1);
        // Shuffled options: the letter is the position's.
        button->SetOption(position, std::make_shared<Orvane::Game::Option>(position == 2,
                                                                          std::vector<std::string>{"x" + std::to_string(position), "y"}));
        button->SetState(OptionButton::State::Normal, true);
        // Gives the button time to reach full height before its vertical scale is read.
        Engine::Application::RunFrames(20);
        // The letter is counted from 'A', so position 2 gives "C:". The option's strings are
        // joined with a comma and no space, giving "x2,y".
        EXPECT_EQ(button->textLetter->GetText(), std::string(1, static_cast<char>('A' + position)) + ":");
        EXPECT_EQ(button->textOption->GetText(), "x" + std::to_string(position) + ",y");
        EXPECT_FLOAT_EQ(Engine::UI::RectTransform::Of(object)->LocalScale().y, 1);
        buttons.push_back(button);
    }
    buttons[2]->SetState(OptionButton::State::Valid);
    EXPECT_FLOAT_EQ(buttons[2]->background->GetColor().g, 1);
    EXPECT_FLOAT_EQ(buttons[2]->background->GetColor().r, 0);
    // The new theme's text shadows follow the state; a disabled button keeps its last one.
    buttons[2]->shadowColors = {Engine::Color(0, 0, 1, 1), Engine::Color(0, 1, 0, 1), Engine::Color(1, 0, 0, 1)};
    // Just the texts in this list get a shadow, taken from the entry of shadowColors for the
    // current state. Buttons whose list is empty stay without one.
    buttons[2]->shadows = {buttons[2]->textLetter, buttons[2]->textOption};
    // The order matters: Disabled comes straight after Valid and expects the same green, which
    // proves that the last colour was kept. Blue, the first entry, would mean that it had been
    // reset.
    const struct {
        OptionButton::State state;
        Engine::Color shadow;
    } shadowCases[] = {{OptionButton::State::Invalid, Engine::Color(1, 0, 0, 1)},
                       {OptionButton::State::Valid, Engine::Color(0, 1, 0, 1)},
                       {OptionButton::State::Disabled, Engine::Color(0, 1, 0, 1)}};
    for (const auto& c : shadowCases) {
        buttons[2]->SetState(c.state);
        for (Engine::UI::Text* text : {buttons[2]->textLetter.Get(), buttons[2]->textOption.Get()}) {
            EXPECT_TRUE(text->Shadow());
            EXPECT_FLOAT_EQ(text->Settings().shadowColor.r, c.shadow.r) << static_cast<int>(c.state);
            EXPECT_FLOAT_EQ(text->Settings().shadowColor.g, c.shadow.g) << static_cast<int>(c.state);
        }
    }
    EXPECT_FALSE(buttons[1]->textOption->Shadow()) << "no shadows without the new theme's list";
    // Disabling acts in three places: the widget's own flag, the engine button's interactable
    // flag, and the vertical scale, which is down to 0 once the frames have run.
    buttons[0]->SetState(OptionButton::State::Disabled);
    Engine::Application::RunFrames(20);
    EXPECT_FALSE(buttons[0]->Enable());
    EXPECT_FALSE(buttons[0]->GetComponent<Engine::UI::Button>()->Interactable());
    EXPECT_FLOAT_EQ(Engine::UI::RectTransform::Of(buttons[0]->Owner())->LocalScale().y, 0);
}

}  // namespace

namespace {

// One text serves three purposes, in a fixed order of precedence: a reward first, then an owned
// count, then the price.
TEST_F(OptionButtonTest, AnItemButtonShowsItsRewardItsCountOrItsPrice) {
    using Orvane::UI::Game::ItemButton;
    Engine::GameObject* object = Engine::GameObject::Create("Item");
    // The object stays inactive while components are added and references filled in, so the widget
    // first becomes active fully wired.
    object->SetActive(false);
    auto* background = object->AddComponent<Engine::UI::Image>();
    object->AddComponent<Engine::UI::Button>();
    object->AddComponent<GameFramework::UI::ButtonController>();
    Engine::GameObject* gem = Engine::GameObject::Create("Gem", object);
    Engine::GameObject* count = Engine::GameObject::Create("Count", object);
    auto* item = object->AddComponent<ItemButton>();
    item->imageBackground = background;
    item->imageGem = gem->AddComponent<Engine::UI::Image>();
    item->textCount = count->AddComponent<Engine::UI::Text>();
    object->SetActive(true);

    // With a count of 2 and a price of 120 the count wins and the gem is hidden. Adding a reward
    // of 50 overrides both and brings the gem back. The price shows only when the other two are 0.
    const struct {
        int count, price, reward;
        const char* text;
        bool gem;
    } cases[] = {{0, 120, 0, "120", true}, {2, 120, 0, "\u00D72", false}, {2, 120, 50, "+50", true}};
    for (const auto& c : cases) {
        // One item goes through all the cases, so all three values are set each time and nothing
        // is left from the case before.
        item->SetCount(c.count);
        item->SetPrice(c.price);
        item->SetReward(c.reward);
        EXPECT_EQ(item->textCount->GetText(), c.text);
        EXPECT_EQ(gem->ActiveSelf(), c.gem) << c.text;
    }
    // Interactability is changed through the controller, not the item, and the background must
    // follow: colour entry 1 while off, full red channel again once on.
    item->ButtonController()->SetInteractable(false);
    EXPECT_FLOAT_EQ(background->GetColor().r, item->imageColors[1].r);
    item->ButtonController()->SetInteractable(true);
    EXPECT_FLOAT_EQ(background->GetColor().r, 1);
}

// A bar's fill is its count divided by ten and limited to 1: 3 gives 0.3, 10 gives 1, and 12 still
// gives 1. The last argument of UpdateUI chooses between setting the bars at once and animating
// them.
TEST_F(TimerTest, TheCounterBarsAreFullAtTenAnswersAndFillOverAQuarterSecond) {
    auto* object = Engine::GameObject::Create("Counter");
    auto* area = object->AddComponent<Orvane::UI::Game::CorrectCountArea>();
    // Makes one child of the counter, with an image for a bar or a text for a number.
    auto part = [object](const char* name, bool image) -> Engine::GameObject* {
        auto* child = Engine::GameObject::Create(name, object);
        child->AddComponent<Engine::UI::RectTransform>();
        if (image) child->AddComponent<Engine::UI::Image>();
        else child->AddComponent<Engine::UI::Text>();
        return child;
    };
    area->textLeft = part("Left", false)->GetComponent<Engine::UI::Text>();
    area->textRight = part("Right", false)->GetComponent<Engine::UI::Text>();
    area->imageProgressLeft = part("BarLeft", true)->GetComponent<Engine::UI::Image>();
    area->imageProgressRight = part("BarRight", true)->GetComponent<Engine::UI::Image>();

    area->UpdateUI(10, 3, true);
    EXPECT_EQ(area->textLeft->GetText(), "10");
    EXPECT_EQ(area->textRight->GetText(), "3");
    EXPECT_FLOAT_EQ(area->imageProgressLeft->FillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(area->imageProgressRight->FillAmount(), 0.3f);

    area->UpdateUI(4, 12, false);
    EXPECT_FLOAT_EQ(area->imageProgressLeft->FillAmount(), 1.0f) << "animated, not at once";
    // Slightly longer than the quarter second, so the left bar has gone all the way from 1 to 0.4.
    Run(0.3f);
    EXPECT_NEAR(area->imageProgressLeft->FillAmount(), 0.4f, 1e-4);
    EXPECT_FLOAT_EQ(area->imageProgressRight->FillAmount(), 1.0f) << "more than ten stays full";
}

// Follows the button through hidden, fading in, shown and hidden again. UpdateState applies the
// flags set before it: with true the change is immediate, with false it fades.
TEST_F(TimerTest, TheNewThemesSourceButtonFadesInAndTakesTouchesOnlyOnceShown) {
    auto* object = Engine::GameObject::Create("SourceButton");
    object->AddComponent<Engine::UI::RectTransform>();
    auto* group = object->AddComponent<Engine::UI::CanvasGroup>();
    auto* label = Engine::GameObject::Create("Text", object);
    label->AddComponent<Engine::UI::RectTransform>();
    auto* text = label->AddComponent<Engine::UI::Text>();
    auto* button = object->AddComponent<Orvane::UI::Game::New::InterBibleSourceButton>();
    button->Initialize();
    auto question = std::make_shared<Orvane::Game::CommonQuestion>();
    // The label is built from this string, with " >" added by the button.
    question->SetImage("John 3:16");
    button->SetQuestion(question);
    button->UpdateUI(true);
    EXPECT_EQ(text->GetText(), "John 3:16 >");
    button->UpdateState(true);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f) << "hidden until it may show";

    button->SetIsCanShow(true);
    button->SetIsEnable(true);
    button->UpdateState(false);
    // A third of the 0.3 seconds run in total: the alpha must be strictly between 0 and 1, which
    // rules out both a jump and a fade that never began.
    Run(0.1f);
    EXPECT_GT(group->Alpha(), 0.0f);
    EXPECT_LT(group->Alpha(), 1.0f);
    EXPECT_FALSE(group->BlocksRaycasts()) << "untouchable while it fades in";
    Run(0.2f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_TRUE(group->BlocksRaycasts());

    // Clearing this one flag is enough to hide the button, although the other still allows it to
    // show.
    button->SetIsEnable(false);
    button->UpdateState(true);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    EXPECT_FALSE(group->BlocksRaycasts());
}

// The new theme's card: a badge per result, and a new question fading in over a copy of the old.
TEST_F(TimerTest, TheNewQuestionAreaDropsABadgeAndCrossFadesTheQuestion) {
    using Area = Orvane::UI::Game::New::QuestionArea;
    auto* card = Engine::GameObject::Create("QuestionArea");
    card->AddComponent<Engine::UI::RectTransform>();
    auto* content = Engine::GameObject::Create("TextContent", card);
    content->AddComponent<Engine::UI::RectTransform>();
    auto* question = content->AddComponent<Engine::UI::Text>();
    question->SetText("Who built the ark?");
    auto* badge = Engine::GameObject::Create("CorrectGroup", card);
    badge->AddComponent<Engine::UI::RectTransform>();
    auto* group = badge->AddComponent<Engine::UI::CanvasGroup>();
    // The badge starts invisible, as no result has been given yet.
    group->SetAlpha(0);
    auto* label = Engine::GameObject::Create("Text", badge);
    label->AddComponent<Engine::UI::RectTransform>();
    auto* verdict = label->AddComponent<Engine::UI::Text>();
    // The widget recolours this outline for each result; the width of 4 set here has to survive
    // that.
    verdict->SetOutline(4);
    auto* icon = Engine::GameObject::Create("Icon", badge);
    icon->AddComponent<Engine::UI::RectTransform>();
    auto* area = card->AddComponent<Area>();
    area->textContent = question;
    area->correctGroup = group;
    area->correctText = verdict;
    area->correctImage = icon->AddComponent<Engine::UI::Image>();
    // Entry 0 is for a correct answer and entry 1 for a wrong one, in the sprites and the colours
    // alike. The colour column of the results table below is this index.
    area->correctSprites = {"Right.svg", "Wrong.svg"};
    area->correctShadowColors = {Engine::Color(0, 1, 0, 1), Engine::Color(1, 0, 0, 1)};
    area->Initialize();
    Engine::UI::RectTransform* badgeRect = Engine::UI::RectTransform::Of(badge);

    const struct {
        QuestionAreaBase::State state;
        const char* text;
        int colour;
    } results[] = {{QuestionAreaBase::State::Valid, "Correct", 0}, {QuestionAreaBase::State::Invalid, "Wrong", 1}};
    // The second result arrives while the badge of the first is fully shown at scale 1, so finding
    // it transparent and three times as large proves that the drop starts afresh.
    for (const auto& result : results) {
        SCOPED_TRACE(result.text);
        area->SetCurrentState(result.state);
        area->UpdateUI(false);
        EXPECT_FLOAT_EQ(group->Alpha(), 0.0f) << "starts transparent";
        EXPECT_FLOAT_EQ(badgeRect->LocalScale().x, 3.0f) << "and large";
        EXPECT_EQ(verdict->GetText(), result.text);
        EXPECT_FLOAT_EQ(verdict->OutlineColor().r, area->correctShadowColors[result.colour].r);
        EXPECT_FLOAT_EQ(verdict->OutlineColor().g, area->correctShadowColors[result.colour].g);
        EXPECT_EQ(verdict->OutlineWidth(), 4);
        EXPECT_EQ(area->correctImage->SpriteName(), area->correctSprites[result.colour]);
        Run(0.1f);
        EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
        EXPECT_FLOAT_EQ(badgeRect->LocalScale().x, 1.0f);
    }
    EXPECT_EQ(question->GetText(), "Who built the ark?") << "the result leaves the question in place";

    // No play is running, so the text stays; what matters is the copy fading out over it.
    area->SetCurrentState(QuestionAreaBase::State::Normal);
    area->UpdateUI(false);
    // The three children are the text, the badge and the copy.
    ASSERT_EQ(card->Children().size(), 3u) << "a copy of the text keeps the previous question";
    Engine::UI::Text* copy = nullptr;
    // The copy has the same name as the original, so the two are told apart by address.
    for (const auto& child : card->Children())
        if (child->Name() == "TextContent" && child.get() != content) copy = child->GetComponent<Engine::UI::Text>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetText(), "Who built the ark?");
    EXPECT_FLOAT_EQ(question->GetColor().a, 0.0f);
    // Partway through the cross-fade both texts must be partly transparent.
    Run(0.12f);
    EXPECT_GT(question->GetColor().a, 0.0f);
    EXPECT_LT(question->GetColor().a, 1.0f);
    EXPECT_GT(copy->GetColor().a, 0.0f);
    EXPECT_LT(copy->GetColor().a, 1.0f);
    Run(0.2f);
    EXPECT_FLOAT_EQ(question->GetColor().a, 1.0f);
    EXPECT_EQ(card->Children().size(), 2u) << "the copy is gone once faded";
    EXPECT_GT(group->Alpha(), 0.0f) << "the badge fades over a second";
    // Brings the time since the change to 1.12 seconds, past the badge's one-second fade. Its
    // scale stays at 1, so leaving is a plain fade and not the drop in reverse.
    Run(0.8f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(badgeRect->LocalScale().x, 1.0f);
}

// A question that fits keeps the large size; one that would need less than the minimum takes
// the minimum and is released to grow and scroll.
TEST_F(TimerTest, TheQuestionTextTakesTheLargeSizeOrTheMinimumAndScrolls) {
    // Sixty letters without a space cannot be wrapped at a word, which keeps the text too large
    // for the 400 by 100 box even at size 40.
    const std::string longText(60, 'w');
    // The third case has a largest size of 0, below its minimum of 1, and must end at font size 1
    // rather than 0.
    const struct {
        std::string text;
        int max, min;
        int font;
        bool touchable;
    } cases[] = {{"Who?", 60, 40, 60, false}, {longText + " " + longText + " " + longText, 60, 40, 40, true}, {"Correct", 0, 1, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto* card = Engine::GameObject::Create("QuestionArea");
        card->AddComponent<Engine::UI::RectTransform>();
        auto* node = Engine::GameObject::Create("TextContent", card);
        node->AddComponent<Engine::UI::RectTransform>()->SetSizeDelta({400, 100});
        auto* text = node->AddComponent<Engine::UI::Text>();
        text->SetWrap(true);
        text->SetText(c.text);
        auto* layout = node->AddComponent<Engine::UI::LayoutElement>();
        auto* area = card->AddComponent<QuestionAreaBase>();
        area->textContent = text;
        area->SetTextContentSize(c.max, c.min);
        EXPECT_EQ(text->FontSize(), c.font);
        // The limit is raised to 1 for the case whose largest size is 0.
        EXPECT_LE(text->DrawnFontSize(), std::max(c.max, 1));
        if (c.touchable) EXPECT_EQ(text->DrawnFontSize(), c.min) << "drawn at the minimum, not shrunk further";
        EXPECT_EQ(text->RaycastTarget(), c.touchable);
        // A text that fits is held at the box's height of 100. One that does not gets -1, which
        // sets no preferred height and leaves it free to grow.
        EXPECT_FLOAT_EQ(layout->PreferredHeight(), c.touchable ? -1.0f : 100.0f);
    }
}

}  // namespace
