/*
 * Checks a scrolling chapter list on a scene tree built from text, without launching the game. The
 * fixture parses the tree and finds the list component in it; the tests then fill the list with
 * InitData, tap rows or levels, and let the animation finish with Settle before they look at the
 * result. A chapter holds four levels, and chapters and levels count from 0, so level 9 lies in
 * chapter 2.
 */
#include <gtest/gtest.h>

#include <string>

#include "../framework/ui/UiTestSupport.h"
#include "support/TreeFromText.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "ui/level/ChapterScrollArea.h"

namespace {
using namespace Orvane::UI::Level;

// A list 1000 high of rows 100 high (300 expanded), 10 apart.
std::string ListText() {
    // The level children carry the names Level0 to Level3 that the row's levelItems entry lists; a
    // name changed on one side must change on the other.
    std::string levels;
    for (int k = 0; k < 4; ++k)
        levels += std::string(k ? "," : "") + R"({"name": "Level)" + std::to_string(k) +
                  R"(", "components": [{"type": "image"}, {"type": "button"}, {"type": "levelItem", "text": "Text",
                      "unlockSprites": ["a.svg", "b.svg", "c.svg"]}], "children": [{"name": "Text", "components": [{"type": "text"}]}]})";
    return R"({"name": "List", "rect": {"sizeDelta": [800, 1000]}, "components": [
        {"type": "scrollView", "content": "Content", "horizontal": false},
        {"type": "chapterScrollArea", "content": "Content", "item": "Content/Row", "spacing": 10}],
      "children": [{"name": "Content", "rect": {"anchor": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1]}, "children": [
        {"name": "Row", "active": false, "rect": {"anchor": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1]},
         "components": [{"type": "button"}, {"type": "chapterItem", "textChapter": "Chapter", "textLevel": "Levels",
            "lockGroup": "Lock", "expandGroup": "Expand", "imageExpand": "Expand/Arrow",
            "levelItems": ["Level0", "Level1", "Level2", "Level3"], "collapsedHeight": 100, "expandedHeight": 300}],
         "children": [{"name": "Chapter", "components": [{"type": "text"}]}, {"name": "Levels", "components": [{"type": "text"}]},
                      {"name": "Lock"}, {"name": "Expand", "children": [{"name": "Arrow", "components": [{"type": "image"}]}]},)" +
           levels + "]}]}]}";
}

class LevelListTest : public ::UiTest::UiTest {
protected:
    void SetUp() override {
        ::UiTest::UiTest::SetUp();
        root = TestSupport::TreeFromText(ListText());
        // A fatal check ends SetUp here, so a null root is not dereferenced on the next line.
        ASSERT_NE(root, nullptr);
        list = root->GetComponent<ChapterScrollArea>();
    }
    void TearDown() override {
        Engine::Scene::Clear();
        ::UiTest::UiTest::TearDown();
    }
    // Runs the list's animation to its end.
    void Settle() {
        // Sixty steps of 1/60 s cap the run at one second, so an animation that never ends cannot
        // hang the test.
        for (int frame = 0; frame < 60 && list->IsMoving(); ++frame) list->Step(1.0f / 60);
        list->Refresh();
    }
    Engine::GameObject* root = nullptr;
    ChapterScrollArea* list = nullptr;
};

TEST_F(LevelListTest, ThousandsOfChaptersBuildOnlyTheRowsOnScreen) {
    list->InitData(2500, 4000, 4000);
    EXPECT_EQ(list->ExpandChapterIndex(), 1000);
    EXPECT_EQ(list->FirstVisibleChapter(), 1000) << "the current chapter is at the top";
    // One expanded row of 300 and seven of 100 (with their gaps; the last one in part) fill a
    // view 1000 high.
    EXPECT_EQ(list->VisibleItemCount(), 8u);
    ASSERT_NE(list->VisibleItem(1000), nullptr);
    EXPECT_EQ(list->VisibleItem(1000)->Data().state, ChapterState::Expand);
    // The object's name counts from 1, the index from 0.
    EXPECT_EQ(list->VisibleItem(1001)->Owner()->Name(), "Chapter1002");
    const std::size_t made = list->CreatedItemCount();
    list->MoveToChapter(0);
    Settle();
    EXPECT_EQ(list->FirstVisibleChapter(), 0);
    // Chapter 1000, the open one, is now far away, so the rows shown are 100 high and start 110
    // apart: the tenth starts at 990, just inside the view. That is two more than the eight
    // before, hence made + 2.
    EXPECT_EQ(list->VisibleItemCount(), 10u);
    EXPECT_LE(list->CreatedItemCount(), made + 2) << "rows that scrolled off are used again";
}

TEST_F(LevelListTest, OneChapterIsOpenAtATimeAndTappingTheOpenOneClosesIt) {
    list->InitData(20, 30, 9);
    ASSERT_EQ(list->ExpandChapterIndex(), 2);
    list->MoveToChapter(0);
    Settle();
    // Below the open row 2, row 4 starts at 640 and can be tapped. Once row 2 closes, row 4 starts
    // at 440, far enough from the list's end to reach the top.
    list->VisibleItem(4)->OnClick();
    Settle();
    EXPECT_EQ(list->ExpandChapterIndex(), 4);
    EXPECT_EQ(list->FirstVisibleChapter(), 4) << "the opened chapter moves to the top";
    int open = 0;
    for (const auto& data : list->Datas()) open += data.state == ChapterState::Expand ? 1 : 0;
    EXPECT_EQ(open, 1);
    EXPECT_FLOAT_EQ(list->Geometry().RowHeight(2), 100) << "the chapter open before is closed";
    list->VisibleItem(4)->OnClick();
    Settle();
    EXPECT_EQ(list->ExpandChapterIndex(), -1);
    EXPECT_FLOAT_EQ(list->Geometry().RowHeight(4), 100);
    EXPECT_EQ(list->FirstVisibleChapter(), 4) << "the list stays at the rows on screen";
}

TEST_F(LevelListTest, ALockedChapterDoesNotOpenAndAnOpenLevelIsHandedOn) {
    list->InitData(20, 9, 9);
    int entered = -1;
    auto subscription = list->OnEnterLevel().Subscribe([&entered](int level) { entered = level; });
    ASSERT_NE(list->VisibleItem(3), nullptr);
    // Chapter 3 starts at level 12, past the unlocked level 9, so the tap leaves chapter 2 open.
    list->VisibleItem(3)->OnClick();
    Settle();
    EXPECT_EQ(list->ExpandChapterIndex(), 2) << "chapter 4 (levels 13-16) is locked";
    auto levels = list->VisibleItem(2)->Owner()->GetComponentsInChildren<LevelItem>();
    ASSERT_EQ(levels.size(), 4u);
    // Chapter 2 holds levels 8 to 11, so levels[2] is index 10, past the unlocked 9. It is tapped
    // first, while entered still has its starting -1.
    levels[2]->OnClick();
    EXPECT_EQ(entered, -1) << "level 11 is locked";
    levels[0]->OnClick();
    EXPECT_EQ(entered, 8);
}

TEST_F(LevelListTest, TheEndOfTheListNeverRisesAboveTheBottomOfTheView) {
    list->InitData(20, 79, 79);
    // Chapter 19 is the last: the list ends at the view's bottom instead.
    const float end = list->Geometry().ContentHeight() - list->ViewportHeight();
    EXPECT_FLOAT_EQ(list->ContentPosition(), end);
    EXPECT_NE(list->VisibleItem(19), nullptr);
}

}  // namespace
