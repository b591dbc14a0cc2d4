/*
 * Checks the arithmetic behind the level list with plain values and no scene: which chapters and
 * ranges a level count gives, their lock states, and where rows of unequal height lie. Four levels
 * make a chapter and 25 chapters make a range of 100 levels; indexes count from 0.
 */
#include <gtest/gtest.h>

#include "ui/level/LevelSelection.h"

namespace {
using namespace Orvane::UI::Level;

TEST(LevelSelection, ChapterRowsTakeTheirStatesFromTheUnlockedAndCurrentLevels) {
    // 24 levels, current level 10 (index 9), unlocked up to index 10.
    const auto chapters = BuildChapterDatas(ChapterCountOf(24), 10, 9);
    ASSERT_EQ(chapters.size(), 6u);
    // Level 9 / 4 gives chapter 2, the one row that starts open.
    for (const auto& chapter : chapters)
        EXPECT_EQ(chapter.state, chapter.index == 2 ? ChapterState::Expand : ChapterState::Collapse) << chapter.index;
    const auto& open = chapters[2];
    EXPECT_TRUE(open.isUnlock);
    EXPECT_EQ(open.datas[0].index, 8);
    EXPECT_EQ(open.datas[0].state, LevelState::Unlock);
    EXPECT_EQ(open.datas[1].state, LevelState::Current);
    // The unlocked index itself is still open: 10 is playable, 11 is not.
    EXPECT_EQ(open.datas[2].state, LevelState::Unlock);
    EXPECT_EQ(open.datas[3].state, LevelState::Lock);
    EXPECT_FALSE(chapters[3].isUnlock);
    EXPECT_TRUE(chapters[0].isUnlock);
}

TEST(LevelSelection, RangesCoverAHundredLevelsEachAndAtLeastOneExists) {
    struct Case {
        int levels, unlock, current, ranges, currentRange, lastOpen;
    };
    // The cases sit on the edges: 400 levels fill four ranges and 401 need a fifth, while no
    // levels at all still give one open range.
    for (const Case& c : {Case{320, 150, 120, 4, 1, 1}, Case{24, 10, 9, 1, 0, 0}, Case{0, 0, 0, 1, 0, 0}, Case{400, 399, 399, 4, 3, 3},
                          Case{401, 300, 250, 5, 2, 3}}) {
        const auto ranges = BuildNavigationDatas(c.levels, c.unlock, c.current);
        ASSERT_EQ(static_cast<int>(ranges.size()), c.ranges) << c.levels;
        for (const auto& r : ranges) {
            EXPECT_EQ(r.isCurrent, r.index == c.currentRange) << c.levels << " range " << r.index;
            EXPECT_EQ(r.state, r.index <= c.lastOpen ? RangeState::Unlock : RangeState::Lock) << c.levels << " range " << r.index;
        }
    }
    EXPECT_EQ(FirstChapterOfRange(3), 75);
    EXPECT_EQ(RangeOfChapter(74), 2);
}

// Rows of 100 with 10 between them, 20 of padding above and below, one row expanded to 300.
ChapterListGeometry List(int count, std::vector<ChapterListGeometry::Extra> extra) {
    return ChapterListGeometry({20, 20, 10, 100, 300}, count, std::move(extra));
}

TEST(LevelSelection, RowsBelowATallRowMoveDownByItsExtraHeight) {
    const auto list = List(10, {{3, 200}});
    EXPECT_FLOAT_EQ(list.RowTop(0), 20);
    EXPECT_FLOAT_EQ(list.RowTop(3), 350);
    // Four rows and gaps (440), the top padding (20) and the extra 200 of row 3.
    EXPECT_FLOAT_EQ(list.RowTop(4), 660);
    EXPECT_FLOAT_EQ(list.RowHeight(3), 300);
    EXPECT_FLOAT_EQ(list.ContentHeight(), 20 + 10 * 100 + 9 * 10 + 200 + 20);
    // A view from 400 to 900 shows rows 3 (350-650) to 6 (880-980).
    EXPECT_EQ(list.FirstVisible(400), 3);
    EXPECT_EQ(list.LastVisible(400, 500), 6);
    EXPECT_EQ(list.FirstVisible(0), 0);
}

TEST(LevelSelection, MovingToAChapterNeverLiftsTheListsEndAboveTheViewsBottom) {
    const auto list = List(10, {{3, 200}});
    const float end = list.ContentHeight() - 500;
    // Row 3 starts at 350, and the top padding of 20 is taken off, so it keeps that distance from
    // the view's top. Row 9 would ask for 1190, but the list is 1330 high and stops at 830.
    EXPECT_FLOAT_EQ(list.PositionOf(3, 500), 330);
    EXPECT_FLOAT_EQ(list.PositionOf(9, 500), end);
    EXPECT_FLOAT_EQ(list.PositionOf(0, 500), 0);
    // A list shorter than its view stays at the top.
    EXPECT_FLOAT_EQ(List(2, {}).PositionOf(1, 500), 0);
}

}  // namespace
