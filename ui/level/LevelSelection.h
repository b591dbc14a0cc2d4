#pragma once

#include <array>
#include <vector>

// The data of the level list: chapters of four levels, ranges of a hundred levels, and the
// geometry of the chapter list (rows of two heights, one expanded at a time).
namespace Orvane::UI::Level {

inline constexpr int ChapterLevelCount = 4;
inline constexpr int RangeLevelCount = 100;
inline constexpr int RangeChapterCount = RangeLevelCount / ChapterLevelCount;
// Below this many levels the range bar is hidden.
inline constexpr int RangeBarMinLevelCount = 300;

enum class LevelState { Lock = 0, Unlock = 1, Current = 2 };
enum class ChapterState { Expand = 0, Collapse = 1 };
enum class RangeState { Lock = 0, Unlock = 1 };

struct LevelItemData {
    LevelState state = LevelState::Lock;
    int index = 0;
};

struct ChapterItemData {
    ChapterState state = ChapterState::Collapse;
    int index = 0;
    bool isUnlock = false;
    std::array<LevelItemData, ChapterLevelCount> datas{};
};

struct NavigationItemData {
    RangeState state = RangeState::Lock;
    int index = 0;
    bool isCurrent = false;
};

// One row per chapter; the chapter of `currentLevel` starts expanded.
std::vector<ChapterItemData> BuildChapterDatas(int chapterCount, int unlockLevel, int currentLevel);
// One range per hundred levels (at least one).
std::vector<NavigationItemData> BuildNavigationDatas(int levelCount, int unlockLevel, int currentLevel);
int ChapterCountOf(int levelCount);
int RangeOfLevel(int level);
int RangeOfChapter(int chapter);
// The first chapter of a range.
int FirstChapterOfRange(int range);

// Row heights and spacing of the chapter list, in list units (y down from the content's top).
struct ChapterListMetrics {
    float paddingTop = 0;
    float paddingBottom = 0;
    float spacing = 0;
    float collapsedHeight = 0;
    float expandedHeight = 0;
};

// Where rows sit in a list of `count` rows where at most a few rows are taller than collapsed
// (the expanded one, and those animating): `extra` gives each such row's height above the
// collapsed one.
class ChapterListGeometry {
public:
    struct Extra {
        int index = 0;
        float height = 0;
    };

    ChapterListGeometry(ChapterListMetrics metrics, int count, std::vector<Extra> extra = {})
        : metrics(metrics), count(count), extra(std::move(extra)) {}

    int Count() const { return count; }
    float RowHeight(int index) const;
    // The top of row `index` below the content's top.
    float RowTop(int index) const;
    float ContentHeight() const;
    // The first row whose bottom lies below `position` (the scroll position of the view's top).
    int FirstVisible(float position) const;
    // The last row whose top lies above the view's bottom.
    int LastVisible(float position, float viewportHeight) const;
    // The scroll position that puts row `index` at the view's top, limited so the end of the
    // list never rises above the view's bottom (and never before the start).
    float PositionOf(int index, float viewportHeight) const;
    float LimitPosition(float position, float viewportHeight) const;

private:
    ChapterListMetrics metrics;
    int count;
    std::vector<Extra> extra;
};

}  // namespace Orvane::UI::Level
