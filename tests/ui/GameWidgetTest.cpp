#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../framework/ui/UiTestSupport.h"
#include "core/content/Question.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/ButtonController.h"
#include "ui/game/ItemButton.h"
#include "ui/game/OptionButton.h"
#include "ui/game/Timer.h"

namespace {
using Orvane::UI::Game::OptionButton;
using Orvane::UI::Game::QuestionAreaBase;
using Orvane::UI::Game::Timer;

// A 25-second timer with a number template, run by whole frames of virtual time.
class TimerTest : public ::UiTest::UiTest {
protected:
    void SetUp() override {
        ::UiTest::UiTest::SetUp();
        Engine::GameObject* object = Engine::GameObject::Create("Timer");
        object->AddComponent<Engine::UI::RectTransform>();
        Engine::GameObject* number = Engine::GameObject::Create("Number", object);
        number->AddComponent<Engine::UI::RectTransform>();
        number->AddComponent<Engine::UI::Text>();
        number->SetActive(false);
        timer = object->AddComponent<Timer>();
        timer->SetPreTextNumber(number);
        shown = timer->OnTimeNumberChanged().Subscribe([this](int n) { numbers.push_back(n); });
        done = timer->OnComplete().Subscribe([this] { ++completions; });
        timer->Initialize();
    }
    void TearDown() override {
        Engine::Scene::Clear();
        ::UiTest::UiTest::TearDown();
    }
    static void Run(float seconds) { Engine::Application::RunFrames(Engine::Application::FramesFor(seconds)); }
    // Number objects on screen (the template aside).
    int Shown() const {
        int count = 0;
        for (const auto& child : timer->Owner()->Children()) count += child->ActiveSelf() && !child->IsDestroyed();
        return count;
    }

    Timer* timer = nullptr;
    std::vector<int> numbers;
    int completions = 0;
    Engine::Event<int>::Subscription shown;
    Engine::Event<>::Subscription done;
};

TEST_F(TimerTest, ShowsWholeSecondsCountingDown) {
    EXPECT_EQ(numbers, std::vector<int>{25});
    timer->Restart();
    Run(0.3f);
    EXPECT_EQ(timer->TimeNumber(), 25);
    Run(0.75f);
    EXPECT_EQ(timer->TimeNumber(), 24);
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

TEST_F(TimerTest, APauseKeepsTheRemainingTime) {
    timer->Restart();
    Run(12.6f);
    timer->Pause(false);
    const float left = timer->Time();
    EXPECT_NEAR(left, 12.4f, 0.05f);
    Run(5);
    EXPECT_FLOAT_EQ(timer->Time(), left);
    timer->Restart();
    Run(left - 0.2f);
    EXPECT_EQ(completions, 0);
    Run(0.4f);
    EXPECT_EQ(completions, 1);
}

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

TEST_F(TimerTest, AddedTimeIsCappedAtTheTotal) {
    const struct {
        float left, added, expected;
    } cases[] = {{10, 20, 25}, {3, 20, 23}};
    for (const auto& c : cases) {
        timer->ResetTimer();
        timer->SetTime(c.left);
        timer->AddTime(c.added);
        EXPECT_NEAR(timer->Time(), c.expected, 1e-4) << c.left;
    }
}

TEST(QuestionAreaBase, BlanksBecomeLinesAndOtherBracesStay) {
    EXPECT_EQ(QuestionAreaBase::Replace("{0} and {1} went to {town}"), "____ and ____ went to {town}");
    EXPECT_EQ(QuestionAreaBase::Replace("No blanks {}"), "No blanks {}");
}

class OptionButtonTest : public ::UiTest::UiTest {
 protected:
    void TearDown() override {
        Engine::Scene::Clear();
        ::UiTest::UiTest::TearDown();
    }
};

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
        button->background = image;
        button->textLetter = letter->AddComponent<Engine::UI::Text>();
        button->textOption = text->AddComponent<Engine::UI::Text>();
        button->backgroundColors[1] = Engine::Color(0, 1, 0, 1);
        button->backgroundColors[2] = Engine::Color(1, 0, 0, 1);
        // Shuffled options: the letter is the position's.
        button->SetOption(position, std::make_shared<Orvane::Game::Option>(position == 2,
                                                                          std::vector<std::string>{"x" + std::to_string(position), "y"}));
        button->SetState(OptionButton::State::Normal, true);
        Engine::Application::RunFrames(20);
        EXPECT_EQ(button->textLetter->GetText(), std::string(1, static_cast<char>('A' + position)) + ":");
        EXPECT_EQ(button->textOption->GetText(), "x" + std::to_string(position) + ",y");
        EXPECT_FLOAT_EQ(Engine::UI::RectTransform::Of(object)->LocalScale().y, 1);
        buttons.push_back(button);
    }
    buttons[2]->SetState(OptionButton::State::Valid);
    EXPECT_FLOAT_EQ(buttons[2]->background->GetColor().g, 1);
    EXPECT_FLOAT_EQ(buttons[2]->background->GetColor().r, 0);
    buttons[0]->SetState(OptionButton::State::Disabled);
    Engine::Application::RunFrames(20);
    EXPECT_FALSE(buttons[0]->Enable());
    EXPECT_FALSE(buttons[0]->GetComponent<Engine::UI::Button>()->Interactable());
    EXPECT_FLOAT_EQ(Engine::UI::RectTransform::Of(buttons[0]->Owner())->LocalScale().y, 0);
}

}  // namespace

namespace {

TEST_F(OptionButtonTest, AnItemButtonShowsItsRewardItsCountOrItsPrice) {
    using Orvane::UI::Game::ItemButton;
    Engine::GameObject* object = Engine::GameObject::Create("Item");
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

    const struct {
        int count, price, reward;
        const char* text;
        bool gem;
    } cases[] = {{0, 120, 0, "120", true}, {2, 120, 0, "\u00D72", false}, {2, 120, 50, "+50", true}};
    for (const auto& c : cases) {
        item->SetCount(c.count);
        item->SetPrice(c.price);
        item->SetReward(c.reward);
        EXPECT_EQ(item->textCount->GetText(), c.text);
        EXPECT_EQ(gem->ActiveSelf(), c.gem) << c.text;
    }
    item->ButtonController()->SetInteractable(false);
    EXPECT_FLOAT_EQ(background->GetColor().r, item->imageColors[1].r);
    item->ButtonController()->SetInteractable(true);
    EXPECT_FLOAT_EQ(background->GetColor().r, 1);
}

}  // namespace
