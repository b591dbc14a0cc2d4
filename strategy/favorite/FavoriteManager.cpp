/*
 * Keeps the player's saved questions per language and book type, and runs a replay round over
 * those already passed. Adding a question stores its index, the pick and the displayed option
 * order, not its text; reading it back rebuilds it from the level collection, which is indexed per
 * language on first need and cached. Plain queries use a lookup that creates nothing and may
 * return null, while changes use one that creates the book. For a challenge the caller draws a
 * question, records it as current and completes it, which keeps it out of later draws until the
 * round is used up.
 */
#include "strategy/favorite/FavoriteManager.h"

#include <algorithm>
#include <random>
#include <string>
#include <utility>

#include "app/SystemManager.h"
#include "app/localization/LocalizationSystem.h"
#include "app/storage/StorageSystem.h"
#include "app/view/Screens.h"
#include "core/GameSystemManager.h"
#include "core/collection/LevelCollectionManager.h"
#include "core/content/Collection.h"
#include "core/player/PlayerManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "framework/utility/MathUtility.h"
#include "strategy/StrategyManager.h"
#include "strategy/ads/AdsController.h"

namespace Orvane::Strategy::Favorite {
using ::Orvane::Game::CommonQuestion;

namespace {

Storage::StorageDatas::UserDatas::FavoriteData& Record() { return SystemManager::Storage()->UserData().Favorite(); }

// Packs both indices into one key with three slots per level: level 4, question 2 gives 14, and
// GetQuestion undoes it with 14 / 3 = 4 and 14 % 3 = 2. This holds only for question indices 0 to
// 2, since a 3 would collide with the next level's first question.
int IndexOf(int levelIndex, int questionIndex) { return levelIndex * 3 + questionIndex; }

void ShowToast(const char* key) {
    if (auto* screens = SystemManager::Screens()) screens->ShowToast(key);
}

}  // namespace

void FavoriteManager::Initialize() {
    wrongFullEnableShow = true;
    // Dropping the cached questions makes GetQuestionDic build them again from the collections.
    questionDics.clear();
}

void FavoriteManager::SetDirty() { Record().SetIsDirty(true); }

int FavoriteManager::GetInitCapacity(FavoriteType type) {
    return type == FavoriteType::Favorite ? favoriteInitCapacity : wrongInitCapacity;
}

int FavoriteManager::GetCapacityIncrement(FavoriteType type) {
    switch (type) {
        case FavoriteType::Favorite: return favoriteCapacityIncrement;
        case FavoriteType::Wrong: return wrongCapacityIncrement;
    }
    // A type outside the two cases grows by nothing, and AddCapacity then raises no event.
    return 0;
}

// Null means that the language or the book has never been created; callers treat it as an empty
// book at its initial capacity.
const FavoriteData* FavoriteManager::FindFavoriteData(Language language, FavoriteType type) {
    const auto& languages = std::as_const(Record()).LanguageDatasView();
    auto books = languages.find(language);
    if (books == languages.end()) return nullptr;
    auto book = books->second.favoriteDatas.find(type);
    return book == books->second.favoriteDatas.end() ? nullptr : &book->second;
}

FavoriteData& FavoriteManager::GetFavoriteData(FavoriteType type) { return GetFavoriteData(Localization::CurrentLanguage(), type); }

FavoriteData& FavoriteManager::GetFavoriteData(Language language, FavoriteType type) {
    auto& books = Record().LanguageDatas()[language].favoriteDatas;
    auto found = books.find(type);
    // The initial capacity applies only at creation; a stored book keeps the capacity it has grown
    // to.
    if (found == books.end()) found = books.emplace(type, FavoriteData(GetInitCapacity(type))).first;
    return found->second;
}

// The result points into questionDics and stays valid until Initialize clears the map, because
// adding another language does not move existing entries.
const FavoriteManager::QuestionDic* FavoriteManager::GetQuestionDic(Language language) {
    if (auto found = questionDics.find(language); found != questionDics.end()) return &found->second;
    auto* game = SystemManager::GameSystem();
    const ::Orvane::Game::Collection* collection = nullptr;
    // A missing collection is not cached, so a later call tries again once it has loaded.
    if (!game || !game->Level().TryGetLevelCollection(language, collection) || !collection) return nullptr;
    QuestionDic dic;
    // Counts levels across chapters, so keys run on from one chapter to the next: after a first
    // chapter of 10 levels, the second starts at key 30.
    int levelIndex = 0;
    for (const auto& chapter : collection->Chapters()) {
        for (const auto& level : chapter.Levels()) {
            const auto& questions = level.Questions();
            // Only three questions fit a level's slots. A question of another kind is left out but
            // its slot stays reserved, so later keys do not shift.
            for (std::size_t q = 0; q < questions.size() && q < 3; ++q)
                if (auto common = std::dynamic_pointer_cast<CommonQuestion>(questions[q]))
                    dic.emplace(IndexOf(levelIndex, static_cast<int>(q)), std::move(common));
            ++levelIndex;
        }
    }
    return &questionDics.emplace(language, std::move(dic)).first->second;
}

bool FavoriteManager::TryAddQuestion(Language language, FavoriteType type, int levelIndex, int questionIndex,
                                     const CommonQuestion& question, int select) {
    QuestionData data;
    data.index = IndexOf(levelIndex, questionIndex);
    data.select = select;
    if (auto* strategy = SystemManager::Strategy()) data.time = strategy->StrategyTime();
    // Stays null when the collection or the index is missing. Every position below then becomes
    // -1, and GetQuestion falls back to the collection's own order.
    std::shared_ptr<CommonQuestion> stored;
    if (const auto* dic = GetQuestionDic(language))
        if (auto found = dic->find(data.index); found != dic->end()) stored = found->second;
    // Each displayed option by the place of the first stored option with the same items.
    for (const auto& option : question.Options()) {
        int position = -1;
        if (stored && option) {
            const auto& options = stored->Options();
            for (std::size_t i = 0; i < options.size() && position < 0; ++i) {
                if (!options[i]) continue;
                const std::vector<std::string> items = options[i]->Items();
                const std::vector<std::string> shown = option->Items();
                // Options match when they have the same number of items and each shown item occurs
                // in the stored one, in whatever order. Stored options A, B, C shown as C, A, B
                // give positions 2, 0, 1.
                if (items.size() != shown.size()) continue;
                const bool same = std::all_of(shown.begin(), shown.end(), [&](const std::string& item) {
                    return std::find(items.begin(), items.end(), item) != items.end();
                });
                if (same) position = static_cast<int>(i);
            }
        }
        data.options.push_back(position);
    }
    auto& book = GetFavoriteData(language, type);
    // The old entry goes before the capacity check so that saving a question again replaces it
    // even in a full book: 50 of 50 drops to 49, passes the check and returns to 50.
    if (book.questions.erase(data.index) > 0) SetDirty();
    if (static_cast<int>(book.questions.size()) >= book.capacity) return false;
    book.questions[data.index] = std::move(data);
    SetDirty();
    return true;
}

bool FavoriteManager::AddFavoviteQuestion(int levelIndex, int questionIndex, const CommonQuestion& question) {
    const bool added = TryAddQuestion(Localization::CurrentLanguage(), FavoriteType::Favorite, levelIndex, questionIndex, question, -1);
    ShowToast(added ? "Collection success" : "The capacity in the Favorites is full, please increase capacity");
    return added;
}

bool FavoriteManager::AddWrongQuestion(int levelIndex, int questionIndex, const CommonQuestion& question, int select) {
    auto* strategy = SystemManager::Strategy();
    if (!strategy || !strategy->Contrast().Collect().IsEnable()) return false;
    if (TryAddQuestion(Localization::CurrentLanguage(), FavoriteType::Wrong, levelIndex, questionIndex, question, select)) return true;
    // The flag is shared by all languages, so a full book in one also silences the toast for the
    // others.
    if (wrongFullEnableShow) {
        ShowToast("The capacity of the Mistakes is full, please increase capacity");
        wrongFullEnableShow = false;
    }
    return false;
}

void FavoriteManager::RemoveQuestion(FavoriteType type, int levelIndex, int questionIndex) {
    // A current index may be left pointing at the removed question; GetChallengeQuestion clears it
    // on the next draw.
    if (GetFavoriteData(type).questions.erase(IndexOf(levelIndex, questionIndex)) > 0) SetDirty();
    if (type == FavoriteType::Wrong) wrongFullEnableShow = true;
}

bool FavoriteManager::IsFavorited(FavoriteType type, int levelIndex, int questionIndex) {
    const auto* book = FindFavoriteData(Localization::CurrentLanguage(), type);
    return book && book->questions.count(IndexOf(levelIndex, questionIndex)) > 0;
}

int FavoriteManager::GetCapacity(FavoriteType type) {
    const auto* book = FindFavoriteData(Localization::CurrentLanguage(), type);
    return book ? book->capacity : GetInitCapacity(type);
}

void FavoriteManager::AddCapacity(FavoriteType type) {
    auto& book = GetFavoriteData(type);
    const int before = book.capacity;
    book.capacity += GetCapacityIncrement(type);
    SetDirty();
    if (type == FavoriteType::Wrong) wrongFullEnableShow = true;
    // Raised last, when the new capacity is already in the book: the first growth of a favourites
    // book reports 60.
    if (book.capacity != before) onCapacityChanged.Raise(type, book.capacity);
}

std::vector<FavoriteManager::QuestionData> FavoriteManager::GetQuestionDatas(FavoriteType type) {
    std::vector<QuestionData> list;
    if (const auto* book = FindFavoriteData(Localization::CurrentLanguage(), type))
        for (const auto& [index, data] : book->questions) list.push_back(data);
    return list;
}

std::tuple<int, int, std::shared_ptr<CommonQuestion>> FavoriteManager::GetQuestion(const QuestionData& data) {
    const int levelIndex = data.index / 3;
    const int questionIndex = data.index % 3;
    const auto* dic = GetQuestionDic(Localization::CurrentLanguage());
    if (!dic) return {levelIndex, questionIndex, nullptr};
    auto found = dic->find(data.index);
    if (found == dic->end() || !found->second) return {levelIndex, questionIndex, nullptr};
    // A copy with the options in the order the player saw them.
    auto question = std::make_shared<CommonQuestion>(*found->second);
    const auto& options = found->second->Options();
    std::vector<std::shared_ptr<::Orvane::Game::Option>> seen;
    // Positions 2, 0, 1 give the collection's third, first and second options.
    for (int position : data.options)
        if (position >= 0 && position < static_cast<int>(options.size())) seen.push_back(options[static_cast<std::size_t>(position)]);
    // With no usable position the copy keeps the collection's order instead of ending up without
    // options.
    if (!seen.empty()) question->SetOptions(std::move(seen));
    return {levelIndex, questionIndex, question};
}

int FavoriteManager::GetUnlockedQuestionCount(Language language) {
    auto* player = SystemManager::Player();
    if (!player) return 0;
    const auto& normal = player->ViewLevelData(language, ::Orvane::Game::GameMode::Normal);
    // Unlocked level 4 and question 1 give 1 + 4 * 3 = 13, so indices 0 to 12 count as passed and
    // 13 does not.
    return normal.unlockQuestion + normal.unlockLevel * 3;
}

bool FavoriteManager::CanShowAnswer(const QuestionData& data) {
    return data.index < GetUnlockedQuestionCount(Localization::CurrentLanguage());
}

// Ignores the challenged list, so it stays true when a round is used up; GetChallengeQuestion then
// starts a new one.
bool FavoriteManager::CanChallenge(FavoriteType type) {
    const int unlocked = GetUnlockedQuestionCount(Localization::CurrentLanguage());
    const auto* book = FindFavoriteData(Localization::CurrentLanguage(), type);
    return book && std::any_of(book->questions.begin(), book->questions.end(), [&](const auto& entry) { return entry.first < unlocked; });
}

std::vector<int> FavoriteManager::Candidates(FavoriteType type) {
    const int unlocked = GetUnlockedQuestionCount(Localization::CurrentLanguage());
    std::vector<int> candidates;
    const auto* book = FindFavoriteData(Localization::CurrentLanguage(), type);
    if (!book) return candidates;
    for (const auto& [index, data] : book->questions)
        if (index < unlocked && std::find(book->challenged.begin(), book->challenged.end(), index) == book->challenged.end())
            candidates.push_back(index);
    return candidates;
}

std::optional<FavoriteManager::QuestionData> FavoriteManager::GetChallengeQuestion(FavoriteType type) {
    auto& book = GetFavoriteData(type);
    // An unfinished question comes back on each call before any draw, so leaving a challenge does
    // not exchange it for another.
    if (book.current != -1) {
        if (auto found = book.questions.find(book.current); found != book.questions.end()) return found->second;
        // The unfinished question was removed from the book or pruned.
        book.current = -1;
        SetDirty();
    }
    // If passed questions 2 and 5 are both in the challenged list, the reset makes both drawable
    // again. A list that is still empty afterwards means the book holds no passed question.
    if (IsChallengeCompleted(type)) ResetChallengeQuestions(type);
    auto candidates = Candidates(type);
    if (candidates.empty()) return std::nullopt;
    std::mt19937 generator(static_cast<std::mt19937::result_type>(Engine::Random::Range(0, 10000)));
    std::shuffle(candidates.begin(), candidates.end(), generator);
    // The draw is not recorded here; until the caller hands it to AddChallengeQuestion, another
    // call may pick a different question.
    return book.questions.at(candidates.front());
}

void FavoriteManager::AddChallengeQuestion(FavoriteType type, const QuestionData& data) {
    GetFavoriteData(type).current = data.index;
    SetDirty();
}

void FavoriteManager::CompleteChallengeQuestion(FavoriteType type) {
    auto& book = GetFavoriteData(type);
    // Without a current question nothing is added, and an index already listed is not added twice.
    if (book.current != -1 && std::find(book.challenged.begin(), book.challenged.end(), book.current) == book.challenged.end())
        book.challenged.push_back(book.current);
    book.current = -1;
    SetDirty();
}

bool FavoriteManager::IsChallengeCompleted(FavoriteType type) {
    const auto* book = FindFavoriteData(Localization::CurrentLanguage(), type);
    // An unfinished question keeps the round open even when no candidate is left. A missing book
    // or one without passed questions also counts as completed.
    return (!book || book->current == -1) && Candidates(type).empty();
}

void FavoriteManager::ResetChallengeQuestions(FavoriteType type) {
    GetFavoriteData(type).challenged.clear();
    SetDirty();
}

void FavoriteManager::ChallengeStop(bool isWin) {
    auto& record = Record();
    // The count lives in the stored record, so Initialize does not restart it. Stops 3, 6 and 9
    // reach the ad check, whether won or lost.
    record.SetChallengeStopCount(GameFramework::MathUtility::SaturatingAdd(record.ChallengeStopCount(), 1));
    if (record.ChallengeStopCount() % 3 != 0) return;
    if (auto* ads = SystemManager::Ads())
        ads->CheckInterstitialEnableToShow(isWin ? ::Orvane::Ads::InterRequestSource::FavoriteChallengeWin
                                                 : ::Orvane::Ads::InterRequestSource::FavoriteChallengeFailed);
}

void FavoriteManager::CheckLanguageDatas() {
    auto& record = Record();
    // Read without marking dirty; the record is marked only when something goes.
    auto languageDatas = std::as_const(record).LanguageDatasView();
    bool changed = false;
    for (auto& [language, data] : languageDatas) {
        const auto* dic = GetQuestionDic(language);
        if (!dic) {
            Engine::Log::Warning(std::string("Favorites: no level collection for ") +
                                 std::string(GameFramework::Localization::ToString(language)) + "; its books stay as they are.");
            continue;
        }
        // The |= still evaluates its right side when changed is already true, so each book gets
        // pruned. The challenged list may keep dropped indices, which Candidates never reaches
        // because it walks the remaining questions.
        for (auto& [type, book] : data.favoriteDatas)
            changed |= std::erase_if(book.questions, [&](const auto& entry) { return !dic->count(entry.first); }) > 0;
    }
    // The pruning worked on a local copy, so it takes effect only when written back here.
    if (changed) record.SetLanguageDatas(std::move(languageDatas));
}

}  // namespace Orvane::Strategy::Favorite
