#include "strategy/favorite/FavoriteManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/GameSystemManager.h"
#include "app/SystemManager.h"
#include "app/view/Screens.h"
#include "app/localization/LocalizationSystem.h"
#include "app/storage/StorageSystem.h"
#include "core/collection/LevelCollectionManager.h"
#include "core/content/Collection.h"
#include "engine/Log.h"
#include "strategy/ads/AdsController.h"
#include "strategy/StrategyManager.h"
#include "framework/utility/MathUtility.h"

namespace Orvane::Strategy::Favorite {
using GameFramework::Localization::Language;

FavoriteData& FavoriteManager::GetFavoriteData(FavoriteType type) {
    auto language = Localization::CurrentLanguage();
    auto& books = SystemManager::Storage()->UserData().Favorite().LanguageDatas()[language].favoriteDatas;
    auto found = books.find(type);
    if (found == books.end())
        found = books.emplace(type, FavoriteData(type == FavoriteType::Favorite ? favoriteInitCapacity : wrongInitCapacity)).first;
    return found->second;
}

bool FavoriteManager::AddFavoviteQuestion(int levelIndex, int questionIndex, const ::Orvane::Game::CommonQuestion& question) {
    FavoriteData::QuestionData data;
    data.index = levelIndex * 3 + questionIndex;
    data.select = -1;
    if (auto* strategy = SystemManager::Strategy()) data.time = strategy->StrategyTime();
    // Each displayed option by its place among the stored question's options.
    auto stored = std::get<2>(GetQuestion(data));
    for (const auto& option : question.Options()) {
        int position = -1;
        if (stored && option) {
            const auto& options = stored->Options();
            for (std::size_t i = 0; i < options.size() && position < 0; ++i) {
                const auto& items = options[i]->Items();
                if (items.size() != option->Items().size()) continue;
                bool all = true;
                for (const auto& item : option->Items())
                    if (std::find(items.begin(), items.end(), item) == items.end()) all = false;
                if (all) position = static_cast<int>(i);
            }
        }
        data.options.push_back(position);
    }
    auto& book = GetFavoriteData(FavoriteType::Favorite);
    book.questions.erase(data.index);
    const bool added = static_cast<int>(book.questions.size()) < book.capacity;
    if (added) book.questions[data.index] = data;
    if (auto* screens = SystemManager::Screens())
        screens->ShowToast(added ? "Collection success" : "The capacity in the Favorites is full, please increase capacity");
    return added;
}

void FavoriteManager::RemoveQuestion(FavoriteType type, int levelIndex, int questionIndex) {
    GetFavoriteData(type).questions.erase(levelIndex * 3 + questionIndex);
}

bool FavoriteManager::IsFavorited(FavoriteType type, int levelIndex, int questionIndex) {
    // Read through the view so that asking leaves the record clean.
    auto language = SystemManager::Localization()->CurrentLanguage().value_or(Language::English);
    const auto& languages = SystemManager::Storage()->UserData().Favorite().LanguageDatasView();
    auto books = languages.find(language);
    if (books == languages.end()) return false;
    auto book = books->second.favoriteDatas.find(type);
    return book != books->second.favoriteDatas.end() && book->second.questions.count(levelIndex * 3 + questionIndex) > 0;
}

void FavoriteManager::CompleteChallengeQuestion(FavoriteType type) {
    auto& book = GetFavoriteData(type);
    if (book.current != -1 && std::find(book.challenged.begin(), book.challenged.end(), book.current) == book.challenged.end())
        book.challenged.push_back(book.current);
    book.current = -1;
}

void FavoriteManager::ChallengeStop(bool isWin) {
    auto& record = SystemManager::Storage()->UserData().Favorite();
    record.SetChallengeStopCount(GameFramework::MathUtility::SaturatingAdd(record.ChallengeStopCount(), 1));
    if (record.ChallengeStopCount() % 3 != 0) return;
    if (auto* ads = SystemManager::Ads())
        ads->CheckInterstitialEnableToShow(isWin ? ::Orvane::Ads::InterRequestSource::FavoriteChallengeWin : ::Orvane::Ads::InterRequestSource::FavoriteChallengeFailed);
}

void FavoriteManager::CheckLanguageDatas() {
    auto* levels = SystemManager::GameSystem()->Level();
    auto& record = SystemManager::Storage()->UserData().Favorite();
    // Read without marking dirty; the record is marked only when something goes.
    auto languageDatas = std::as_const(record).LanguageDatasView();
    bool changed = false;
    for (auto& [language, data] : languageDatas) {
        const ::Orvane::Game::Collection* collection = nullptr;
        if (!levels->TryGetLevelCollection(language, collection) || !collection) {
            Engine::Log::Warning(std::string("Favorites: no level collection for ") +
                                 std::string(GameFramework::Localization::ToString(language)) + "; its books stay as they are.");
            continue;
        }
        // A copy of the binding: clang 14 does not capture structured bindings.
        auto hasQuestion = [&, language = language](int index) {
            const ::Orvane::Game::Level* level = nullptr;
            return index >= 0 && levels->TryGetLevel(language, ::Orvane::Game::GameMode::Normal, index / 3, level) && level &&
                   index % 3 < static_cast<int>(level->Questions().size());
        };
        for (auto& [type, book] : data.favoriteDatas)
            changed |= std::erase_if(book.questions, [&](const auto& entry) { return !hasQuestion(entry.first); }) > 0;
    }
    if (changed) record.SetLanguageDatas(std::move(languageDatas));
}

std::optional<FavoriteData::QuestionData> FavoriteManager::GetChallengeQuestion(FavoriteType type) {
    auto& book = GetFavoriteData(type);
    auto found = book.questions.find(book.current);
    if (book.current == -1 || found == book.questions.end()) return std::nullopt;
    return found->second;
}

void FavoriteManager::AddChallengeQuestion(FavoriteType type, const FavoriteData::QuestionData& data) {
    GetFavoriteData(type).current = data.index;
}

std::tuple<int, int, std::shared_ptr<::Orvane::Game::CommonQuestion>> FavoriteManager::GetQuestion(const FavoriteData::QuestionData& data) {
    int levelIndex = data.index / 3;
    int questionIndex = data.index % 3;
    std::shared_ptr<::Orvane::Game::CommonQuestion> question;
    const ::Orvane::Game::Level* level = nullptr;
    auto language = Localization::CurrentLanguage();
    if (SystemManager::GameSystem()->Level()->TryGetLevel(language, ::Orvane::Game::GameMode::Normal, levelIndex, level) && level != nullptr &&
        questionIndex < static_cast<int>(level->Questions().size())) {
        question = std::dynamic_pointer_cast<::Orvane::Game::CommonQuestion>(level->Questions()[static_cast<std::size_t>(questionIndex)]);
    }
    return {levelIndex, questionIndex, question};
}

}  // namespace Orvane::Strategy::Favorite
