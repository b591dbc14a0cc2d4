#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PlayFixture.h"
#include "engine/GameObject.h"
#include "app/localization/LocalizationSystem.h"
#include "framework/localization/LocalizationData.h"
#include "framework/localization/LocalizationSystem.h"
#include "strategy/StrategyManager.h"
#include "ui/bible/BibleContentViewController.h"
#include "ui/favorite/FavoritePopupViewControllers.h"
#include "ui/favorite/FavoritePreviewViewController.h"
#include "ui/favorite/FavoriteViewContoller.h"
#include "ui/view/ViewElementSystem.h"

namespace {
using Orvane::Strategy::Favorite::FavoriteType;
using Orvane::Strategy::Guide::GuideType;
using Orvane::UI::View::ViewType;
namespace View = Orvane::UI::View;

// The book screens over the packaged templates, with books filled through the game.
class FavoriteScreens : public OrvaneTest::PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        GameFramework::Localization::LocalizationData texts;
        texts.SetText("Capacity", "Capacity");
        texts.SetText("Correct answer", "Correct answer");
        texts.SetText("Your answer", "Your answer");
        Orvane::SystemManager::Localization()->UpdateLocalizationData(GameFramework::Localization::Language::English, std::move(texts));
    }
    // John has three chapters, so every question's "John 3:16" has a passage.
    std::string BibleJson() const override {
        std::string verses;
        for (int v = 1; v <= 16; ++v) verses += std::string(v > 1 ? "," : "") + "\"v" + std::to_string(v) + "\"";
        const std::string chapter = "{\"verses\": [" + verses + "]}";
        return R"({"testaments": [{"name": "Old", "books": [{"name": "Genesis", "chapters": [{"verses": ["g"]}]}]},
                   {"name": "New", "books": [{"name": "John", "chapters": [)" + chapter + "," + chapter + "," + chapter + "]}]}]}";
    }
    void CompleteGuides() {
        for (int type = 0; type <= static_cast<int>(GuideType::BibleTip); ++type) Strategy().Guide().GuideComplete(static_cast<GuideType>(type));
    }
    static void Run(float seconds) { Engine::Application::RunFrames(Engine::Application::FramesFor(seconds)); }
    template <typename T>
    static T* Screen() {
        return dynamic_cast<T*>(View().CurrentViewElementController());
    }
    // Stars the first question of the current level, then plays the level to its end.
    void StarFirstQuestionAndPlay(bool win) {
        CompleteGuides();
        Game().StartGame(GameMode::Normal, Player().GetCurrentLevel(GameMode::Normal), 0, true);
        Run(1);
        Strategy().Favorite().AddFavoviteQuestion(Game().CurrentLevelIndex(), Game().CurrentQuestionIndex(), *Game().CurrentQuestion());
        for (int i = 0; i < 3 && Game().IsPlaying(); ++i) {
            Answer(win);
            Run(2);
        }
        View().ChangeRootView(ViewType::Home, true, "");
        Run(0.5f);
    }
    View::FavoriteViewContoller* OpenBooks() {
        View().EnterView(ViewType::Favorite, true, "");
        Run(1.5f);
        return Screen<View::FavoriteViewContoller>();
    }
    static bool Active(View::FavoriteViewContoller* books, const char* path) {
        Engine::GameObject* node = books->Owner()->FindChild(path);
        return node && node->ActiveSelf();
    }
};

TEST_F(FavoriteScreens, AnEmptyBookShowsZeroOfFiftyAndNoChallenge) {
    CompleteGuides();
    auto* books = OpenBooks();
    ASSERT_NE(books, nullptr);
    EXPECT_EQ(books->ScrollArea(0).CapacityText(), "Capacity: 0/50");
    EXPECT_FALSE(Active(books, "InteractableArea/FavoriteArea/ButtonRandom"));
    EXPECT_TRUE(Active(books, "InteractableArea/FavoriteArea/TextEmpty"));
}

TEST_F(FavoriteScreens, AnswersOfQuestionsNotYetPassedStayHiddenUntilTheLevelIsWon) {
    StarFirstQuestionAndPlay(false);
    auto* books = OpenBooks();
    ASSERT_NE(books, nullptr);
    ASSERT_EQ(books->ScrollArea(0).ItemDatas().size(), 1u);
    const auto& lost = books->ScrollArea(0).ItemDatas()[0];
    EXPECT_FALSE(lost.showAnswer);
    EXPECT_NE(Orvane::UI::Favorite::FavoriteTexts::CorrectAnswer(lost, Engine::Color::White()).find(">???</color>"), std::string::npos);
    EXPECT_FALSE(Active(books, "InteractableArea/FavoriteArea/ButtonRandom")) << "nothing passed to challenge";
    EXPECT_TRUE(lost.bibleSource.has_value());
    View().ChangeRootView(ViewType::Home, true, "");
    Run(0.5f);

    StarFirstQuestionAndPlay(true);
    books = OpenBooks();
    ASSERT_NE(books, nullptr);
    const auto& won = books->ScrollArea(0).ItemDatas()[0];
    EXPECT_TRUE(won.showAnswer);
    const std::string line = Orvane::UI::Favorite::FavoriteTexts::CorrectAnswer(won, Engine::Color::White());
    EXPECT_EQ(line, std::string("Correct answer:    <color=#FFFFFF>") + static_cast<char>('A' + won.correctOptionIndex) + "</color>");
    EXPECT_TRUE(Active(books, "InteractableArea/FavoriteArea/ButtonRandom"));
    EXPECT_EQ(books->ScrollArea(0).CapacityText(), "Capacity: 1/50");
}

TEST_F(FavoriteScreens, ThePreviewWrapsAroundAndOpensThePassageWithItsAnswerFlag) {
    StarFirstQuestionAndPlay(true);
    auto* books = OpenBooks();
    ASSERT_NE(books, nullptr);
    auto rows = books->ScrollArea(0).ItemDatas();
    ASSERT_EQ(rows.size(), 1u);
    rows.push_back(rows[0]);
    rows.push_back(rows[0]);
    View::FavoritePreviewViewController::ItemDatas = rows;
    View::FavoritePreviewViewController::CurrentIndex = 2;
    View().EnterView(ViewType::FavoritePreview, true, "");
    Run(1);
    auto* preview = Screen<View::FavoritePreviewViewController>();
    ASSERT_NE(preview, nullptr);
    preview->OnClickNext();
    EXPECT_EQ(View::FavoritePreviewViewController::CurrentIndex, 0) << "next on the last shows the first";
    preview->OnClickPrevious();
    EXPECT_EQ(View::FavoritePreviewViewController::CurrentIndex, 2) << "previous on the first shows the last";
    preview->OnClickViewSource();
    Run(1.5f);
    EXPECT_EQ(View().CurrentViewType(), ViewType::BibleContent);
    EXPECT_EQ(View::BibleContentViewController::FromView, ViewType::FavoritePreview);
    EXPECT_TRUE(View::BibleContentViewController::ShowAnswer);
    EXPECT_TRUE(View::BibleContentViewController::IsShowInterAds);
    ASSERT_TRUE(View::BibleContentViewController::BibleSource().has_value());
    EXPECT_EQ(View::BibleContentViewController::TargetVerseIndex, (Orvane::Bible::BibleSource::Source{1, 0, 2, 15}));
}

TEST_F(FavoriteScreens, AFinishedVideoRaisesTheCapacityAndAMissingOneKeepsThePopupOpen) {
    CompleteGuides();
    auto* books = OpenBooks();
    ASSERT_NE(books, nullptr);
    for (FavoriteType type : {FavoriteType::Favorite, FavoriteType::Wrong}) {
        const int before = Strategy().Favorite().GetCapacity(type);
        View::AddFavoriteCapacityViewController::FavoriteType = type;
        View().EnterView(ViewType::AddFavoriteCapacity, true, "");
        Run(1);
        auto* popup = Screen<View::AddFavoriteCapacityViewController>();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->Owner()->FindChild("Box/TextCount")->GetComponent<Engine::UI::Text>()->GetText(),
                  type == FavoriteType::Favorite ? "\u00d710" : "\u00d720");
        popup->OnClickVideo();  // no video is ready here
        Run(0.5f);
        EXPECT_EQ(View().CurrentViewType(), ViewType::AddFavoriteCapacity);
        EXPECT_EQ(Strategy().Favorite().GetCapacity(type), before);
        popup->OnVideoFinish();
        popup->OnVideoFinish();  // a second report grows nothing more
        Run(1);
        EXPECT_EQ(Strategy().Favorite().GetCapacity(type), before + (type == FavoriteType::Favorite ? 10 : 20));
        EXPECT_EQ(View().CurrentViewType(), ViewType::Favorite);
    }
    EXPECT_EQ(books->ScrollArea(0).CapacityText(), "Capacity: 0/60") << "the open tab hears of the new capacity";
}

}  // namespace
