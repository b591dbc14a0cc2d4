// Opening the longest chapter in the reader (Psalm 119, 176 verses): the pages of the whole
// Bible, the chapter's verses, a height for every verse and the exact wrapped height of the
// verses on the first screen, as the page does before drawing. Aim: 1 ms, within one frame's
// logic budget. For comparison, measuring every verse exactly.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "core/bible/BibleReader.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/bible/BibleContentData.h"
#include "ui/bible/ScrollPanelViewItem.h"

namespace {
using Orvane::UI::BibleContent::BibleContentData;
using Orvane::UI::BibleContent::VerseItem;

constexpr float rowWidth = 932;
constexpr float viewHeight = 1380;

std::unique_ptr<Orvane::Bible::BibleCollection> English() {
    std::ifstream in(std::string(ORVANE_PACKAGED_DIR) + "/Orvane/Bibles/English/Bible.json", std::ios::binary);
    return Orvane::Bible::BibleReader::Parse({std::istreambuf_iterator<char>(in), {}});
}

// A verse row as the reader's template has it: the text 52 units below the row's top, 72 units
// narrower than the row, at size 46.
struct Row {
    Engine::GameObject* root = Engine::GameObject::Create("VerseItem");
    VerseItem* item = root->AddComponent<VerseItem>();
    Row() {
        Engine::GameObject* content = Engine::GameObject::Create("TextContent", root);
        auto* rect = content->AddComponent<Engine::UI::RectTransform>();
        rect->SetAnchors({0, 1}, {1, 1});
        rect->SetPivot({0.5f, 1});
        rect->SetAnchoredPosition({0, -52});
        rect->SetSizeDelta({-72, 60});
        auto* text = content->AddComponent<Engine::UI::Text>();
        text->SetFontSize(46);
        text->SetWrap(true);
        text->SetLineSpacing(1.1f);
    }
    ~Row() { Engine::DestroyImmediate(root); }
};

const Orvane::Bible::BibleSource::Source psalm119{0, 18, 118, 0};

void OpenLongestChapter(benchmark::State& state) {
    auto bible = English();
    if (!bible) return state.SkipWithError("packaged English Bible missing: build the content first");
    Row row;
    int exact = 0;
    for (auto _ : state) {
        BibleContentData data;
        data.GenerateDatas(bible.get(), std::nullopt);
        auto* page = data.GetPage(data.GetViewIndex(psalm119));
        float advance = 0, lineHeight = 0;
        row.item->MeasureStyle(page->verseItemDatas.front(), advance, lineHeight);
        float y = 0;
        exact = 0;
        for (const auto& verse : page->verseItemDatas) {
            const bool seen = y < viewHeight;
            const float height = seen ? row.item->Height(verse, rowWidth) : row.item->EstimateHeight(verse, rowWidth, advance, lineHeight);
            exact += seen;
            y += height;
        }
        benchmark::DoNotOptimize(y);
    }
    state.counters["exact_rows"] = exact;
    state.counters["aim_ms"] = 1.0;
}
BENCHMARK(OpenLongestChapter)->Unit(benchmark::kMillisecond);

void MeasureEveryVerse(benchmark::State& state) {
    auto bible = English();
    if (!bible) return state.SkipWithError("packaged English Bible missing: build the content first");
    Row row;
    BibleContentData data;
    data.GenerateDatas(bible.get(), std::nullopt);
    auto* page = data.GetPage(data.GetViewIndex(psalm119));
    for (auto _ : state) {
        float y = 0;
        for (const auto& verse : page->verseItemDatas) y += row.item->Height(verse, rowWidth);
        benchmark::DoNotOptimize(y);
    }
    state.counters["verses"] = static_cast<double>(page->verseItemDatas.size());
}
BENCHMARK(MeasureEveryVerse)->Unit(benchmark::kMillisecond);

}  // namespace
