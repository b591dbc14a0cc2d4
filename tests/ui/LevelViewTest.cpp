#include <gtest/gtest.h>

#include "../app/GameFixture.h"
#include "app/SystemManager.h"
#include "core/player/PlayerManager.h"
#include "engine/Application.h"
#include "ui/UISystemManager.h"
#include "engine/ui/RectTransform.h"
#include "ui/level/LevelViewController.h"
#include "ui/view/ViewElementSystem.h"

namespace {
using Orvane::UI::View::ViewType;
using namespace Orvane::UI::Level;

// The level view of the started game over an English file of `Levels` levels, in the first theme.
template <int Levels>
class LevelView : public OrvaneTest::GameFixture {
protected:
    Orvane::UI::View::LevelViewController* Open(int unlockLevel, int currentLevel) {
        WriteLevelFile(Language::English, Levels);
        // A player past the guides and the rating prompt: home opens nothing over itself.
        auto& store = Engine::PreferenceStore::Current();
        store.SetString("Orvane_User_Guide", R"({"guideCompleted":[0,1,2,3,4,5,6,7]})");
        store.SetString("Orvane_User_Rate", R"({"isRateShown":true})");
        Launch();
        auto& view = *Orvane::SystemManager::UI()->View();
        for (int frame = 0; frame < 60 * 8 && view.CurrentViewType() == ViewType::Loading; ++frame) Engine::Application::RunFrame();
        auto* player = Orvane::SystemManager::Player();
        player->GetLevelData(Orvane::Game::GameMode::Normal).unlockLevel = unlockLevel;
        player->SetCurrentLevel(Orvane::Game::GameMode::Normal, currentLevel);
        view.EnterView(ViewType::Level, true, "");
        Engine::Application::RunFrames(Engine::Application::FramesFor(1));
        EXPECT_EQ(view.CurrentViewType(), ViewType::Level);
        return dynamic_cast<Orvane::UI::View::LevelViewController*>(view.CurrentViewElementController());
    }
    static void Settle() { Engine::Application::RunFrames(Engine::Application::FramesFor(0.75)); }
};
using ShortCollection = LevelView<24>;
using LongCollection = LevelView<320>;

TEST_F(ShortCollection, TwentyFourLevelsShowSixChaptersWithoutTheRangeBar) {
    auto* view = Open(10, 9);
    ASSERT_NE(view, nullptr);
    ChapterScrollArea* list = view->ChapterArea();
    ASSERT_EQ(list->ChapterCount(), 6);
    EXPECT_EQ(list->ExpandChapterIndex(), 2);
    const auto& open = list->Datas()[2];
    EXPECT_EQ(open.datas[1].state, LevelState::Current);
    EXPECT_EQ(open.datas[2].state, LevelState::Unlock);
    EXPECT_EQ(open.datas[3].state, LevelState::Lock);
    EXPECT_FALSE(list->Datas()[3].isUnlock);
    EXPECT_FALSE(view->NavigationArea()->IsActive());
    // The first theme's list then starts higher, where the bar would have been.
    // (its top edge, measured from the view's top, whatever the window's height).
    auto* rect = Engine::UI::RectTransform::Of(list->Owner());
    const float topEdge = rect->AnchoredPosition().y + rect->SizeDelta().y * (1 - rect->Pivot().y);
    EXPECT_FLOAT_EQ(topEdge, -300) << "300 below the top, as the layout names it";
}

TEST_F(LongCollection, ThreeHundredTwentyLevelsHaveFourRangesAndTheFourthLeadsToChapter76) {
    auto* view = Open(319, 0);
    ASSERT_NE(view, nullptr);
    NavigationScrollArea* bar = view->NavigationArea();
    ASSERT_TRUE(bar->IsActive());
    ASSERT_EQ(bar->Count(), 4);
    EXPECT_EQ(bar->CurrentItemIndex(), 0);
    bar->ToCurrent(3);
    Settle();
    EXPECT_EQ(bar->CurrentItemIndex(), 3);
    // Chapter 75 (counting from 0) comes to the top, as far as the list's end lets it.
    ChapterScrollArea* list = view->ChapterArea();
    EXPECT_NE(list->VisibleItem(75), nullptr) << list->FirstVisibleChapter() << "-" << list->LastVisibleChapter();
    EXPECT_FLOAT_EQ(list->ContentPosition(), list->Geometry().PositionOf(75, list->ViewportHeight()));
    EXPECT_EQ(bar->Item(3)->Data().isCurrent, true);
    EXPECT_EQ(bar->Item(0)->Data().isCurrent, false);
}

}  // namespace
