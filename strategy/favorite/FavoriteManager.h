#pragma once

#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "core/content/Question.h"
#include "engine/Event.h"
#include "framework/localization/Language.h"
#include "records/FavoriteData.h"

namespace Orvane::Strategy::Favorite {

// The favourites and mistakes books of each language, their capacities and the favourite
// challenge that replays passed book questions one at a time. A question is addressed as level
// index × 3 + question index.
class FavoriteManager {
public:
    using Language = GameFramework::Localization::Language;
    using QuestionData = FavoriteData::QuestionData;
    using QuestionDic = std::map<int, std::shared_ptr<::Orvane::Game::CommonQuestion>>;
    using CapacityChangedEvent = Engine::Event<FavoriteType, int>;

    static constexpr int favoriteInitCapacity = 50;
    static constexpr int wrongInitCapacity = 100;
    static constexpr int favoriteCapacityIncrement = 10;
    static constexpr int wrongCapacityIncrement = 20;

    void Initialize();

    // Drops from every language's books the questions its level collection no longer has
    // (a level file that shrank); a language whose collection is not loaded keeps its books.
    void CheckLanguageDatas();

    // The book of the current language (or of `language`), made on first use; the caller may
    // change it (the record is marked dirty). Queries below read without marking it.
    FavoriteData& GetFavoriteData(FavoriteType type);
    FavoriteData& GetFavoriteData(Language language, FavoriteType type);
    int GetCapacity(FavoriteType type);
    static int GetInitCapacity(FavoriteType type);
    static int GetCapacityIncrement(FavoriteType type);
    static int GetFavoriteCapacityIncrement(FavoriteType type) { return GetCapacityIncrement(type); }
    // Grows the book by its increment and announces the new capacity.
    void AddCapacity(FavoriteType type);
    CapacityChangedEvent& OnCapacityChanged() { return onCapacityChanged; }

    // Stores the question as displayed in the favourites book (select -1) and shows the
    // toast of success or of a full book.
    bool AddFavoviteQuestion(int levelIndex, int questionIndex, const ::Orvane::Game::CommonQuestion& question);
    // A wrong answer of a normal level, with the position of the chosen option as shown. Only
    // under a collect group that records mistakes; a full book says so once until it grows, a
    // mistake is removed or the app restarts.
    bool AddWrongQuestion(int levelIndex, int questionIndex, const ::Orvane::Game::CommonQuestion& question, int select);
    void RemoveQuestion(FavoriteType type, int levelIndex, int questionIndex);
    bool IsFavorited(FavoriteType type, int levelIndex, int questionIndex);
    std::vector<QuestionData> GetQuestionDatas(FavoriteType type);

    // (level index, question index, the question with its options in the order the player saw
    // them); a null question when the index has none. Stored positions that are -1 or out of
    // range are left out.
    std::tuple<int, int, std::shared_ptr<::Orvane::Game::CommonQuestion>> GetQuestion(const QuestionData& data);
    // The player has passed the question.
    bool CanShowAnswer(const QuestionData& data);
    bool CanChallenge(FavoriteType type);
    // Passed questions of the current language: the unlocked level × 3 plus the unlocked question.
    static int GetUnlockedQuestionCount(Language language);

    // The challenge left unfinished, else a random passed question not yet won in this cycle
    // (a finished cycle starts over). An unfinished entry that was removed gives a new draw.
    std::optional<QuestionData> GetChallengeQuestion(FavoriteType type);
    void AddChallengeQuestion(FavoriteType type, const QuestionData& data);
    // The challenged question was won: it joins the challenged ones.
    void CompleteChallengeQuestion(FavoriteType type);
    bool IsChallengeCompleted(FavoriteType type);
    void ResetChallengeQuestions(FavoriteType type);
    // A challenge ended; every third one offers an interstitial.
    void ChallengeStop(bool isWin);

    // The questions of `language`'s normal collection by book index; null when it is not loaded.
    const QuestionDic* GetQuestionDic(Language language);

private:
    bool TryAddQuestion(Language language, FavoriteType type, int levelIndex, int questionIndex,
                        const ::Orvane::Game::CommonQuestion& question, int select);
    std::vector<int> Candidates(FavoriteType type);
    // The book when it exists, read without marking the record dirty.
    static const FavoriteData* FindFavoriteData(Language language, FavoriteType type);
    static void SetDirty();

    bool wrongFullEnableShow = true;
    std::map<Language, QuestionDic> questionDics;
    CapacityChangedEvent onCapacityChanged;
};

}  // namespace Orvane::Strategy::Favorite
