// The weekly board's list with every entry of a full board (999): filling it (rows made for the
// view only) and one frame of scrolling, which rebinds the rows that come into view.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenTemplate.h"
#include "ui/leaderboard/LeaderboardScrollArea.h"
#include "ui/view/ViewComponents.h"

using namespace Engine;
using Orvane::UI::Leaderboard::LeaderboardItem;
using Orvane::UI::Leaderboard::LeaderboardScrollArea;

namespace {
// The whole screen is kept here as text, so no file is read. Row is a template that stays
// inactive, and its rank, name and score fields point to its children by name. Content hangs from
// the top edge. A row is 118 units high in a view of 1300, so only around ten of the 999 entries
// can show at once.
constexpr const char* ListText = R"({"root": {"name": "List", "rect": {"sizeDelta": [1000, 1300]},
  "components": [{"type": "rectMask"}, {"type": "scrollView", "content": "Content", "movementType": "Clamped"},
                 {"type": "leaderboardScrollArea", "rowTemplate": "Row"}],
  "children": [
    {"name": "Content", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1]}},
    {"name": "Row", "active": false, "rect": {"sizeDelta": [0, 118]},
     "components": [{"type": "canvasGroup"}, {"type": "leaderboardItem", "canvasGroup": ".", "rank": "Rank", "name": "Name",
                     "score": "Score", "height": 118, "localHeight": 138, "spacing": 10}],
     "children": [{"name": "Rank", "components": [{"type": "text"}]}, {"name": "Name", "components": [{"type": "text"}]},
                  {"name": "Score", "components": [{"type": "text"}]}]}]}})";

// A benchmark function can be run several times while the library looks for an iteration count, so
// each call resets the application and builds a fresh list. The view components are registered
// before the build because the text names them by type.
LeaderboardScrollArea* MakeList() {
    Time::SetVirtual(true);
    Application::Reset();
    Orvane::UI::View::RegisterViewComponents();
    GameObject* built = UI::ScreenTemplates::Build(*UI::ScreenTemplates::Parse(ListText, "List.json"));
    auto* area = built->GetComponent<LeaderboardScrollArea>();
    area->Initialize();
    return area;
}

LeaderboardScrollArea::InfoList Board() {
    LeaderboardScrollArea::InfoList infos;
    for (int i = 0; i < 999; ++i) {
        // The third argument climbs from 1 to 999 while the fourth falls from 999 to 1, so the
        // entries are already in board order.
        Orvane::Strategy::Leaderboard::ScoreInfo score("p" + std::to_string(i), "PLAYER-" + std::to_string(i), i + 1, 999 - i, nullptr);
        infos.push_back(std::make_shared<LeaderboardItem::Info>(score));
    }
    return infos;
}

void BM_FillFullBoard(benchmark::State& state) {
    LeaderboardScrollArea* area = MakeList();
    // Made once outside the loop, so creating the 999 names and shared infos is not timed.
    const auto board = Board();
    for (auto _ : state) {
        area->SetItemInfo(board);
        // Jumping to 995, close to the end, makes each pass bind rows far from the top as well as
        // fill the list.
        area->Locate(995);
        benchmark::DoNotOptimize(area->BuiltRowCount());
    }
    // A count near 999 here would mean that rows are being made for entries outside the view.
    state.counters["rows built"] = area->BuiltRowCount();
}
BENCHMARK(BM_FillFullBoard)->Unit(benchmark::kMicrosecond);

void BM_ScrollFrameFullBoard(benchmark::State& state) {
    LeaderboardScrollArea* area = MakeList();
    area->SetItemInfo(Board());
    float y = 0;
    // Entries have indexes 0 to 998, so Position(999) is where one more row would start. Taking
    // off the viewport height gives the furthest scroll offset.
    const float end = area->Position(999) - area->ViewportHeight();
    for (auto _ : state) {
        // A fast fling: 40 units a frame, a third of a row.
        y = y + 40 > end ? 0 : y + 40;
        // The content moves first, since the rows to rebind depend on the new offset. No
        // application frame runs here, so the update is called by hand.
        area->SetContentY(y);
        area->UpdateContainers();
    }
}
BENCHMARK(BM_ScrollFrameFullBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
