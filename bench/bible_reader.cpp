// Opening the longest chapter in the reader: the pages of the whole Bible, the verses of
// Psalm 119 (176 verses) and the wrapped height of every verse, as the page lays them out.
// Aim: 1 ms, within one frame's logic budget.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "core/bible/BibleReader.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TextLayout.h"
#include "ui/bible/BibleContentData.h"
#include "ui/bible/ScrollPanelViewItem.h"

namespace {
using Orvane::UI::BibleContent::BibleContentData;

std::unique_ptr<Orvane::Bible::BibleCollection> English() {
    std::ifstream in(std::string(ORVANE_PACKAGED_DIR) + "/Orvane/Bibles/English/Bible.json", std::ios::binary);
    return Orvane::Bible::BibleReader::Parse({std::istreambuf_iterator<char>(in), {}});
}

void LongestChapter(benchmark::State& state) {
    auto bible = English();
    if (!bible) return state.SkipWithError("packaged English Bible missing: build the content first");
    Engine::Render::FontLibrary fonts;
    Engine::Render::TextSettings settings;
    settings.fontSize = 46;
    settings.wrap = true;
    settings.lineSpacing = 1.1f;
    const Orvane::Bible::BibleSource::Source psalm119{0, 18, 118, 0};
    std::size_t verses = 0;
    for (auto _ : state) {
        BibleContentData data;
        data.GenerateDatas(bible.get(), std::nullopt);
        auto* page = data.GetPage(data.GetViewIndex(psalm119));
        float height = 0;
        for (const auto& verse : page->verseItemDatas)
            height += Engine::Render::TextLayout::PreferredSize(fonts, Orvane::UI::BibleContent::VerseItem::ContentText(verse), settings, 860).y;
        verses = page->verseItemDatas.size();
        benchmark::DoNotOptimize(height);
    }
    state.counters["verses"] = static_cast<double>(verses);
    state.counters["aim_ms"] = 1.0;
}
BENCHMARK(LongestChapter)->Unit(benchmark::kMillisecond);

// A page already measured: placing the rows seen after a scroll step is all that remains.
void OpenPages(benchmark::State& state) {
    auto bible = English();
    if (!bible) return state.SkipWithError("packaged English Bible missing: build the content first");
    for (auto _ : state) {
        BibleContentData data;
        data.GenerateDatas(bible.get(), std::nullopt);
        benchmark::DoNotOptimize(data.PageCount());
    }
    state.counters["aim_ms"] = 1.0;
}
BENCHMARK(OpenPages)->Unit(benchmark::kMillisecond);

}  // namespace
