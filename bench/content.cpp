// Boot-time content parsing: a full-size Bible and a 2,000-level file, against simdjson.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "app/storage/SafetyUtils.h"
#include "core/bible/BibleReader.h"
#include "core/content/DataReader.h"
#include "engine/Log.h"

#ifdef ORVANE_HAVE_SIMDJSON
#include <simdjson.h>
#endif

namespace {

// Totals that BibleJson spreads evenly over books and chapters, so the sizes of single books are
// not the real ones.
constexpr int bookCount = 66;
constexpr int chapterCount = 1189;
constexpr int verseCount = 31102;

const char* const words[] = {"and", "the", "LORD", "said", "unto", "Moses", "that", "which", "heaven", "earth",
                             "shall", "be", "light", "darkness", "people", "Israel", "king", "house", "city",
                             "caf\xC3\xA9", "na\xC3\xAFve", "servant", "spirit", "water", "day", "\xE2\x80\x9Cword\xE2\x80\x9D"};

// Words with a few non-ASCII letters and curly quotes; about one verse in eight has an escaped
// ASCII quote as well.
std::string Sentence(std::mt19937& random, int length) {
    // The length is in bytes, not letters, and is a lower bound: the last word may run past it,
    // and the full stop comes on top.
    std::string text;
    std::uniform_int_distribution<int> pick(0, static_cast<int>(std::size(words)) - 1);
    std::uniform_int_distribution<int> escape(0, 199);
    while (static_cast<int>(text.size()) < length) {
        if (!text.empty()) text += ' ';
        // One word in 200 on average is the quoted one. Its backslashes are part of the text, so
        // the result can stand between JSON quotes without further escaping.
        text += escape(random) == 0 ? "\\\"said\\\"" : words[pick(random)];
    }
    return text + '.';
}

// About 4.5 MB: 31,102 verses in 1,189 chapters of 66 books, pretty-printed like an export.
const std::string& BibleJson() {
    // Built on the first call and shared by the benchmarks after that. They fetch it before their
    // loops, so the building is not timed. The fixed seed keeps the text the same between runs of
    // one build.
    static const std::string json = [] {
        std::mt19937 random(1);
        std::uniform_int_distribution<int> verseLength(40, 200);
        std::string out = "{\n  \"testaments\": [\n";
        int verse = 0, chapter = 0;
        for (int testament = 0; testament < 2; ++testament) {
            // The comma is written before every element but the first, here and in the inner
            // loops, so no list ends in a trailing comma, which JSON forbids.
            out += std::string(testament ? ",\n" : "") + "    {\n      \"name\": \"" + (testament ? "New" : "Old") +
                   " Testament\",\n      \"books\": [\n";
            // Books 0 to 38 go into the first testament and 39 to 65 into the second.
            const int firstBook = testament ? 39 : 0, lastBook = testament ? bookCount : 39;
            for (int book = firstBook; book < lastBook; ++book) {
                out += std::string(book > firstBook ? ",\n" : "") + "        {\n          \"name\": \"Book " +
                       std::to_string(book + 1) + "\",\n          \"chapters\": [\n";
                // Taking the difference of two rounded-down running totals makes the shares add up
                // to exactly 1,189. Book 0 gets 1189 / 66 = 18 chapters; book 65 gets 1189 - 1170
                // = 19.
                const int chaptersHere = chapterCount * (book + 1) / bookCount - chapterCount * book / bookCount;
                for (int c = 0; c < chaptersHere; ++c, ++chapter) {
                    out += std::string(c ? ",\n" : "") + "            {\n              \"verses\": [\n";
                    // The same split for verses, which needs the chapter index to run on across
                    // books and testaments. Chapter 0 gets 26 verses and chapter 6 gets 183 - 156
                    // = 27. The largest product, 31102 * 1189, is about 37 million and fits an
                    // int.
                    const int versesHere = verseCount * (chapter + 1) / chapterCount - verseCount * chapter / chapterCount;
                    for (int v = 0; v < versesHere; ++v, ++verse)
                        out += std::string(v ? ",\n" : "") + "                \"" + Sentence(random, verseLength(random)) + "\"";
                    out += "\n              ]\n            }";
                }
                out += "\n          ]\n        }";
            }
            out += "\n      ]\n    }";
        }
        return out + "\n  ]\n}\n";
    }();
    return json;
}

// 2,000 levels of three questions, enciphered like a packaged level file.
const std::vector<unsigned char>& LevelFile(std::size_t* plainSize = nullptr) {
    static std::size_t size = 0;
    static const std::vector<unsigned char> bytes = [] {
        std::mt19937 random(2);
        std::string table = "level,source,question,answer,wrong1,wrong2,wrong3\n";
        // Three rows share each level number, 6,000 rows in all. The first row of level 1 has the
        // source "Book 2 1:2": 1 % 66 + 1, then question 1, then 1 % 30 + 1.
        for (int level = 1; level <= 2000; ++level)
            for (int q = 0; q < 3; ++q)
                table += std::to_string(level) + ",Book " + std::to_string(level % 66 + 1) + " " +
                         std::to_string(q + 1) + ":" + std::to_string(level % 30 + 1) + ",\"" +
                         Sentence(random, 70) + " {0}?\"," + Sentence(random, 12) + "," + Sentence(random, 12) + "," +
                         Sentence(random, 12) + "," + Sentence(random, 12) + "\n";
        // Taken before enciphering, since only the cipher bytes outlive this function.
        size = table.size();
        std::vector<unsigned char> cipher;
        Orvane::Storage::SafetyUtils::TryEncrypt({reinterpret_cast<const unsigned char*>(table.data()), table.size()},
                                                 Orvane::Storage::SafetyUtils::SecretKey(), cipher);
        return cipher;
    }();
    // Filled in on every call that asks for it, not just the one that builds the file.
    if (plainSize) *plainSize = size;
    return bytes;
}

void BibleReader(benchmark::State& state) {
    const std::string& json = BibleJson();
    for (auto _ : state) {
        // The game moves the loaded text in; the copy standing for the load is not timed.
        state.PauseTiming();
        // Parse consumes its text, so the shared string has to be copied for every iteration.
        std::string loaded = json;
        state.ResumeTiming();
        auto bible = Orvane::Bible::BibleReader::Parse(std::move(loaded));
        if (!bible) state.SkipWithError("parse failed");
        // Freeing the parsed Bible is left out of the time as well.
        state.PauseTiming();
        bible.reset();
        state.ResumeTiming();
    }
    // Total bytes over all iterations; the library turns them into a rate.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * json.size()));
    state.counters["MB"] = static_cast<double>(json.size()) / 1e6;
}
BENCHMARK(BibleReader)->Unit(benchmark::kMillisecond);

void NlohmannDom(benchmark::State& state) {
    const std::string& json = BibleJson();
    // The temporary document dies at the end of this statement, so unlike in BibleReader its
    // destruction is timed.
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(json));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * json.size()));
}
BENCHMARK(NlohmannDom)->Unit(benchmark::kMillisecond);

#ifdef ORVANE_HAVE_SIMDJSON
// simdjson's DOM parse of the same bytes (the padded copy made once, outside the timing).
void SimdjsonDom(benchmark::State& state) {
    // simdjson may read past the end of its input, so it needs this padded copy.
    const simdjson::padded_string json(BibleJson());
    // Reused across iterations, so its buffers are not allocated anew for every parse. The
    // document lives in the parser and is valid only until the next parse.
    simdjson::dom::parser parser;
    for (auto _ : state) {
        auto document = parser.parse(json);
        if (document.error()) state.SkipWithError("simdjson failed");
        benchmark::DoNotOptimize(document);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * json.size()));
}
BENCHMARK(SimdjsonDom)->Unit(benchmark::kMillisecond);

// simdjson on demand, visiting every verse text: the least work a reader can do.
void SimdjsonOnDemandVerses(benchmark::State& state) {
    const simdjson::padded_string json(BibleJson());
    simdjson::ondemand::parser parser;
    for (auto _ : state) {
        // Summing the lengths forces every verse string to be read. On demand, simdjson decodes a
        // value only when it is asked for, moving forward through the text.
        std::size_t total = 0;
        auto document = parser.iterate(json);
        for (auto testament : document["testaments"].get_array())
            for (auto book : testament["books"].get_array())
                for (auto chapter : book["chapters"].get_array())
                    for (auto verse : chapter["verses"].get_array()) total += std::string_view(verse.get_string()).size();
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * json.size()));
}
BENCHMARK(SimdjsonOnDemandVerses)->Unit(benchmark::kMillisecond);
#endif

void LevelFileRead(benchmark::State& state) {
    std::size_t plainSize = 0;
    const auto& bytes = LevelFile(&plainSize);
    for (auto _ : state) {
        auto collection = Orvane::Game::BibleDataReader().Parse(bytes, 4);
        // The count must match the number of levels LevelFile writes; changing one means changing
        // the other.
        if (!collection || collection->LevelCount() != 2000) state.SkipWithError("parse failed");
        // Collections live for the whole run; freeing them is not part of the boot.
        state.PauseTiming();
        collection.reset();
        state.ResumeTiming();
    }
    // The rate counts enciphered bytes, as in LevelFileDecipherOnly, so the two can be compared
    // directly.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    state.counters["MB"] = static_cast<double>(bytes.size()) / 1e6;
}
BENCHMARK(LevelFileRead)->Unit(benchmark::kMillisecond);

// The deciphering share of LevelFileRead; the gap between the two is roughly the cost of reading
// the table.
void LevelFileDecipherOnly(benchmark::State& state) {
    const auto& bytes = LevelFile();
    for (auto _ : state) {
        // The copy and the output buffer are made inside the timing, so their allocation is part
        // of the result.
        std::vector<unsigned char> content = bytes, plain;
        Orvane::Storage::SafetyUtils::TryDecrypt(content, Orvane::Storage::SafetyUtils::SecretKey(), plain);
        benchmark::DoNotOptimize(plain);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(LevelFileDecipherOnly)->Unit(benchmark::kMillisecond);

}  // namespace
