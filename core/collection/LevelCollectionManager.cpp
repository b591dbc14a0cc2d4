/*
 * Loads level collections and Bibles in routines and answers lookups from the maps they fill. Each
 * call to StartLoadLevelCollection shares one Waits record among its routines: LoadLevel and
 * LoadBible set a flag as they end, and WaitAll runs the closing step once all flags are set. That
 * step lends the content language's data to languages without levels, marks the languages as read,
 * and then runs the actions. languagesReading lets LoadLanguage join a read under way instead of
 * starting another. Own editions of borrowing languages are kept apart in ownBibles, since
 * bibleCollections holds the borrowed Bible for them.
 */
#include "core/collection/LevelCollectionManager.h"

#include <algorithm>
#include <string>

#include "app/SystemManager.h"
#include "app/localization/LocalizationSystem.h"
#include "app/storage/StorageSystem.h"
#include "core/bible/BibleReader.h"
#include "core/bible/BibleUtility.h"
#include "core/content/DataReader.h"
#include "engine/Log.h"
#include "framework/behaviour/ApplicationController.h"
#include "framework/task/TaskAsyncOperation.h"

namespace Orvane::Game {
namespace {

using GameFramework::Localization::Language;

std::string NameOf(Language language) { return std::string(GameFramework::Localization::ToString(language)); }

// Without a localization system or a chosen language this is false and language is English; the
// lookups below then give up rather than answer for English.
bool TryGetCurrentLanguage(Language& language) {
    auto* localization = SystemManager::Localization();
    const auto current = localization ? localization->CurrentLanguage() : std::nullopt;
    language = current.value_or(Language::English);
    return current.has_value();
}

}  // namespace

// The progress of one load call, kept alive by the routines that share it. A language maps to
// false until its part has ended, and must reach true on every path or the call's action never
// runs. The keys of levelWaits also serve to spot languages listed twice.
struct LevelCollectionManager::Waits {
    std::map<Language, bool> levelWaits;
    std::map<Language, bool> bibleWaits;
    // Languages that ship no level file at all (a damaged file is not in here).
    std::vector<Language> withoutLevels;

    bool AllEnded() const {
        for (const auto& [language, ended] : levelWaits)
            if (!ended) return false;
        for (const auto& [language, ended] : bibleWaits)
            if (!ended) return false;
        return true;
    }
};

// The routines run on the application controller and use this manager's members when they resume,
// so they have to be stopped before the members go.
LevelCollectionManager::~LevelCollectionManager() {
    for (Engine::RoutineHandle handle : routines) Engine::Routines::Stop(handle);
}

// Asks whether a level file exists, not whether it can be read. A language with a damaged file
// therefore still counts as its own and borrows nothing.
Language LevelCollectionManager::ContentLanguageOf(Language language) {
    return Storage::StorageSystem::HasLevel(language, GameMode::Normal) ? language : contentLanguage;
}

void LevelCollectionManager::StartLoadLevelCollection(const std::vector<Language>& languages,
                                                      std::function<void()> action) {
    auto waits = std::make_shared<Waits>();
    std::vector<Language> unique;
    for (Language language : languages) {
        if (waits->levelWaits.contains(language)) {
            Engine::Log::Error("Language " + NameOf(language) + " is listed twice; it is loaded once");
            continue;
        }
        // Both flags are entered for every language before any routine starts, so that WaitAll
        // cannot see a half-filled record and finish early.
        waits->levelWaits[language] = false;
        waits->bibleWaits[language] = false;
        unique.push_back(language);
    }
    // A language without levels plays the content language's: read that too.
    if (!waits->levelWaits.contains(contentLanguage) && !levelCollections.contains(contentLanguage) &&
        std::any_of(unique.begin(), unique.end(), [](Language language) { return ContentLanguageOf(language) != language; })) {
        // Loading one language without levels thus becomes a load of two, and the closing step
        // waits for the content language as well, which it needs for lending.
        waits->levelWaits[contentLanguage] = false;
        waits->bibleWaits[contentLanguage] = false;
        unique.push_back(contentLanguage);
    }
    // Entered before the first routine starts, so that LoadLanguage finds the read from then on.
    // try_emplace keeps the actions already waiting if another load of the same language is
    // running.
    for (Language language : unique) languagesReading.try_emplace(language);
    for (Language language : unique) {
        // A language without levels plays the content language's Bible (its questions name
        // passages in that Bible's numbering), so its own Bible is not read.
        if (ContentLanguageOf(language) == language) {
            Start(LoadLevel(language, waits));
            Start(LoadBible(language, waits));
        } else {
            // A language that borrowed earlier already has its entry and needs no second loan.
            if (!levelCollections.contains(language)) waits->withoutLevels.push_back(language);
            // No routine runs for this language, so its flags are set here; otherwise WaitAll
            // would wait forever.
            waits->levelWaits[language] = true;
            waits->bibleWaits[language] = true;
        }
    }
    Start(WaitAll(waits, [this, waits, unique, action = std::move(action)] {
        // Lending comes before any action, so that an action that looks up a borrowing language
        // finds its levels and Bible.
        BorrowContent(waits->withoutLevels);
        std::vector<std::function<void()>> waiting;
        for (Language language : unique) {
            languagesRead.insert(language);
            if (auto it = languagesReading.find(language); it != languagesReading.end()) {
                // The actions are moved out and the entry is erased before any of them runs,
                // because an action may call LoadLanguage and change languagesReading.
                for (auto& each : it->second) waiting.push_back(std::move(each));
                languagesReading.erase(it);
            }
        }
        if (action) action();
        for (auto& each : waiting)
            if (each) each();
    }));
}

// Ends in one of three ways: the action runs at once, joins the list of a running read, or goes
// along with a new load. A borrowing language counts as ready when the content language has been
// read too.
void LevelCollectionManager::LoadLanguage(Language language, std::function<void()> action) {
    const bool borrows = ContentLanguageOf(language) != language;
    const auto read = [this](Language each) { return languagesRead.contains(each); };
    if (read(language) && (!borrows || read(contentLanguage))) {
        if (action) action();
        return;
    }
    // A read under way answers every ask that came while it ran.
    auto reading = languagesReading.find(language);
    // The language itself has been read but the content language it borrows from has not, so the
    // action waits for that read if one is running.
    if (reading == languagesReading.end() && read(language)) reading = languagesReading.find(contentLanguage);
    if (reading != languagesReading.end()) {
        reading->second.push_back(std::move(action));
        return;
    }
    StartLoadLevelCollection({language}, std::move(action));
}

void LevelCollectionManager::BorrowContent(const std::vector<Language>& languages) {
    // Both are required, so a language never gets levels without the Bible they refer to. These
    // iterators stay valid while the loop inserts, as std::map does not move its elements.
    const auto levels = levelCollections.find(contentLanguage);
    const auto bible = bibleCollections.find(contentLanguage);
    if (levels == levelCollections.end() || bible == bibleCollections.end()) return;
    for (Language language : languages) {
        // Two loads running side by side both find the language without levels; one says so.
        if (language == contentLanguage || levelCollections.contains(language)) continue;
        // The questions name their passages in the content language's Bible, so both go together.
        levelCollections[language] = levels->second;
        // Copies the shared pointer, so both languages use the same Bible in memory.
        bibleCollections[language] = bible->second;
        Engine::Log::Warning(NameOf(language) + " has no levels of its own; it plays the " + NameOf(contentLanguage) + " levels.");
    }
}

void LevelCollectionManager::Start(Engine::Routine routine) {
    // Routines run on the application controller so that they outlive every view.
    auto* application = GameFramework::ApplicationController::Instance();
    if (!application) Engine::Log::Warning("No application controller: level collections load without an owner");
    // Drops the handles of finished routines, so that the list does not grow with every load and
    // the destructor stops just what is still running.
    std::erase_if(routines, [](Engine::RoutineHandle handle) { return !Engine::Routines::IsRunning(handle); });
    if (Engine::RoutineHandle handle = Engine::Routines::Start(application, std::move(routine))) routines.push_back(handle);
}

// Does nothing but set its flag when the language already has levels. The parameters are taken by
// value because a coroutine may resume long after the caller's variables are gone.
Engine::Routine LevelCollectionManager::LoadLevel(Language language, std::shared_ptr<Waits> waits) {
    if (!levelCollections.contains(language)) {
        auto request = Storage::StorageSystem::LoadLevel(language, GameMode::Normal);
        Engine::WaitUntil loaded([request] { return request->IsDone(); });
        co_await loaded;
        if (auto asset = request->TakeAsset()) {
            // The worker deciphers the loaded bytes, which go once the collection is built.
            GameFramework::TaskAsyncOperation<std::shared_ptr<const Collection>> parse(
                [text = std::make_shared<std::string>(std::move(asset->text))]() -> std::shared_ptr<const Collection> {
                    std::vector<unsigned char> bytes(text->begin(), text->end());
                    // Swapping with an empty string gives the memory back, which clear need not
                    // do, so the text and its copy are not both held during parsing.
                    std::string().swap(*text);
                    return BibleDataReader().Parse(std::move(bytes), chapterLevelCount);
                });
            parse.Run();
            co_await parse;
            // A file that cannot be parsed adds no entry, nor does it put the language in
            // withoutLevels, so it is not replaced by borrowed levels. try_emplace keeps a
            // collection that a parallel load stored first.
            if (parse.Result() && *parse.Result()) levelCollections[language].try_emplace(GameMode::Normal, *parse.Result());
        } else {
            Engine::Log::Error("Level file of " + NameOf(language) + " missing.");
            // The file was expected but did not load, so the language is treated like one without
            // levels and may borrow in the closing step.
            waits->withoutLevels.push_back(language);
        }
    }
    // Outside the branches, so that found, damaged, missing and already loaded all count as ended.
    waits->levelWaits[language] = true;
}

Engine::Routine LevelCollectionManager::LoadBible(Language language, std::shared_ptr<Waits> waits) {
    if (!bibleCollections.contains(language)) {
        auto read = std::make_shared<std::shared_ptr<const Bible::BibleCollection>>();
        co_await ReadBible(language, read);
        // An empty result is not stored, so an entry in bibleCollections always points to a Bible.
        if (*read) bibleCollections.try_emplace(language, *read);
    }
    waits->bibleWaits[language] = true;
}

// Touches no member of the manager: the result goes into the shared box, and the caller chooses
// the map. LoadBible and LoadOwnBibleRoutine can so share the reading and yet keep their Bibles
// apart.
Engine::Routine LevelCollectionManager::ReadBible(Language language, BibleRead read) {
    auto request = Storage::StorageSystem::LoadBible(language);
    Engine::WaitUntil loaded([request] { return request->IsDone(); });
    co_await loaded;
    if (auto asset = request->TakeAsset()) {
        // The collection adopts the loaded text as the home of its verses.
        GameFramework::TaskAsyncOperation<std::shared_ptr<const Bible::BibleCollection>> parse(
            [text = std::make_shared<std::string>(std::move(asset->text))]() -> std::shared_ptr<const Bible::BibleCollection> {
                return Bible::BibleReader::Parse(std::move(*text));
            });
        parse.Run();
        co_await parse;
        if (parse.Result() && *parse.Result()) *read = *parse.Result();
    } else {
        Engine::Log::Error("Bible of " + NameOf(language) + " missing.");
    }
}

// For a borrowing language bibleCollections would give the content language's Bible, so ownBibles
// is asked instead. A null entry there means the edition is known to be missing and gives false.
bool LevelCollectionManager::TryGetOwnBibleCollection(Language language, const Bible::BibleCollection*& collection) const {
    collection = nullptr;
    if (ContentLanguageOf(language) == language) return TryGetBibleCollection(language, collection);
    const auto it = ownBibles.find(language);
    if (it == ownBibles.end() || !it->second) return false;
    collection = it->second.get();
    return true;
}

void LevelCollectionManager::LoadOwnBible(Language language, std::function<void()> action) {
    const bool needed = ContentLanguageOf(language) != language && !ownBibles.contains(language);
    if (!needed || !Storage::StorageSystem::HasBible(language)) {
        // The null entry records that there is nothing to read, so the next call finds the
        // language settled and runs its action at once.
        if (needed) ownBibles.emplace(language, nullptr);
        if (action) action();
        return;
    }
    // A second ask while the first read runs (a double tap) leaves the answer to the first.
    if (!ownBiblesReading.insert(language).second) return;
    Start(LoadOwnBibleRoutine(language, std::move(action)));
}

Engine::Routine LevelCollectionManager::LoadOwnBibleRoutine(Language language, std::function<void()> action) {
    auto read = std::make_shared<std::shared_ptr<const Bible::BibleCollection>>();
    co_await ReadBible(language, read);
    // Stored even when null, so a failed read is not repeated. The action comes last, when
    // TryGetOwnBibleCollection can already give the answer.
    ownBibles.try_emplace(language, *read);
    ownBiblesReading.erase(language);
    if (action) action();
}

Engine::Routine LevelCollectionManager::WaitAll(std::shared_ptr<Waits> waits, std::function<void()> action) {
    Engine::WaitUntil ended([waits] { return waits->AllEnded(); });
    co_await ended;
    if (action) action();
}

// Counts slots, not levels: three chapters give 12 even if the last one holds two levels.
// TryGetLevel accepts the same range of indices.
int LevelCollectionManager::GetLevelCount(Language language) const {
    const Collection* collection = nullptr;
    if (!TryGetLevelCollection(language, collection)) {
        const std::string name = NameOf(language);
        Engine::Log::Error(name + " levels missing.");
        return 0;
    }
    return chapterLevelCount * static_cast<int>(collection->Chapters().size());
}

// Splits the index into chapter and position: level 9 is chapter 2, position 1. The loads store
// collections under GameMode::Normal alone, so another mode gives false. The pointer refers into
// the stored collection, which stays owned by the manager.
bool LevelCollectionManager::TryGetLevel(Language language, GameMode mode, int levelIndex, const Level*& level) const {
    level = nullptr;
    const auto byLanguage = levelCollections.find(language);
    if (byLanguage == levelCollections.end()) return false;
    const auto byMode = byLanguage->second.find(mode);
    if (byMode == byLanguage->second.end()) return false;
    const auto& chapters = byMode->second->Chapters();
    if (levelIndex < 0 || levelIndex >= chapterLevelCount * static_cast<int>(chapters.size())) return false;
    const auto& levels = chapters[static_cast<std::size_t>(levelIndex / chapterLevelCount)].Levels();
    const auto position = static_cast<std::size_t>(levelIndex % chapterLevelCount);
    // The last chapter may be short: with three chapters and two levels in the last, index 11
    // passes the range check but has no level at position 3.
    if (position >= levels.size()) return false;
    level = &levels[position];
    return true;
}

bool LevelCollectionManager::TryGetLevelCollection(const Collection*& collection) const {
    Language language;
    if (!TryGetCurrentLanguage(language)) {
        collection = nullptr;
        return false;
    }
    return TryGetLevelCollection(language, collection);
}

bool LevelCollectionManager::TryGetLevelCollection(Language language, const Collection*& collection) const {
    collection = nullptr;
    const auto byLanguage = levelCollections.find(language);
    if (byLanguage == levelCollections.end()) return false;
    const auto byMode = byLanguage->second.find(GameMode::Normal);
    if (byMode == byLanguage->second.end()) return false;
    collection = byMode->second.get();
    return true;
}

bool LevelCollectionManager::TryGetBibleCollection(const Bible::BibleCollection*& collection) const {
    Language language;
    if (!TryGetCurrentLanguage(language)) {
        collection = nullptr;
        return false;
    }
    return TryGetBibleCollection(language, collection);
}

// For a language that borrowed, this is the content language's Bible, the one its questions refer
// to.
bool LevelCollectionManager::TryGetBibleCollection(Language language, const Bible::BibleCollection*& collection) const {
    collection = nullptr;
    const auto it = bibleCollections.find(language);
    if (it == bibleCollections.end()) return false;
    collection = it->second.get();
    return true;
}

// The question's Image text is read as the reference. source is emptied when there is no Bible,
// and TryParseSource does the same when the text does not parse or names no existing verse.
bool LevelCollectionManager::TryParseBibleSource(const CommonQuestion& question, Bible::BibleSource& source) const {
    const Bible::BibleCollection* bible = nullptr;
    if (!TryGetBibleCollection(bible)) {
        source = Bible::BibleSource();
        return false;
    }
    return Bible::BibleUtility::TryParseSource(question.Image(), *bible, source);
}

}  // namespace Orvane::Game
