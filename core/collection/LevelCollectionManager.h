#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "core/bible/BibleCollection.h"
#include "core/bible/BibleSource.h"
#include "core/content/Collection.h"
#include "core/content/Question.h"
#include "records/GameMode.h"
#include "engine/Routine.h"
#include "framework/localization/Language.h"

namespace Orvane::Game {

// Loads the level collection and the Bible of a language (parsing on worker threads) when it is
// first asked for, keeps them for the whole run and answers lookups. Start-up asks for the
// current language only; the others are read by LoadLanguage on first need.
class LevelCollectionManager {
public:
    using Language = GameFramework::Localization::Language;

    static constexpr int chapterLevelCount = 4;
    // The language whose levels and Bible a language without a level file plays.
    static constexpr Language contentLanguage = Language::English;

    LevelCollectionManager() = default;
    LevelCollectionManager(const LevelCollectionManager&) = delete;
    LevelCollectionManager& operator=(const LevelCollectionManager&) = delete;
    ~LevelCollectionManager();

    // The language whose levels, Bible, daily challenges and quotes `language` plays: itself
    // when it ships a level file, else the content language.
    static Language ContentLanguageOf(Language language);

    // Starts loading every listed language; `action` runs once when every load has ended,
    // whether it found its data or not. A language that ships no level file then plays the
    // content language's levels and Bible (read too when not yet there); a damaged file is not
    // replaced.
    void StartLoadLevelCollection(const std::vector<Language>& languages, std::function<void()> action);

    // Reads the language's levels and Bible on a worker the first time it is asked for; `action`
    // runs once that read has ended, found or not: at once when it ended before, after the
    // running one when a read is under way. A failed read is logged and not tried again.
    void LoadLanguage(Language language, std::function<void()> action);
    // Whether the language's read has ended (found or not).
    bool IsLanguageRead(Language language) const { return languagesRead.contains(language); }

    // Level slots of the language's Normal collection (4 per chapter); 0 and the log line
    // "{0} levels missing." when it has none.
    int GetLevelCount(Language language) const;

    bool TryGetLevel(Language language, GameMode mode, int levelIndex, const Level*& level) const;
    // The Normal collection of the current language, or of `language`.
    bool TryGetLevelCollection(const Collection*& collection) const;
    bool TryGetLevelCollection(Language language, const Collection*& collection) const;
    // The Bible of the current language, or of `language`.
    bool TryGetBibleCollection(const Bible::BibleCollection*& collection) const;
    bool TryGetBibleCollection(Language language, const Bible::BibleCollection*& collection) const;
    // The passage a question's reference names, in the current language's Bible.
    bool TryParseBibleSource(const CommonQuestion& question, Bible::BibleSource& source) const;

    // The language's own edition, to read from home: the one it plays when it has levels; for a
    // language without levels the one it ships, read by LoadOwnBible (its questions never open
    // it: they keep the Bible their levels were built from). False without one.
    bool TryGetOwnBibleCollection(Language language, const Bible::BibleCollection*& collection) const;
    // Reads the own edition of a language without levels on a worker, once; `action` runs when
    // it is there or known missing (at once when nothing needs reading; not at all when the
    // same read is already running, whose own action answers).
    void LoadOwnBible(Language language, std::function<void()> action);

private:
    struct Waits;

    Engine::Routine LoadLevel(Language language, std::shared_ptr<Waits> waits);
    Engine::Routine LoadBible(Language language, std::shared_ptr<Waits> waits);
    using BibleRead = std::shared_ptr<std::shared_ptr<const Bible::BibleCollection>>;
    // Reads and parses the language's Bible file on a worker into `read` (empty when missing or
    // damaged, with the log line).
    static Engine::Routine ReadBible(Language language, BibleRead read);
    Engine::Routine LoadOwnBibleRoutine(Language language, std::function<void()> action);
    static Engine::Routine WaitAll(std::shared_ptr<Waits> waits, std::function<void()> action);
    void Start(Engine::Routine routine);
    void BorrowContent(const std::vector<Language>& languages);

    std::map<Language, std::map<GameMode, std::shared_ptr<const Collection>>> levelCollections;
    std::map<Language, std::shared_ptr<const Bible::BibleCollection>> bibleCollections;
    // Own editions of languages that play the content language's Bible (null: none to read).
    std::map<Language, std::shared_ptr<const Bible::BibleCollection>> ownBibles;
    std::set<Language> ownBiblesReading;
    // Languages whose read has ended, and the actions waiting on the reads under way.
    std::set<Language> languagesRead;
    std::map<Language, std::vector<std::function<void()>>> languagesReading;
    std::vector<Engine::RoutineHandle> routines;
};

}  // namespace Orvane::Game
