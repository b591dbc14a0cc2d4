// Reference texts against a small Bible; a passage that formats back must parse to itself.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "core/bible/BibleUtility.h"
#include "fuzz/FuzzSupport.h"

namespace {

// Checks that a parsed reference survives being written as text and parsed again, using one small
// Bible shared by all inputs. The collection is built on the first call and kept in a static, so
// the returned reference stays valid for the whole run.
const Orvane::Bible::BibleCollection& Sample() {
    static const auto bible = [] {
        auto collection = std::make_unique<Orvane::Bible::BibleCollection>();
        collection->AddTestament("Old");
        collection->AddBook("Genesis");
        for (int chapter = 0; chapter < 3; ++chapter) {
            collection->AddChapter();
            for (int verse = 0; verse < 12; ++verse) collection->AddVerse("g" + std::to_string(verse));
        }
        collection->AddTestament("New");
        // One name is the end of another, so a leading number has to be told apart from the rest
        // of the reference.
        for (const char* name : {"John", "1 John", ""}) {
            collection->AddBook(name);
            for (int chapter = 0; chapter < 4; ++chapter) {
                collection->AddChapter();
                for (int verse = 0; verse < 20; ++verse) collection->AddVerse("v");
            }
        }
        collection->Finish();
        return collection;
    }();
    return *bible;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SilenceLog();
    // Builds the collection before the first input, so that no input bears its cost.
    Sample();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Orvane::Bible::BibleUtility;
    const std::string text(reinterpret_cast<const char*>(data), size);
    Orvane::Bible::BibleSource source;
    if (!BibleUtility::TryParseSource(text, Sample(), source)) return 0;
    std::string verse, reference;
    // The result is ignored: the call only has to cope with whatever source the parser accepted.
    BibleUtility::TryGetVerse(source, Sample(), verse);
    // This overload goes the other way, from source to text. A source it cannot write ends the run
    // without a failure.
    if (!BibleUtility::TryParseSource(source, Sample(), reference)) return 0;
    Orvane::Bible::BibleSource again;
    FUZZ_CHECK(BibleUtility::TryParseSource(reference, Sample(), again));
    // The passages are compared, not the texts, because the input may be spelled differently from
    // the written reference.
    FUZZ_CHECK(again == source);
    return 0;
}
