/*
 * Picks a verse position from the quotes list of the current content language and announces its
 * text. The clock, a language change and the count of departures from home all lead to
 * UpdateRandomQuote, which moves currentIndex and raises the event with what GetCurrentQuote
 * finds. Only the position is kept; the text is looked up at each call, so it follows the
 * language. Sources fills its cache on first use, even from const methods.
 */
#include "strategy/theme-quotes-tips/BibleQuotesManager.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

#include "app/SystemManager.h"
#include "app/localization/LocalizationSystem.h"
#include "app/storage/StorageSystem.h"
#include "core/GameSystemManager.h"
#include "core/bible/BibleUtility.h"
#include "core/collection/LevelCollectionManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "strategy/StrategyManager.h"

namespace Orvane::Strategy::BibleQuotes {
using Bible::BibleSource;

std::vector<BibleSource::Source> BibleQuotesManager::ParseSources(std::string_view text) {
    std::vector<BibleSource::Source> result;
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // test catches.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_array()) {
        Engine::Log::Error("Bible quotes: the quotes file is not a JSON array; no verse is shown.");
        return result;
    }
    int skipped = 0;
    for (const auto& item : json) {
        BibleSource::Source source;
        bool ok = item.is_object();
        for (auto [name, field] : {std::pair{"testament", &source.testament}, std::pair{"book", &source.book},
                                   std::pair{"chapter", &source.chapter}, std::pair{"verse", &source.verse}}) {
            // Once ok is false it stays false for the remaining fields, and the short circuit
            // keeps item[name] from being read when the member is absent. The bounds make the
            // narrowing to 32 bits exact.
            ok = ok && item.contains(name) && item[name].is_number_integer() && item[name].get<long long>() >= 0 &&
                 item[name].get<long long>() <= INT32_MAX;
            if (ok) *field = item[name].get<std::int32_t>();
        }
        if (ok) result.push_back(source);
        else ++skipped;
    }
    if (skipped > 0)
        Engine::Log::Warning("Bible quotes: " + std::to_string(skipped) +
                             " entries are not {\"testament\", \"book\", \"chapter\", \"verse\"} of whole numbers; they are left out.");
    return result;
}

const std::vector<BibleSource::Source>& BibleQuotesManager::Sources() const {
    const auto language = ::Orvane::Game::LevelCollectionManager::ContentLanguageOf(Localization::CurrentLanguage());
    // An empty list is cached as well, so a language without a quotes file is looked up and logged
    // once until Initialize clears the map.
    if (const auto found = sourcesByLanguage.find(language); found != sourcesByLanguage.end()) return found->second;
    Storage::StorageSystem::TextAsset asset;
    std::vector<BibleSource::Source> sources;
    if (Storage::StorageSystem::TryLoadBibleQuotes(language, asset)) sources = ParseSources(asset.text);
    else Engine::Log::Info("Bible quotes: no quotes file for " + std::string(GameFramework::Localization::ToString(language)) + "; no verse is shown.");
    // References to std::map elements survive later insertions, so a returned list stays valid
    // when another language is added; clearing the map in Initialize ends that.
    return sourcesByLanguage.emplace(language, std::move(sources)).first->second;
}

void BibleQuotesManager::Initialize() {
    sourcesByLanguage.clear();
    currentIndex = 0;
    goHomeCount = 0;
    if (auto* strategy = SystemManager::Strategy()) {
        timeSubscription = strategy->OnTimeChanged().Subscribe([this](const TimeChangedData& data) {
            // The comparison is strict: exactly 5 minutes does not change the verse, the first
            // clock event after that does.
            if ((data.time - updateTime).TotalMinutes() > minuteLimit) UpdateRandomQuote();
        });
    }
    if (auto* localization = SystemManager::Localization())
        languageSubscription = localization->OnLanguageChanged().Subscribe([this](auto&, const auto&) { UpdateRandomQuote(); });
    UpdateRandomQuote();
}

void BibleQuotesManager::UpdateRandomQuote() {
    // Whatever caused the change, the five minutes start again from here.
    if (auto* strategy = SystemManager::Strategy()) updateTime = strategy->StrategyTime();
    // Any position but the current one; a single verse stays.
    const int count = static_cast<int>(Sources().size());
    if (count >= 2) {
        // Draws at or above the current position move up by one, which skips it: with 5 verses and
        // position 2, draws 0 and 1 stay, while 2 and 3 become 3 and 4.
        const int draw = Engine::Random::Range(0, count - 1);
        currentIndex = draw >= currentIndex ? draw + 1 : draw;
    }
    // Raised even when the position did not move, because after a language change the same
    // position can have another text. The text may be empty.
    onQuoteChanged.Raise(GetCurrentQuote());
}

void BibleQuotesManager::AddGoHomeCount() {
    // Calls 1 to 3 only count; the fourth resets the count and changes the verse.
    if (++goHomeCount < goHomeCountLimit) return;
    goHomeCount = 0;
    UpdateRandomQuote();
}

std::string BibleQuotesManager::GetCurrentQuote() const {
    const auto& sources = Sources();
    // An empty list ends here too, since position 0 is not below size 0.
    if (currentIndex < 0 || currentIndex >= static_cast<int>(sources.size())) return {};
    auto* game = SystemManager::GameSystem();
    const Bible::BibleCollection* collection = nullptr;
    if (!game || !game->Level().TryGetBibleCollection(collection) || !collection) return {};
    const auto& source = sources[static_cast<std::size_t>(currentIndex)];
    std::string verse;
    if (!Bible::BibleUtility::TryGetVerse(BibleSource(source, source), *collection, verse)) return {};
    return verse;
}

}  // namespace Orvane::Strategy::BibleQuotes
