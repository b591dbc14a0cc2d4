#pragma once

#include <memory>
#include <optional>
#include <tuple>

#include "core/content/Question.h"
#include "records/FavoriteData.h"

namespace Orvane::Strategy::Favorite {

// The favourites and mistakes books of the current language.
class FavoriteManager {
public:
    static constexpr int favoriteInitCapacity = 50;
    static constexpr int wrongInitCapacity = 100;

    // The favourites feature fills this.
    void Initialize() {}

    // Drops from every language's books the questions its level collection no longer has
    // (a level file that shrank); a language whose collection is not loaded keeps its books.
    void CheckLanguageDatas();

    // The book, made on first use.
    FavoriteData& GetFavoriteData(FavoriteType type);

    // The favourites feature fills this: a wrong answer of a normal level into the mistakes book.
    void AddWrongQuestion(int levelIndex, int questionIndex, const ::Orvane::Game::CommonQuestion& question, int select) {}
    // Stores the question as displayed in the favourites book (select -1) and shows the
    // toast of success or of a full book.
    bool AddFavoviteQuestion(int levelIndex, int questionIndex, const ::Orvane::Game::CommonQuestion& question);
    void RemoveQuestion(FavoriteType type, int levelIndex, int questionIndex);
    bool IsFavorited(FavoriteType type, int levelIndex, int questionIndex);
    // The challenge left unfinished; drawing a new one is left to the favourites feature.
    std::optional<FavoriteData::QuestionData> GetChallengeQuestion(FavoriteType type);
    void AddChallengeQuestion(FavoriteType type, const FavoriteData::QuestionData& data);
    // The challenged question was won: it joins the challenged ones.
    void CompleteChallengeQuestion(FavoriteType type);
    // A challenge ended; every third one offers an interstitial.
    void ChallengeStop(bool isWin);
    // (level index, question index, the question); a null question when the index has none.
    std::tuple<int, int, std::shared_ptr<::Orvane::Game::CommonQuestion>> GetQuestion(const FavoriteData::QuestionData& data);
};

}  // namespace Orvane::Strategy::Favorite
