#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/GameFixture.h"
#include "app/SystemManager.h"
#include "app/localization/LocalizationSystem.h"
#include "app/storage/StorageSystem.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/platform/PlatformUtility.h"
#include "strategy/MetaGameFixture.h"
#include "strategy/StrategyManager.h"
#include "ui/UISystemManager.h"
#include "ui/home/DailyChallengeButton.h"
#include "ui/home/HomeViewController.h"
#include "ui/home/ThemeViewController.h"

namespace {
using Orvane::Strategy::Theme::ThemeType;
using Orvane::UI::View::ViewType;

// The home screen and its popups in a running game (normal theme, guides done).
class HomeViewTest : public OrvaneTest::MetaGameFixture {
protected:
    std::vector<std::pair<std::string, std::string>> ExtraFiles() const override {
        return {{"Orvane/BibleQuotes/English/Quotes.json", R"([{"testament":0,"book":0,"chapter":0,"verse":0},{"testament":0,"book":0,"chapter":0,"verse":1}])"}};
    }
    void SetUp() override {
        MetaGameFixture::SetUp();
        auto& guide = Orvane::SystemManager::Storage()->UserData().Guide();
        for (int type = 0; type < 8; ++type) guide.GuideComplted().push_back(static_cast<Orvane::Strategy::Guide::GuideType>(type));
        Orvane::SystemManager::UI()->Initialize();
        // No daily reward waits unless a test asks.
        Orvane::SystemManager::Storage()->UserData().DailyReward().SetIsCanShowPopup(false);
    }
    static void Frames(double seconds) { Engine::Application::RunFrames(Engine::Application::FramesFor(seconds)); }
    static void EnterHome() {
        View().ChangeRootView(ViewType::Home, false, "");
        Frames(1);
    }
    // A node of the topmost view of `type` by its path under the view.
    static Engine::GameObject* Node(ViewType type, const std::string& path) {
        auto* view = View().TopmostViewElementController(type);
        return view ? view->Owner()->FindChild(path) : nullptr;
    }
    static std::string TextOf(Engine::GameObject* node) {
        auto* text = node ? node->GetComponent<Engine::UI::Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }
    static void SuggestAnUpdate() {
        Orvane::Strategy::Update::UpdateConfig config;
        config.Update.Type.push_back({2, "", std::to_string(GameFramework::Platform::PlatformUtility::GetVersionCode())});
        Strategy().Update().SetConfig(config);
    }
};

// Only the first home of a run fades its buttons in; later homes show them at once.
TEST_F(HomeViewTest, TheFirstHomeOfARunFadesItsContentInAndLaterOnesDoNot) {
    Orvane::UI::View::HomeViewController::FirstEnter = true;
    View().ChangeRootView(ViewType::Home, true, "");
    Engine::Application::RunFrames(2);
    auto content = [] { return Node(ViewType::Home, "Content")->GetComponent<Engine::UI::CanvasGroup>()->Alpha(); };
    EXPECT_LT(content(), 0.5f);
    Frames(0.3);
    EXPECT_FLOAT_EQ(content(), 1.0f);
    EXPECT_FALSE(Orvane::UI::View::HomeViewController::FirstEnter);
    View().ChangeRootView(ViewType::Home, true, "");
    Engine::Application::RunFrames(2);
    EXPECT_FLOAT_EQ(content(), 1.0f);
}

// Fully shown, home opens the first waiting popup only: the update notice before the
// calendar; the calendar on a later home once the notice has had its turn.
TEST_F(HomeViewTest, OnlyTheFirstWaitingPopupOpensAndTheRestWaitForALaterHome) {
    SuggestAnUpdate();
    Strategy().DailyChallenge().SetNeedShowCalendar(true);
    EnterHome();
    EXPECT_EQ(View().CurrentViewType(), ViewType::AppUpdate);
    EXPECT_TRUE(Strategy().DailyChallenge().NeedShowCalendar()) << "the calendar waits";
    EXPECT_EQ(Orvane::SystemManager::Storage()->UserData().Other().AppUpdateRemindCount(), 1) << "a suggestion counts";

    EnterHome();
    EXPECT_FALSE(Strategy().DailyChallenge().NeedShowCalendar()) << "the calendar was asked for";
    EXPECT_EQ(View().ViewCount(ViewType::AppUpdate), 0) << "the notice shows once a run";
}

// The daily challenge button: locked before level 10 (second sprite, lock, no light), then
// unlocked with its light while today's challenge waits.
TEST_F(HomeViewTest, TheDailyChallengeButtonFollowsItsUnlockAndToday) {
    EnterHome();
    const std::string button = "Content/DailyChallengeButton";
    auto* widget = Node(ViewType::Home, button)->GetComponent<Orvane::UI::Home::DailyChallengeButton>();
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(Node(ViewType::Home, button + "/Lock")->ActiveSelf());
    EXPECT_FALSE(widget->LightShown());
    EXPECT_NE(Node(ViewType::Home, button)->GetComponent<Engine::UI::Image>()->SpriteName().find("ButtonDisabled"), std::string::npos);

    PassLevels(10);
    EnterHome();
    widget = Node(ViewType::Home, button)->GetComponent<Orvane::UI::Home::DailyChallengeButton>();
    EXPECT_FALSE(Node(ViewType::Home, button + "/Lock")->ActiveSelf());
    EXPECT_TRUE(widget->LightShown());
    EXPECT_NE(Node(ViewType::Home, button)->GetComponent<Engine::UI::Image>()->SpriteName().find("ButtonSecondary"), std::string::npos);
}

// Picking the theme in use leaves the popup and the record alone; the other theme closes the
// popup and rebuilds home in that theme.
TEST_F(HomeViewTest, TheThemePopupIgnoresTheCurrentThemeAndSwitchesToTheOther) {
    EnterHome();
    View().EnterView(ViewType::Theme, false, "");
    Frames(1);
    auto* popup = dynamic_cast<Orvane::UI::View::ThemeViewController*>(View().CurrentViewElementController());
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Node(ViewType::Theme, "Box/Theme0/Select")->ActiveSelf());
    EXPECT_FALSE(Node(ViewType::Theme, "Box/Theme1/Select")->ActiveSelf());
    popup->OnClickTheme(0);
    Frames(1);
    EXPECT_EQ(View().CurrentViewType(), ViewType::Theme);
    EXPECT_EQ(Strategy().Theme().CurrentTheme(), ThemeType::Normal);

    popup->OnClickTheme(1);
    Frames(1);
    EXPECT_EQ(Strategy().Theme().CurrentTheme(), ThemeType::New);
    EXPECT_EQ(View().CurrentViewType(), ViewType::Home);
    EXPECT_EQ(View().ViewCount(ViewType::Home), 1);
    EXPECT_EQ(View().ViewCount(ViewType::Theme), 0);
    EXPECT_NE(Node(ViewType::Home, "Content/ButtonLevel/BookRawImage"), nullptr) << "the new theme's home";
}

// Each departure from home counts; the fourth changes the verse, and the widget shows it.
TEST_F(HomeViewTest, LeavingHomeFourTimesChangesTheVerseOnTheWidget) {
    EnterHome();
    const std::string before = TextOf(Node(ViewType::Home, "Content/TextQuotes/Text"));
    EXPECT_EQ(before.rfind("John 1:", 0), 0u) << before;
    EXPECT_EQ(before, Strategy().BibleQuotes().GetCurrentQuote());
    int changes = 0;
    auto subscription = Strategy().BibleQuotes().OnQuoteChanged().Subscribe([&](const std::string&) { ++changes; });
    for (int i = 0; i < 4; ++i) {
        View().ChangeRootView(ViewType::Level, false, "");
        Frames(1);
        EnterHome();
    }
    EXPECT_EQ(changes, 1);
    Frames(1.5);
    EXPECT_NE(Strategy().BibleQuotes().GetCurrentQuote(), before);
    EXPECT_EQ(TextOf(Node(ViewType::Home, "Content/TextQuotes/Text")), Strategy().BibleQuotes().GetCurrentQuote());
}

}  // namespace

namespace {
using GameFramework::Localization::Language;
using Orvane::UI::View::ViewType;

// The packaged game with English and Polish.
class SettingsLanguageTest : public OrvaneTest::GameFixture {};

// In Polish the settings switches' labels take size 28 (and 28 as their largest fitted size);
// English keeps the template's size.
TEST_F(SettingsLanguageTest, TheSwitchLabelsShrinkToTwentyEightInPolishOnly) {
    WriteConfig(Language::English, {Language::English, Language::Polish});
    ASSERT_NE(Launch(), nullptr);
    auto& view = *Orvane::SystemManager::UI()->View();
    struct Case {
        Language language;
        int size;
    };
    for (const Case& c : {Case{Language::Polish, 28}, Case{Language::English, 54}}) {
        SCOPED_TRACE(static_cast<int>(c.language));
        Orvane::SystemManager::Localization()->SetCurrentLanguage(c.language);
        view.EnterView(ViewType::Settings, true, "");
        Engine::Application::RunFrames(2);
        auto* settings = view.TopmostViewElementController(ViewType::Settings);
        ASSERT_NE(settings, nullptr);
        for (const char* row : {"Music", "Sound", "Notifications"}) {
            auto* label = settings->Owner()->FindChild(std::string("Box/") + row + "/Label")->GetComponent<Engine::UI::Text>();
            EXPECT_EQ(label->FontSize(), c.size) << row;
            EXPECT_EQ(label->BestFitMaxSize(), c.size) << row;
        }
        view.TryQuitView(true);
        Engine::Application::RunFrames(2);
    }
}

}  // namespace
