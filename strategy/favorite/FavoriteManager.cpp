#include "strategy/favorite/FavoriteManager.h"

#include <string>
#include <utility>

#include "app/GameSystemManager.h"
#include "app/SystemManager.h"
#include "app/localization/LocalizationSystem.h"
#include "app/storage/StorageSystem.h"
#include "core/collection/LevelCollectionManager.h"
#include "core/content/Collection.h"
#include "engine/Log.h"

namespace Orvane::Strategy::Favorite {
using GameFramework::Localization::Language;

FavoriteData& FavoriteManager::GetFavoriteData(FavoriteType type) {
    auto language = SystemManager::Localization()->CurrentLanguage().value_or(Language::English);
    return SystemManager::Storage()->UserData().Favorite().LanguageDatas()[language].favoriteDatas[type];
}

void FavoriteManager::CheckLanguageDatas() {
    auto* levels = SystemManager::GameSystem()->Level();
    auto& record = SystemManager::Storage()->UserData().Favorite();
    // Read without marking dirty; the record is marked only when something goes.
    auto languageDatas = std::as_const(record).LanguageDatasView();
    bool changed = false;
    for (auto& [language, data] : languageDatas) {
        const Game::Collection* collection = nullptr;
        if (!levels->TryGetLevelCollection(language, collection) || !collection) {
            Engine::Log::Warning(std::string("Favorites: no level collection for ") +
                                 std::string(GameFramework::Localization::ToString(language)) + "; its books stay as they are.");
            continue;
        }
        auto hasQuestion = [&](int index) {
            const Game::Level* level = nullptr;
            return index >= 0 && levels->TryGetLevel(language, Game::GameMode::Normal, index / 3, level) && level &&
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

std::tuple<int, int, std::shared_ptr<Game::CommonQuestion>> FavoriteManager::GetQuestion(const FavoriteData::QuestionData& data) {
    int levelIndex = data.index / 3;
    int questionIndex = data.index % 3;
    std::shared_ptr<Game::CommonQuestion> question;
    const Game::Level* level = nullptr;
    auto language = SystemManager::Localization()->CurrentLanguage().value_or(Language::English);
    if (SystemManager::GameSystem()->Level()->TryGetLevel(language, Game::GameMode::Normal, levelIndex, level) && level != nullptr &&
        questionIndex < static_cast<int>(level->Questions().size())) {
        question = std::dynamic_pointer_cast<Game::CommonQuestion>(level->Questions()[static_cast<std::size_t>(questionIndex)]);
    }
    return {levelIndex, questionIndex, question};
}

}  // namespace Orvane::Strategy::Favorite
