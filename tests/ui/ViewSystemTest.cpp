/*
 * Drives the view system end to end: templates are written as JSON into a temporary resource root,
 * views are entered, changed and quit, and the tests read the current view, the sounds and the
 * log. The fixture supplies the scene layers, storage and a recording audio component, which the
 * system finds by itself. The clock is virtual, so fades move when a test advances it, and closed
 * views stay in memory until the destroy queue is processed. The same setup serves the tests for
 * the toast, the background and the top bar.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "../app/StorageFixture.h"
#include "../framework/ui/UiTestSupport.h"
#include "ui/BackgroundManager.h"
#include "app/audio/AudioController.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScreenTemplate.h"
#include "framework/localization/LocalizationSystem.h"
#include "ui/allcomplete/AllCompleteViewController.h"
#include "ui/layer/FloatUILayerController.h"
#include "ui/layer/GameLayerController.h"
#include "ui/view/PopupViewController.h"
#include "ui/view/ViewElementSystem.h"
#include "ui/widget/Toast.h"

namespace {
using Orvane::SoundType;
using Orvane::UI::View::ViewElementSystem;
using Orvane::UI::View::ViewType;
using ::UiTest::Advance;

// Keeps the requested sounds in order instead of playing them. Being in the scene is enough for
// the view system to reach it; nothing passes it along.
struct RecordingAudio : Orvane::AudioController {
    std::vector<SoundType> sounds;
    void PlaySound(SoundType type) override { sounds.push_back(type); }
};

// A screen controller that counts its back-key calls on top of the base reaction.
struct PlainViewController : Orvane::UI::View::ViewElementController {
    // The count rises before the base class reacts, and the base call stays in so that the key
    // still quits the view as it would in a plain controller.
    int escapes = 0;
    void OnEscapeKeyDown() override {
        ++escapes;
        ViewElementController::OnEscapeKeyDown();
    }
};

// The view system over a temporary resource root, a scene with the screen layers and a
// storage system (for the theme and contrast records).
class ViewSystemTest : public OrvaneTest::StorageFixture {
protected:
    // The order matters. The clock and the log sink are set before the storage starts, and the
    // layers and the audio component exist before the view system is made. Default templates are
    // written last; views are read when they are first entered, so a test can still replace one.
    void SetUp() override {
        Engine::Time::SetVirtual(true);
        Engine::Application::Reset();
        // Collects warnings and errors for the tests to count. The sink captures this fixture, so
        // it has to be replaced before the fixture goes away.
        previousSink = Engine::Log::SetSink([this](Engine::LogLevel level, std::string_view text) {
            if (level >= Engine::LogLevel::Warning) logged.emplace_back(text);
        });
        StorageFixture::SetUp();
        // The process id and the test name keep runs that happen side by side out of each other's
        // directory. Leftovers from an earlier run under the same name are removed first.
        root = std::filesystem::temp_directory_path() /
               ("orvane-views-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        // With other roots cleared, a template that a test did not write cannot be found
        // elsewhere, which the tests on missing files rely on.
        Engine::Resources::ClearRoots();
        Engine::Resources::AddRoot(root.string());
        Engine::Tween::TweenManager::Main().KillAll();
        // Templates name their controller by this string, so the class has to be registered before
        // a view that uses it is entered.
        Engine::UI::ScreenTemplates::RegisterController<PlainViewController>("PlainViewController");

        Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
        Engine::GameObject::Create("GameLayer", canvas)->AddComponent<Orvane::UI::GameLayerController>();
        audio = Engine::GameObject::Create("Audio")->AddComponent<RecordingAudio>();
        system = std::make_unique<ViewElementSystem>();
        for (ViewType type : {ViewType::Loading, ViewType::Home, ViewType::Game, ViewType::Win})
            WriteView("Normal", type, "Cover", "GameViewLayer");
        WriteView("Normal", ViewType::Settings, "Float", "PopupLayer");
        WriteView("Normal", ViewType::Pause, "Float", "PopupLayer");
    }
    void TearDown() override {
        // The view system goes first, while the scene it works on still exists. Tweens are killed
        // before the scene is cleared so that none is left to touch a destroyed object. The former
        // log sink returns at the very end.
        system.reset();
        Engine::Tween::TweenManager::Main().KillAll();
        Engine::Scene::Clear();
        Engine::Resources::ClearRoots();
        std::filesystem::remove_all(root);
        StorageFixture::TearDown();
        Engine::Application::Reset();
        Engine::Log::SetSink(previousSink);
    }

    // A template: a fading root (popups have a "Box" and the popup controller); the root is
    // named "<folder>-<type>" so a test can tell which file was used.
    void WriteView(const std::string& theme, ViewType type, const std::string& cover, const std::string& layer,
                   const std::string& style = "", const std::string& base = "Orvane", const std::string& extra = "",
                   const std::string& label = "") {
        // The layer decides the controller and whether a Box with a close button is added. For
        // type Win and style "Leaderboard" the file is Win-Leaderboard.json and the root is named
        // "Orvane-Win-Leaderboard".
        const bool popup = layer == "PopupLayer";
        const std::string name = std::string(Orvane::UI::View::ToString(type)) + (style.empty() ? "" : "-" + style);
        // The extra text is set in after the last field of the view object, so it must begin with
        // a comma or be empty. A label replaces the base folder in the root's name, which helps
        // when the base is a path of several folders.
        const std::string text = R"({"controller":")" + std::string(popup ? "PopupViewController" : "PlainViewController") +
                                 R"(","view":{"viewElementType":")" + cover + R"(","viewType":")" +
                                 std::string(Orvane::UI::View::ToString(type)) + R"(","viewLayer":")" + layer +
                                 R"(","enableEscapeKeyDown":true)" + extra + R"(},"root":{"name":")" + (label.empty() ? base : label) + "-" + name +
                                 R"(","components":[{"type":"canvasGroup"},{"type":"canvasGroupController"},{"type":"alphaVisible"}],
                                 "children":[)" +
                                 (popup ? R"({"name":"Box","children":[{"name":"Close","components":[{"type":"image"},{"type":"button","onClick":"OnClickClose"}]}]})" : "") +
                                 "]}}";
        // The theme picks the folder, so the same type can be written once for each theme and told
        // apart by its label.
        Write(base + "/Prefabs/View/" + theme + "/" + name + ".json", text);
    }
    void Write(const std::string& path, const std::string& text) {
        // Creates the missing folders on the way. An existing file is overwritten, which is how a
        // test swaps a default template for its own.
        std::filesystem::create_directories((root / path).parent_path());
        std::ofstream(root / path) << text;
    }
    // Is null while just the root is on the stack; CurrentName below then returns an empty string
    // instead of failing.
    Orvane::UI::View::ViewElementController* Current() const { return system->CurrentViewElementController(); }
    std::string CurrentName() const { return Current() ? Current()->Owner()->Name() : ""; }

    std::filesystem::path root;
    std::vector<std::string> logged;
    Engine::Log::Sink previousSink;
    RecordingAudio* audio = nullptr;
    std::unique_ptr<ViewElementSystem> system;
};

TEST_F(ViewSystemTest, ViewSoundsFollowTheChangesBetweenRealViews) {
    // The first view comes up in silence, and leaving Loading for Home plays the enter sound
    // alone. The true in these calls shows a view at once instead of fading it in.
    system->EnterView(ViewType::Loading, true, "");
    EXPECT_TRUE(audio->sounds.empty());
    EXPECT_EQ(system->CurrentViewType(), ViewType::Loading);

    system->ChangeView(ViewType::Home, true, "");
    EXPECT_EQ(audio->sounds, std::vector{SoundType::ViewEnter});
    // The stack counts its root too, so 2 means the root and Home: Loading was replaced, not
    // covered.
    EXPECT_EQ(system->Count(), 2u);

    audio->sounds.clear();
    system->EnterView(ViewType::Settings, true, "");
    // Covering Home with a popup sounds like leaving one view and entering another, although Home
    // stays on the stack.
    EXPECT_EQ(audio->sounds, (std::vector{SoundType::ViewQuit, SoundType::ViewEnter}));

    audio->sounds.clear();
    // Quitting plays one sound, and none for Home coming back into view.
    ASSERT_TRUE(system->TryQuitView(true));
    EXPECT_EQ(audio->sounds, std::vector{SoundType::ViewQuit});
    EXPECT_EQ(system->CurrentViewType(), ViewType::Home);

    // Changing with a real view below: one quit sound for the quit, one for the enter.
    system->EnterView(ViewType::Pause, true, "");
    audio->sounds.clear();
    // Change is a quit followed by an enter. The quit of Pause gives the first sound, and entering
    // Game over Home gives the quit and enter pair.
    system->ChangeView(ViewType::Game, true, "");
    EXPECT_EQ(audio->sounds, (std::vector{SoundType::ViewQuit, SoundType::ViewQuit, SoundType::ViewEnter}));
    EXPECT_EQ(system->CurrentViewType(), ViewType::Game);
    EXPECT_EQ(system->Count(), 3u);  // root, home, game
}

TEST_F(ViewSystemTest, ViewsGoUnderTheLayerTheirSettingsName) {
    system->EnterView(ViewType::Home, true, "");
    EXPECT_EQ(Current()->Owner()->Parent(), Orvane::UI::GameLayerController::ViewLayer());
    system->EnterView(ViewType::Settings, true, "");
    // The layer comes from the template's viewLayer field, so the popup hangs under another parent
    // than the screen below it.
    EXPECT_EQ(Current()->Owner()->Parent(), Orvane::UI::GameLayerController::PopupLayer());
    // The settings and their controller point at each other; both links have to be set when a view
    // is made.
    EXPECT_EQ(Current()->Settings()->ViewElementController(), Current());
}

TEST_F(ViewSystemTest, AViewWithoutTemplateIsNotEntered) {
    system->EnterView(ViewType::Home, true, "");
    audio->sounds.clear();
    // No file exists for Calendar. Change has to find that out before it quits anything, or Home
    // would be gone with nothing in its place. No sound may be played either.
    system->EnterView(ViewType::Calendar, true, "");
    system->ChangeView(ViewType::Calendar, true, "");
    EXPECT_EQ(system->CurrentViewType(), ViewType::Home);
    EXPECT_EQ(system->Count(), 2u);
    EXPECT_TRUE(audio->sounds.empty());
}

// The cache tells entries apart by type and style together. With the type alone, the second Win
// would come back as the Leaderboard variant.
TEST_F(ViewSystemTest, StylesAreCachedApartAndACachedTemplateIsNotReadAgain) {
    WriteView("Normal", ViewType::Win, "Cover", "GameViewLayer", "Leaderboard");
    system->EnterView(ViewType::Win, true, "Leaderboard");
    EXPECT_EQ(CurrentName(), "Orvane-Win-Leaderboard");
    system->ChangeView(ViewType::Win, true, "");
    EXPECT_EQ(CurrentName(), "Orvane-Win");
    EXPECT_EQ(system->CachedViewCount(), 2u);

    // Deleting the files proves the point: the last change can succeed just from the cached
    // template. The count stays at 2 because both styles were already there.
    std::filesystem::remove_all(root / "Orvane");
    system->ChangeView(ViewType::Win, true, "Leaderboard");
    EXPECT_EQ(CurrentName(), "Orvane-Win-Leaderboard");
    EXPECT_EQ(system->CachedViewCount(), 2u);
}

TEST_F(ViewSystemTest, AContrastTemplateWinsAndTheOrdinaryOneIsTheFallback) {
    // The record chosen here maps to a folder, BibleTipType/PageVideo under the contrast base.
    // Home has a file in it and in the ordinary folder, so the name of the root shows which was
    // taken.
    storage->UserData().Contrast().SetBibleTipType(Orvane::Strategy::Contrast::BibleTip::BibleTipType::PageVideo);
    WriteView("Normal", ViewType::Home, "Cover", "GameViewLayer", "", "OrvaneContrast/BibleTipType/PageVideo", "",
              "Contrast");
    system->EnterView(ViewType::Home, true, "");
    EXPECT_EQ(CurrentName(), "Contrast-Home");
    // No contrast file for the game screen: the ordinary path.
    system->EnterView(ViewType::Game, true, "");
    EXPECT_EQ(CurrentName(), "Orvane-Game");
}

TEST_F(ViewSystemTest, BadTemplatesAreRejectedWithALogLine) {
    // Four ways to be wrong: text that is not JSON, a view type that differs from the file's, an
    // unknown field in the view object, and no controller.
    Write("Orvane/Prefabs/View/Normal/Game.json", "{not json");
    Write("Orvane/Prefabs/View/Normal/Win.json",
          R"({"controller":"PlainViewController","view":{"viewType":"Home"},"root":{"name":"W"}})");
    Write("Orvane/Prefabs/View/Normal/Level.json",
          R"({"controller":"PlainViewController","view":{"viewType":"Level","colour":true},"root":{"name":"L"}})");
    Write("Orvane/Prefabs/View/Normal/Theme.json", R"({"view":{"viewType":"Theme"},"root":{"name":"T"}})");
    for (ViewType type : {ViewType::Game, ViewType::Win, ViewType::Level, ViewType::Theme}) {
        system->EnterView(type, true, "");
        // The root does not pass for a current view, so this is false while the count below is
        // still 1.
        EXPECT_FALSE(system->HasCurrentView()) << Orvane::UI::View::ToString(type);
    }
    EXPECT_EQ(system->Count(), 1u);
    // At least one line for each bad template. The exact wording and number are left open, since a
    // reader may report more than one problem.
    EXPECT_GE(logged.size(), 4u);
    // A rejected template must not leave a half-built object behind in the layer.
    EXPECT_EQ(Engine::Scene::Find("Canvas/GameLayer/ViewLayer")->ChildCount(), 0u);
}

TEST_F(ViewSystemTest, TheBackKeyWaitsForThePopupToBeShownThenClosesIt) {
    system->EnterView(ViewType::Home, true, "");
    // False lets the popup animate in, which gives the test a time span in which it is not yet
    // shown.
    system->EnterView(ViewType::Settings, false, "");
    Engine::Application::RunFrame();  // the popup starts: its box pops in
    auto* popup = dynamic_cast<Orvane::UI::View::PopupViewController*>(Current());
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->Box(), nullptr);
    // After one frame the box has barely begun to grow. This also confirms that the next key press
    // arrives during the animation.
    EXPECT_LT(popup->Box()->LocalScale().x, 0.5f);

    system->OnEscapeKeyDown();  // still showing
    EXPECT_EQ(system->CurrentViewType(), ViewType::Settings);
    Advance(0.5f);
    EXPECT_NEAR(popup->Box()->LocalScale().x, 1, 1e-4);

    // Weak references are needed because the popup is destroyed while the test still asks about
    // it. A plain pointer could not tell.
    Engine::WeakRef<Engine::GameObject> object(popup->Owner());
    Engine::WeakRef<Engine::UI::RectTransform> box(popup->Box());
    system->OnEscapeKeyDown();
    // The stack changes at once; the popup goes on shrinking on screen for a while after it
    // stopped being the current view.
    EXPECT_EQ(system->CurrentViewType(), ViewType::Home);
    Advance(0.3f);
    // The box is read before the destroy queue is processed, as its object is gone afterwards.
    EXPECT_NEAR(box->LocalScale().x, 0, 1e-4);
    Engine::Scene::ProcessDestroyQueue();
    EXPECT_FALSE(object.IsAlive());
}

TEST_F(ViewSystemTest, TheBackKeyGoesToTheViewOnlyWhenItsSettingsAllow) {
    Write("Orvane/Prefabs/View/Normal/Level.json", R"({"controller":"PlainViewController","view":{"viewType":"Level",
        "enableEscapeKeyDown":false},"root":{"name":"Level","components":[{"type":"canvasGroup"},
        {"type":"canvasGroupController"},{"type":"alphaVisible"}]}})");
    system->EnterView(ViewType::Home, true, "");
    system->EnterView(ViewType::Level, true, "");
    // The key is swallowed here: Level stays although it is fully shown. Switching the setting on
    // at run time is enough to make the next press work.
    system->OnEscapeKeyDown();
    EXPECT_EQ(system->CurrentViewType(), ViewType::Level);
    Current()->Settings()->SetEnableEscapeKeyDown(true);
    system->OnEscapeKeyDown();
    EXPECT_EQ(system->CurrentViewType(), ViewType::Home);
    // Home is needed as its concrete class to read the counter, which a base pointer does not
    // offer.
    auto* home = dynamic_cast<PlainViewController*>(Current());
    ASSERT_NE(home, nullptr);
    // Home shows itself again: no input until it is shown.
    system->OnEscapeKeyDown();
    EXPECT_EQ(home->escapes, 0);
    Advance(0.3f);
    system->OnEscapeKeyDown();
    EXPECT_EQ(home->escapes, 1);
    // The press quit Home and left the root alone. No time passes before the last press, so the
    // object is still there, fading out, and its counter can be read.
    EXPECT_EQ(system->Count(), 1u);
    // Hiding: ignored.
    system->OnEscapeKeyDown();
    EXPECT_EQ(home->escapes, 1);
}

TEST_F(ViewSystemTest, AThemeChangeRebuildsTheOpenPopupFromTheNewTheme) {
    WriteView("New", ViewType::Settings, "Float", "PopupLayer", "", "Orvane", "", "New");
    system->EnterView(ViewType::Home, true, "");
    system->EnterView(ViewType::Settings, true, "");
    EXPECT_EQ(CurrentName(), "Orvane-Settings");
    // The stored theme and the handler's argument are set to the same value, as they would be when
    // a player switches the theme.
    storage->UserData().Theme().SetCurrentTheme(Orvane::Strategy::Theme::ThemeType::New);
    system->ThemeChangedHandler(Orvane::Strategy::Theme::ThemeType::New);
    // The popup is rebuilt in place: same type, same depth of the stack, but a root named after
    // the new file.
    EXPECT_EQ(system->CurrentViewType(), ViewType::Settings);
    EXPECT_EQ(CurrentName(), "New-Settings");
    EXPECT_EQ(system->Count(), 3u);  // root, home, the new popup
    // Templates cached for the old theme are dropped, so the rebuilt popup is the single entry.
    // Keeping them would let an old-theme Home be served later.
    EXPECT_EQ(system->CachedViewCount(), 1u);
}

TEST_F(ViewSystemTest, TheTopBarFollowsOnlyViewsThatChangeIt) {
    // The bar's parts are found by their names in this tree, so a renamed child would leave the
    // matching field empty.
    Write("Orvane/Prefabs/FloatUI/FloatUIContent.json", R"({"controller":"FloatUIContent","root":{"name":"Bar",
        "components":[{"type":"canvasGroup"},{"type":"canvasGroupController"},{"type":"alphaVisible"},{"type":"uiElement"}],
        "children":[
          {"name":"Shop","components":[{"type":"canvasGroup"},{"type":"canvasGroupController"},{"type":"alphaVisible"},{"type":"uiElement"}],
           "children":[{"name":"ShopButton"},{"name":"ImageGem"},{"name":"TextShop","components":[{"type":"text"}]}]},
          {"name":"Back","components":[{"type":"canvasGroup"},{"type":"canvasGroupController"},{"type":"alphaVisible"},{"type":"uiElement"},
            {"type":"image"},{"type":"button","onClick":"OnClickBack"}]}]}})");
    auto* bar = Engine::GameObject::Create("FloatUILayer")->AddComponent<Orvane::UI::FloatUILayerController>();
    bar->Initialize();
    ASSERT_NE(bar->Content(), nullptr);
    WriteView("Normal", ViewType::Level, "Cover", "GameViewLayer", "", "Orvane",
              R"(,"changeFloatButton":true,"showShopButton":true,"showBackButton":true)");
    // Level turns both buttons on through its settings, and since it is entered at once, the back
    // button is already in the Shown state without any waiting.
    system->EnterView(ViewType::Level, true, "");
    EXPECT_TRUE(bar->Content()->isShopShow);
    EXPECT_TRUE(bar->Content()->isBackShow);
    EXPECT_EQ(bar->Content()->backUIElementController->VisibleElement()->VisibleState(),
              GameFramework::UI::VisibleElementState::Shown);
    // Home's template does not have the change flag. Its missing button fields must not be read as
    // a wish to hide them, so the bar stays as Level left it.
    system->EnterView(ViewType::Home, true, "");  // changeFloatButton false
    EXPECT_TRUE(bar->Content()->isShopShow);
    EXPECT_TRUE(bar->Content()->isBackShow);
}

TEST_F(ViewSystemTest, ASecondToastReplacesTheTextWithoutExtendingTheFirst) {
    Write("Orvane/Prefabs/Common/Toast.json", R"({"root":{"name":"Toast","components":[{"type":"canvasGroup"},
        {"type":"toast","background":".","message":"Message"},{"type":"image"}],
        "children":[{"name":"Message","components":[{"type":"text"}]}]}})");
    Orvane::UI::Toast* toast = Orvane::UI::Toast::Create(Orvane::UI::GameLayerController::ToastLayer());
    ASSERT_NE(toast, nullptr);
    auto* group = toast->canvasGroup.Get();
    EXPECT_FLOAT_EQ(group->Alpha(), 0);
    // The toast's time runs from this first call. At 1.0 s the text is replaced, at 2.45 s the
    // toast is still visible, and at 2.55 s it is gone. Had the second call restarted the time, it
    // would still be showing then.
    toast->Show("Network Error");
    Advance(1.0f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    toast->Show("Unlocked after completing level {0}.", {"3"});
    // The argument list fills the numbered gaps, so {0} becomes "3".
    EXPECT_EQ(toast->MessageText(), "Unlocked after completing level 3.");
    Advance(1.45f);
    EXPECT_GT(group->Alpha(), 0);
    Advance(0.1f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0);
}

}  // namespace

namespace {

TEST_F(ViewSystemTest, TheAllCompleteScreenJoinsTheTwoFinalTextsAndGoesHome) {
    using GameFramework::Localization::Language;
    using GameFramework::Localization::LanguageInfo;
    Write("Orvane/Prefabs/View/Normal/AllComplete.json", R"({"controller":"AllCompleteViewController",
        "view":{"viewType":"AllComplete"},"root":{"name":"AllComplete","components":[{"type":"canvasGroup"},
        {"type":"canvasGroupController"},{"type":"alphaVisible"}],"children":[
        {"name":"Text","components":[{"type":"text","text":"Well done"}]},
        {"name":"ButtonHome","components":[{"type":"image"},{"type":"button","onClick":"OnClickHome"}]}]}})");
    // Looks the text up afresh on each call, because every change of view builds another object
    // and an older pointer would be out of date.
    auto textOf = [this] {
        return Current()->Owner()->FindChild("Text")->GetComponent<Engine::UI::Text>()->GetText();
    };
    system->EnterView(ViewType::AllComplete, true, "");
    EXPECT_EQ(textOf(), "Well done");  // no localization: unchanged

    // The screen finds this object without being given it. It is a local, so it lasts until the
    // end of the test, past the last change of view.
    GameFramework::Localization::LocalizationSystem localization(
        Language::English, {LanguageInfo(Language::English, "English", "English", "en", false)});
    GameFramework::Localization::LocalizationData english;
    english.SetText("Final page1", "The End");
    localization.UpdateLocalizationData(Language::English, english);
    // The text is put together when the screen is made, so entering it again is what picks up the
    // new translations. With "Final page2" missing the template's own text stays; half a message
    // is not shown.
    system->ChangeView(ViewType::AllComplete, true, "");
    EXPECT_EQ(textOf(), "Well done") << "one of the two texts is missing";

    english.SetText("Final page2", "Thank you for playing.");
    localization.UpdateLocalizationData(Language::English, english);
    system->ChangeView(ViewType::AllComplete, true, "");
    EXPECT_EQ(textOf(), "<size=72><color=#FFCC4D>The End</color></size>\nThank you for playing.");

    storage->UserData().Theme().SetCurrentTheme(Orvane::Strategy::Theme::ThemeType::New);
    WriteView("New", ViewType::Home, "Cover", "GameViewLayer");
    // Copies the Normal template, so the two themes differ in nothing but the folder. The
    // temporary stream lives until the whole statement ends, which keeps its buffer valid while
    // the string is built.
    Write("Orvane/Prefabs/View/New/AllComplete.json",
          std::string(std::istreambuf_iterator<char>(std::ifstream(root / "Orvane/Prefabs/View/Normal/AllComplete.json").rdbuf()), {}));
    system->ThemeChangedHandler(Orvane::Strategy::Theme::ThemeType::New);
    // The same two texts, now with an empty line between them: the spacing follows the theme, not
    // the template.
    EXPECT_EQ(textOf(), "<size=72><color=#FFCC4D>The End</color></size>\n\nThank you for playing.");

    auto* controller = dynamic_cast<Orvane::UI::View::AllCompleteViewController*>(Current());
    ASSERT_NE(controller, nullptr);
    // Going home replaces this screen, leaving the root and Home. The theme is New by now, which
    // is why a Home template was written for it above.
    controller->OnClickHome();
    EXPECT_EQ(system->CurrentViewType(), ViewType::Home);
    EXPECT_EQ(system->Count(), 2u);
}

}  // namespace

namespace {

TEST_F(ViewSystemTest, TheBackgroundChangesOnlyWithItsTypeAndFadesOverTheOldOne) {
    for (const char* kind : {"Loading", "Game"})
        Write(std::string("Orvane/Prefabs/Background/Normal/") + kind + ".json",
              std::string(R"({"root":{"name":")") + kind + R"(","components":[{"type":"image"}]}})");
    Orvane::BackgroundManager background;
    // The arguments after the type are whether to skip the fade and whether to rebuild even if the
    // type is unchanged.
    background.UpdateBackground(Orvane::BackgroundType::Loading, true, false);
    ASSERT_NE(background.Current(), nullptr);
    Engine::WeakRef<Engine::GameObject> loading(background.Current());
    EXPECT_EQ(loading->Parent(), Orvane::UI::GameLayerController::BackgroundLayer());
    // Asking for the type already shown keeps the same object, so screens can ask for their
    // background freely without a flicker.
    background.UpdateBackground(Orvane::BackgroundType::Loading, false, false);
    EXPECT_EQ(background.Current(), loading.Get());

    background.UpdateBackground(Orvane::BackgroundType::Game, false, false);
    EXPECT_EQ(background.Current()->Name(), "Game");
    Engine::Scene::ProcessDestroyQueue();
    // The queue was processed just before, so the old picture has not even been marked for removal
    // yet.
    EXPECT_TRUE(loading.IsAlive()) << "the old picture stays under the fade";
    Advance(0.3f);
    Engine::Scene::ProcessDestroyQueue();
    EXPECT_FALSE(loading.IsAlive());
    EXPECT_FLOAT_EQ(background.Current()->GetComponent<Engine::UI::CanvasGroup>()->Alpha(), 1);

    Engine::WeakRef<Engine::GameObject> game(background.Current());
    // The force flag rebuilds the picture although the type is the same. With the fade skipped,
    // the old object goes as soon as the queue is processed.
    background.UpdateBackground(Orvane::BackgroundType::Game, true, true);
    Engine::Scene::ProcessDestroyQueue();
    EXPECT_FALSE(game.IsAlive());
    EXPECT_EQ(background.CurrentBackgroundType(), Orvane::BackgroundType::Game);
}

}  // namespace

namespace {

TEST_F(ViewSystemTest, ANewThemeRebuildsTheTopBarKeepingWhatItShowed) {
    Write("Orvane/Prefabs/FloatUI/FloatUIContent.json", R"({"controller":"FloatUIContent","root":{"name":"Bar",
        "components":[{"type":"canvasGroup"},{"type":"canvasGroupController"},{"type":"alphaVisible"},{"type":"uiElement"}],
        "children":[
          {"name":"Shop","components":[{"type":"canvasGroup"},{"type":"canvasGroupController"},{"type":"alphaVisible"},{"type":"uiElement"}],
           "children":[{"name":"ShopButton"},{"name":"ImageGem"},{"name":"TextShop","components":[{"type":"text"}]}]},
          {"name":"Back","components":[{"type":"canvasGroup"},{"type":"canvasGroupController"},{"type":"alphaVisible"},{"type":"uiElement"},
            {"type":"image"},{"type":"button","onClick":"OnClickBack"}]}]}})");
    // Both files hold the same tree, so whatever the rebuilt bar shows differently from a fresh
    // one must have been carried over.
    Write("Orvane/Prefabs/FloatUI/ContrastFloatUIContent.json",
          std::string(std::istreambuf_iterator<char>(std::ifstream(root / "Orvane/Prefabs/FloatUI/FloatUIContent.json").rdbuf()), {}));
    auto* bar = Engine::GameObject::Create("FloatUILayer")->AddComponent<Orvane::UI::FloatUILayerController>();
    bar->Initialize();
    // Three kinds of state are set up to be carried over: a visible button, its disabled input and
    // its text. Back is left hidden, to check that the rebuild does not turn on more than was
    // there.
    bar->SetShopShow(true, true);
    bar->SetShopEnable(false);
    bar->Content()->textShop->SetText("420");
    Engine::WeakRef<Engine::GameObject> old(bar->Content()->Owner());

    bar->ThemeChangedHandler(Orvane::Strategy::Theme::ThemeType::New);
    ASSERT_NE(bar->Content()->Owner(), old.Get());
    EXPECT_TRUE(bar->Content()->isShopShow);
    EXPECT_FALSE(bar->Content()->isBackShow);
    // A disabled shop button shows as a canvas group that lets no touches in; a fresh bar would
    // lose this if the rebuild copied visibility alone.
    EXPECT_FALSE(bar->Content()->groupShop->Raycast());
    EXPECT_EQ(bar->Content()->textShop->GetText(), "420");
    // The button is there at once instead of fading in again, while the old bar takes up to 0.3 s
    // to leave.
    EXPECT_EQ(bar->Content()->shopUIElementController->VisibleElement()->VisibleState(),
              GameFramework::UI::VisibleElementState::Shown);
    Advance(0.3f);
    Engine::Scene::ProcessDestroyQueue();
    EXPECT_FALSE(old.IsAlive());
}

}  // namespace
