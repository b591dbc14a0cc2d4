#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/bible/BibleSource.h"
#include "engine/Event.h"
#include "framework/localization/LocalizationSystem.h"
#include "framework/tools/DateTime.h"
#include "strategy/TimeChangedData.h"

namespace Orvane::Strategy::BibleQuotes {

// The Bible verse on the home screen. It changes at start, at a language change, on a clock
// event more than five minutes after the last change and at every fourth departure from the
// home screen; a change never picks the current verse again.
class BibleQuotesManager {
public:
    using QuoteChangedEvent = Engine::Event<const std::string&>;

    static constexpr int goHomeCountLimit = 4;
    static constexpr int minuteLimit = 5;

    // Follows the clock and the language, and picks the first verse.
    void Initialize();

    // The current verse in the current language; empty without verses or without that
    // language's Bible.
    std::string GetCurrentQuote() const;
    // The home screen was left.
    void AddGoHomeCount();
    QuoteChangedEvent& OnQuoteChanged() { return onQuoteChanged; }

    // The verses of a quotes file, a JSON array of {"testament", "book", "chapter", "verse"};
    // entries of another shape are left out with a log line.
    static std::vector<Bible::BibleSource::Source> ParseSources(std::string_view text);
    // The quotes of the Bible the current language plays, numbered as that edition numbers
    // them; each language's file is read once, when first asked for.
    const std::vector<Bible::BibleSource::Source>& Sources() const;
    int CurrentIndex() const { return currentIndex; }

private:
    void UpdateRandomQuote();

    QuoteChangedEvent onQuoteChanged;
    mutable std::map<GameFramework::Localization::Language, std::vector<Bible::BibleSource::Source>> sourcesByLanguage;
    int currentIndex = 0;
    System::DateTime updateTime;
    int goHomeCount = 0;
    TimeChangedEvent::Subscription timeSubscription;
    GameFramework::Localization::LocalizationSystem::LanguageChangedEvent::Subscription languageSubscription;
};

}  // namespace Orvane::Strategy::BibleQuotes
