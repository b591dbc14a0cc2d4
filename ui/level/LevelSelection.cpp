/*
 * Turns level counts and the player's progress into chapter and range data, and works out where
 * the rows of the chapter list sit. Levels, chapters and ranges all count from 0. The geometry
 * treats each row as collapsed and adds the extra heights on top, so a position costs one
 * multiplication plus a pass over the few extras.
 */
#include "ui/level/LevelSelection.h"

#include <algorithm>

namespace Orvane::UI::Level {

// Only full chapters count: 10 levels give 2.
int ChapterCountOf(int levelCount) { return levelCount > 0 ? levelCount / ChapterLevelCount : 0; }
// Level 99 is in range 0 and level 100 in range 1; negative levels fall into range 0.
int RangeOfLevel(int level) { return level > 0 ? level / RangeLevelCount : 0; }
int RangeOfChapter(int chapter) { return chapter > 0 ? chapter / RangeChapterCount : 0; }
int FirstChapterOfRange(int range) { return std::max(0, range) * RangeChapterCount; }

std::vector<ChapterItemData> BuildChapterDatas(int chapterCount, int unlockLevel, int currentLevel) {
    std::vector<ChapterItemData> chapters(static_cast<std::size_t>(std::max(0, chapterCount)));
    const int expanded = currentLevel / ChapterLevelCount;
    for (int c = 0; c < static_cast<int>(chapters.size()); ++c) {
        ChapterItemData& chapter = chapters[static_cast<std::size_t>(c)];
        chapter.index = c;
        chapter.state = c == expanded ? ChapterState::Expand : ChapterState::Collapse;
        for (int k = 0; k < ChapterLevelCount; ++k) {
            const int i = c * ChapterLevelCount + k;
            LevelItemData& level = chapter.datas[static_cast<std::size_t>(k)];
            level.index = i;
            // Current wins over the other states. With unlockLevel 6 and currentLevel 5, chapter 1
            // holds level 4 unlocked, 5 current, 6 unlocked and 7 locked.
            level.state = i == currentLevel ? LevelState::Current : unlockLevel >= i ? LevelState::Unlock : LevelState::Lock;
            if (unlockLevel >= i) chapter.isUnlock = true;
        }
    }
    return chapters;
}

std::vector<NavigationItemData> BuildNavigationDatas(int levelCount, int unlockLevel, int currentLevel) {
    // Rounds up, so a partly filled range gets an entry: 300 levels give 3, 301 give 4.
    const int ranges = levelCount > 0 ? (levelCount - 1) / RangeLevelCount + 1 : 1;
    std::vector<NavigationItemData> datas(static_cast<std::size_t>(ranges));
    for (int r = 0; r < ranges; ++r) {
        auto& data = datas[static_cast<std::size_t>(r)];
        data.index = r;
        // A range opens with its first level: unlockLevel 150 opens ranges 0 and 1 but not 2.
        data.state = unlockLevel >= r * RangeLevelCount ? RangeState::Unlock : RangeState::Lock;
        data.isCurrent = r == RangeOfLevel(currentLevel);
    }
    return datas;
}

float ChapterListGeometry::RowHeight(int index) const {
    float height = metrics.collapsedHeight;
    for (const Extra& e : extra)
        if (e.index == index) height += e.height;
    return height;
}

// Only extras of rows above shift this one. With top padding 20, height 100, spacing 10 and 200
// extra on row 1, the tops are 20, 130, 440 and 550.
float ChapterListGeometry::RowTop(int index) const {
    float top = metrics.paddingTop + static_cast<float>(index) * (metrics.collapsedHeight + metrics.spacing);
    for (const Extra& e : extra)
        if (e.index < index) top += e.height;
    return top;
}

float ChapterListGeometry::ContentHeight() const {
    if (count <= 0) return metrics.paddingTop + metrics.paddingBottom;
    return RowTop(count - 1) + RowHeight(count - 1) + metrics.paddingBottom;
}

// Guesses from the collapsed pitch, then corrects. In the layout above, position 450 guesses row
// 3, whose top is 550, and steps back to row 2. A position in the gap after a row steps forward to
// the next.
int ChapterListGeometry::FirstVisible(float position) const {
    if (count <= 0) return 0;
    const float pitch = metrics.collapsedHeight + metrics.spacing;
    // Rows before the guess are no taller than collapsed plus the extras: step back to be sure.
    int guess = pitch > 0 ? static_cast<int>((position - metrics.paddingTop) / pitch) : 0;
    guess = std::clamp(guess, 0, count - 1);
    while (guess > 0 && RowTop(guess) > position) --guess;
    while (guess < count - 1 && RowTop(guess) + RowHeight(guess) <= position) ++guess;
    return guess;
}

int ChapterListGeometry::LastVisible(float position, float viewportHeight) const {
    if (count <= 0) return -1;
    int last = FirstVisible(position);
    while (last < count - 1 && RowTop(last + 1) < position + viewportHeight) ++last;
    return last;
}

// Content shorter than the view gives an end of 0, so it stays at the top.
float ChapterListGeometry::LimitPosition(float position, float viewportHeight) const {
    const float end = std::max(0.0f, ContentHeight() - viewportHeight);
    return std::clamp(position, 0.0f, end);
}

float ChapterListGeometry::PositionOf(int index, float viewportHeight) const {
    if (count <= 0) return 0;
    index = std::clamp(index, 0, count - 1);
    // Leaving out the top padding makes row 0 map to position 0.
    return LimitPosition(RowTop(index) - metrics.paddingTop, viewportHeight);
}

}  // namespace Orvane::UI::Level
