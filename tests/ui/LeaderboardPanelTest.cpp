/*
 * Checks a leaderboard panel built from a text description and fed with made-up boards. A test
 * hands a board to Load, which runs frames until the panel has taken it in, then looks at two
 * layers: the item infos, one for each entry, and the row objects, which exist only near the
 * visible part and are reused. The animation test also runs a coroutine over virtual time. A last
 * test checks the panel's static calculations without building anything.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../framework/ui/UiTestSupport.h"
#include "support/TreeFromText.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Text.h"
#include "framework/tools/TimeSpan.h"
#include "strategy/leaderboard/ScoreList.h"
#include "ui/leaderboard/LeaderboardPanel.h"

namespace {
using Orvane::Strategy::Leaderboard::ScoreInfo;
using Orvane::Strategy::Leaderboard::ScoreListBase;
using Orvane::UI::Leaderboard::LeaderboardItem;
using Orvane::UI::Leaderboard::LeaderboardPanel;
using Orvane::UI::Leaderboard::LeaderboardScrollArea;

// A board of `count` entries with values count, count - 1, ...; the player "_local_" holds
// `now` and held `before` (none when negative).
class TestBoard final : public ScoreListBase {
public:
    // Scores fall by ten a place and end at 10: with 40 entries rank 1 has 400 and rank 12 has (40
    // - 11) * 10 = 290. A playerRank outside 1 to count leaves the board without a local player.
    TestBoard(int count, int playerRank, int before) {
        for (int i = 0; i < count; ++i) {
            const int rank = i + 1;
            const bool player = rank == playerRank;
            scoreInfos.emplace_back(player ? "_local_" : "p" + std::to_string(rank), player ? "You" : "P" + std::to_string(rank), rank,
                                    (count - i) * 10, nullptr);
            if (player) localUserScoreInfo = scoreInfos.back();
        }
        // Any negative value means no earlier score, while 0 is a real one. The earlier rank is
        // passed as 0, so the panel has to work out the old place from the score.
        if (before >= 0) previousLocalUserScoreInfo = ScoreInfo("_local_", "You", 0, before, nullptr);
    }
    // The entries already exist after construction, so there is nothing to wait for; co_return is
    // what makes this empty body a coroutine.
    Engine::Routine LoadScoreInfos() override { co_return; }
};

// Row nodes: rank, name and score texts, 100 units a row (120 the player's) and 10 between.
constexpr const char* PanelText = R"({"name": "Panel", "rect": {"sizeDelta": [1000, 1000]},
  "components": [{"type": "leaderboardPanel", "scrollArea": "List", "topItems": ["Top0"], "animLayer": "AnimLayer"}],
  "children": [
    {"name": "Top0", "rect": {"sizeDelta": [300, 300]}, "components": [{"type": "leaderboardTopItem", "name": "Name",
       "layout": "Prize", "textGemCount": "Prize/Gem"}],
     "children": [{"name": "Name", "components": [{"type": "text"}]},
                  {"name": "Prize", "children": [{"name": "Gem", "components": [{"type": "text"}]}]}]},
    {"name": "List", "rect": {"stretch": true},
     "components": [{"type": "rectMask"}, {"type": "scrollView", "content": "Content", "movementType": "Clamped"},
                    {"type": "leaderboardScrollArea", "rowTemplate": "Row"}],
     "children": [
       {"name": "Content", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1]}},
       {"name": "Row", "active": false, "rect": {"sizeDelta": [0, 100]},
        "components": [{"type": "canvasGroup"}, {"type": "leaderboardItem", "canvasGroup": ".", "rank": "Rank", "name": "Name",
                        "score": "Score", "up": "Up", "upText": "Up/Text", "height": 100, "localHeight": 120, "spacing": 10}],
        "children": [{"name": "Rank", "components": [{"type": "text"}]}, {"name": "Name", "components": [{"type": "text"}]},
                     {"name": "Score", "components": [{"type": "text"}]},
                     {"name": "Up", "active": false, "children": [{"name": "Text", "components": [{"type": "text"}]}]}]}]},
    {"name": "AnimLayer", "rect": {"stretch": true}}]})";

// Each test gets a freshly built and initialized panel; tests that load twice do so to check that
// the second board replaces the first.
class LeaderboardPanelTest : public ::UiTest::UiTest {
protected:
    void SetUp() override {
        ::UiTest::UiTest::SetUp();
        panel = TestSupport::TreeFromText(PanelText)->GetComponent<LeaderboardPanel>();
        // A fatal failure here makes the test framework skip the test body, so the tests can use
        // the panel without checking it again.
        ASSERT_NE(panel, nullptr);
        panel->Initialize();
    }
    void TearDown() override {
        Engine::Scene::Clear();
        ::UiTest::UiTest::TearDown();
    }
    void Load(std::shared_ptr<ScoreListBase> board, bool update) {
        panel->SetScoreList(std::move(board), update);
        // Loading may take several frames. The limit of five turns a load that never ends into a
        // failed assertion instead of an endless loop.
        for (int frame = 0; frame < 5 && !panel->IsLoaded(); ++frame) Engine::Application::RunFrame();
        ASSERT_TRUE(panel->IsLoaded());
    }
    // Searches the data and not the row objects, so it also finds entries scrolled out of view. It
    // returns null for an unknown id, which one test uses to show that the copy is absent.
    std::shared_ptr<LeaderboardItem::Info> Row(const std::string& id) const {
        for (const auto& info : panel->ItemInfos())
            if (info->Id() == id) return info;
        return nullptr;
    }
    // Reads a text from a built row. The row must not be null, so callers first make sure that
    // FindItem returned one.
    static std::string Shown(LeaderboardItem* row, const char* node) {
        auto* text = row->Owner()->FindChild(node)->GetComponent<Engine::UI::Text>();
        return text->GetText();
    }

    LeaderboardPanel* panel = nullptr;
};

// Starts near the bottom of a long list and then jumps to the top, which forces rows to be given
// back and filled with other entries.
TEST_F(LeaderboardPanelTest, AThousandRowsBuildOnlyTheRowsInViewAndRebindWhileScrolling) {
    Load(std::make_shared<TestBoard>(999, 998, -1), false);
    LeaderboardScrollArea* area = panel->ScrollArea();
    ASSERT_EQ(panel->ItemInfos().size(), 999u);
    // A 1000-unit view of 110-unit rows: nine or ten rows and two row heights either side.
    EXPECT_GT(area->BuiltRowCount(), 8);
    // The bound is what proves the pooling: without it there would be 999 row objects.
    EXPECT_LT(area->BuiltRowCount(), 16);
    // Placed two places above the player, as far as the end of the list allows.
    ASSERT_NE(area->FindItem("_local_"), nullptr);
    EXPECT_EQ(Shown(area->FindItem("_local_"), "Rank"), "998");
    // Position(999) is the offset after the last row, which is the full height: 998 * 110 + 130 =
    // 109910. Less the 1000 of the viewport, the list can scroll no further than 108910.
    EXPECT_NEAR(area->ContentY(), area->Position(999) - area->ViewportHeight(), 0.5f);
    area->Locate(0);
    EXPECT_EQ(area->FindItem("_local_"), nullptr) << "the player's row has gone back to the pool";
    ASSERT_NE(area->FindItem("p1"), nullptr);
    EXPECT_EQ(Shown(area->FindItem("p1"), "Name"), "P1");
    EXPECT_LT(area->BuiltRowCount(), 16);
    // The player's row is taller; the list height counts it once.
    EXPECT_FLOAT_EQ(area->Position(999), 998 * 110.0f + 130.0f);
    // The podium shows the first entry and its prize.
    EXPECT_EQ(panel->TopItemInfos().front()->Id(), "p1");
}

// Checks the list in its state before the animation, plays the animation, then checks that the two
// player rows have changed roles. The list has 41 entries because the old place is kept as a
// separate copy.
TEST_F(LeaderboardPanelTest, ANewLevelShowsTheListAsBeforeAndTheAnimationMovesThePlayerUp) {
    // The player went from 10 (place 40 of 41 with the copy; 39 before the level) to place 12.
    Load(std::make_shared<TestBoard>(40, 12, 10), true);
    ASSERT_TRUE(panel->PreviousLocalUserInfo().has_value());
    ASSERT_EQ(panel->ItemInfos().size(), 41u);
    auto current = Row("_local_");
    auto previous = Row("_local_previous_");
    ASSERT_TRUE(current && previous);
    // The old score of 10 equals that of p40, and the copy stands ahead of it. With the new entry
    // not counted, 38 others are above the copy, so it reads 39 and p40 keeps 40.
    EXPECT_EQ(previous->Rank(), 39);
    // The new row is already in the list but invisible and almost without height, so the list
    // looks as it did before the level.
    EXPECT_FLOAT_EQ(current->Alpha(), 0);
    EXPECT_LT(current->HeightScale(), 0.001f);
    // Rows after the new place read one place higher, as before the level.
    EXPECT_EQ(Row("p13")->Rank(), 12);
    EXPECT_EQ(Row("p40")->Rank(), 40);
    ASSERT_NE(panel->ScrollArea()->FindItem("_local_previous_"), nullptr) << "the list opens at the old place";

    Engine::WeakRef<LeaderboardPanel> weak(panel);
    bool done = false;
    // The lambda captures nothing and takes its values as parameters, because the lambda object is
    // gone after this statement while the coroutine runs on. Parameters are kept in the coroutine
    // itself; the flag is a reference, so it must outlive the run.
    panel->StartCoroutine([](LeaderboardPanel* p, bool& finished) -> Engine::Routine {
        co_await p->PlayUpdateAnimation();
        finished = true;
    }(panel, done));
    // Ends as soon as the animation does, or after twelve virtual seconds, so an animation that
    // hangs fails the assertion below.
    for (int frame = 0; frame < Engine::Application::FramesFor(12) && !done; ++frame) Engine::Application::RunFrame();
    ASSERT_TRUE(done);
    // The row that travelled stays on its own layer after the animation, now with the new rank and
    // score.
    LeaderboardItem* floating = panel->FloatingRow();
    ASSERT_NE(floating, nullptr);
    EXPECT_EQ(floating->Iteminfo()->Rank(), 12);
    EXPECT_EQ(floating->Iteminfo()->Score(), current->Score());
    // The roles are exchanged: the new row has its full height and the copy has shrunk to almost
    // nothing.
    EXPECT_FLOAT_EQ(current->HeightScale(), 1);
    EXPECT_LT(previous->HeightScale(), 0.001f);
    // Everyone the player passed moved down one place again.
    EXPECT_EQ(Row("p13")->Rank(), 13);
    EXPECT_EQ(Row("p39")->Rank(), 39);
    EXPECT_EQ(Row("p40")->Rank(), 40);
    EXPECT_NE(panel->ScrollArea()->FindItem("_local_"), nullptr) << "the list ends at the new place";

    // A board shown again takes the moving row away with the old list.
    Engine::GameObject* layer = panel->Owner()->FindChild("AnimLayer");
    ASSERT_EQ(layer->Children().size(), 1u);
    // Without an earlier score and without an update there is no animation to play, so the
    // floating row must go and no new one may appear.
    Load(std::make_shared<TestBoard>(40, 12, -1), false);
    Engine::Application::RunFrame();
    EXPECT_EQ(panel->FloatingRow(), nullptr);
    EXPECT_TRUE(layer->Children().empty());
}

// Two different reasons to leave out the copy. In the first case 285 lies between the player's 290
// and the 280 of p13, so the copy would sit directly below the new row. In the second the move is
// long, but the caller asks for no update.
TEST_F(LeaderboardPanelTest, AMoveOfOnePlaceOrAReplayShowsTheNewPlaceWithoutTheCopy) {
    struct Case {
        int before;
        bool update;
    };
    // 290 is the player's value (place 12 of 40); 285 would have been place 13.
    for (const Case& c : {Case{285, true}, Case{10, false}}) {
        Load(std::make_shared<TestBoard>(40, 12, c.before), c.update);
        EXPECT_EQ(panel->ItemInfos().size(), 40u);
        EXPECT_EQ(Row("_local_previous_"), nullptr);
        EXPECT_FLOAT_EQ(Row("_local_")->Alpha(), 1);
        ASSERT_NE(panel->ScrollArea()->FindItem("_local_"), nullptr);
    }
}

// These are static functions, so no panel or scene is needed.
TEST(LeaderboardPanelFigures, TimeLeftScrollStartAndSpeed) {
    using System::TimeSpan;
    struct TimeCase {
        TimeSpan left;
        std::string key;
        std::vector<std::string> values;
    };
    // 26 hours and 5 minutes become 1 day and 2 hours, with the minutes dropped. Time that has
    // already run out shows as zeros, never as negative numbers.
    for (const auto& c : {TimeCase{TimeSpan::FromMinutes(26 * 60 + 5), "{0}d{1}h", {"1", "2"}},
                          TimeCase{TimeSpan::FromSeconds(59 * 60 + 30), "{0}m{1}s", {"59", "30"}},
                          TimeCase{TimeSpan::FromSeconds(-5), "{0}m{1}s", {"0", "0"}}}) {
        const auto [key, values] = LeaderboardPanel::TimeText(c.left);
        EXPECT_EQ(key, c.key);
        EXPECT_EQ(values, c.values);
    }
    // The start index is two above the smaller of the two places: 11 - 2 = 9 when moving up, and
    // 995 - 2 = 993 in the downward case below.
    EXPECT_EQ(LeaderboardPanel::ScrollIndex(40, 11, 1000), 9);
    // 29 places in one second give 1450, or 50 a place. A single place still gives 800, so a short
    // move does not slow to a crawl.
    EXPECT_FLOAT_EQ(LeaderboardPanel::ScrollSpeed(40, 11, 1), 1450);
    EXPECT_FLOAT_EQ(LeaderboardPanel::ScrollSpeed(12, 11, 1), 800);
    // Moving down to the last rows starts further up.
    EXPECT_EQ(LeaderboardPanel::ScrollIndex(995, 998, 1000), 993);
    LeaderboardItem::Info flat;
    // A collapsed row must take almost no room: even the taller row with its spacing, 130 units,
    // comes to 0.013 at this scale, under the limit of 0.02.
    flat.SetHeightScale(0.0001f);
    EXPECT_LT(LeaderboardItem::CalculateHeight({100, 120}, 10, flat).second, 0.02f);
}

}  // namespace
