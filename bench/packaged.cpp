// Reading each packaged Bible and level file of the build against simdjson on the same bytes
// (a level table against the same rows written as a JSON array of string arrays). Each run
// times both readers back to back and prints the medians, their ratio and the aim beside it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/storage/SafetyUtils.h"
#include "core/bible/BibleReader.h"
#include "core/content/DataReader.h"

#ifdef ORVANE_HAVE_SIMDJSON
#include <simdjson.h>

namespace {

constexpr double aimRatio = 1.5;

std::string ReadPackaged(const std::string& relative) {
    std::ifstream in(std::string(ORVANE_PACKAGED_DIR) + "/" + relative, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

template <typename F>
double Seconds(F&& run) {
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

void Report(benchmark::State& state, const std::vector<double>& ours, const std::vector<double>& reference,
            std::size_t bytes) {
    const double o = Median(ours), r = Median(reference);
    state.counters["ours_ms"] = o * 1e3;
    state.counters["simdjson_ms"] = r * 1e3;
    state.counters["ratio"] = r > 0 ? o / r : 0;
    state.counters["aim_ratio_max"] = aimRatio;
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}

// Our reader against a full simdjson parse that also visits every string.
void Bible(benchmark::State& state, const char* language) {
    const std::string json = ReadPackaged(std::string("Orvane/Bibles/") + language + "/Bible.json");
    if (json.empty()) return state.SkipWithError("packaged Bible missing: build the content first");
    const simdjson::padded_string padded(json);
    simdjson::dom::parser parser;
    std::vector<double> ours, reference;
    for (auto _ : state) {
        std::string loaded = json;  // the game reads the file into this string; not timed
        std::unique_ptr<Orvane::Bible::BibleCollection> bible;
        ours.push_back(Seconds([&] { bible = Orvane::Bible::BibleReader::Parse(std::move(loaded)); }));
        if (!bible) return state.SkipWithError("our reader failed");
        std::size_t total = 0;
        reference.push_back(Seconds([&] {
            simdjson::dom::element document;
            if (parser.parse(padded).get(document)) return;
            for (auto testament : document["testaments"].get_array())
                for (auto book : testament["books"].get_array())
                    for (auto chapter : book["chapters"].get_array())
                        for (auto verse : chapter["verses"].get_array()) total += verse.get_string().value().size();
        }));
        if (total == 0) return state.SkipWithError("simdjson failed");
        bible.reset();
    }
    Report(state, ours, reference, json.size());
}

// Our reader on the deciphered table against simdjson on the same rows as JSON; the
// deciphering the game does first is timed apart (decipher_ms).
void Levels(benchmark::State& state, const char* language) {
    const std::string packed = ReadPackaged(std::string("Orvane/Levels/") + language + "/Normal/Level.bytes");
    if (packed.empty()) return state.SkipWithError("packaged level file missing: build the content first");
    const std::vector<unsigned char> cipher(packed.begin(), packed.end());
    std::vector<unsigned char> plainBytes;
    auto copy = cipher;
    if (!Orvane::Storage::SafetyUtils::TryDecrypt(copy, Orvane::Storage::SafetyUtils::SecretKey(), plainBytes))
        return state.SkipWithError("cannot decipher");
    const std::string_view text(reinterpret_cast<const char*>(plainBytes.data()), plainBytes.size());
    const simdjson::padded_string rows(nlohmann::json(Orvane::Game::DataReader::ParseCSV(text)).dump());
    simdjson::dom::parser parser;
    const Orvane::Game::BibleDataReader reader;
    std::vector<double> ours, reference, decipher;
    for (auto _ : state) {
        std::string loaded(text);  // the game hands the deciphered text over; not timed
        std::unique_ptr<Orvane::Game::Collection> collection;
        ours.push_back(Seconds([&] { collection = reader.Parse(std::move(loaded), 4); }));
        if (!collection) return state.SkipWithError("our reader failed");
        std::size_t total = 0;
        reference.push_back(Seconds([&] {
            simdjson::dom::element document;
            if (parser.parse(rows).get(document)) return;
            for (auto row : document.get_array())
                for (auto field : row.get_array()) total += field.get_string().value().size();
        }));
        if (total == 0) return state.SkipWithError("simdjson failed");
        std::vector<unsigned char> in = cipher, out;
        decipher.push_back(Seconds([&] {
            Orvane::Storage::SafetyUtils::TryDecrypt(in, Orvane::Storage::SafetyUtils::SecretKey(), out);
        }));
        collection.reset();
    }
    Report(state, ours, reference, text.size());
    state.counters["decipher_ms"] = Median(decipher) * 1e3;
}

// Every language with levels, and the Bibles whose letters are mostly past ASCII.
BENCHMARK_CAPTURE(Bible, English, "English")->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK_CAPTURE(Bible, Spanish, "Spanish")->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK_CAPTURE(Bible, Korean, "Korean")->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK_CAPTURE(Bible, Portuguese, "Portuguese")->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK_CAPTURE(Bible, Russian, "Russian")->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK_CAPTURE(Bible, Vietnamese, "Vietnamese")->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK_CAPTURE(Levels, English, "English")->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK_CAPTURE(Levels, Spanish, "Spanish")->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK_CAPTURE(Levels, Korean, "Korean")->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK_CAPTURE(Levels, Portuguese, "Portuguese")->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
#endif
