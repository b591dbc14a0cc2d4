/*
 * Stores books of questions by language and then by book type, favourites or mistakes. A lookup
 * goes from the language to its LanguageData, from there by FavoriteType to a book, and then by an
 * int key to a question. Visit follows the same nesting, with each level describing its own
 * fields. Editing goes through LanguageDatas, which marks the whole record dirty whichever book
 * changes.
 */
#pragma once

#include <map>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "records/StorageDataPath.h"
#include "records/StoredLimits.h"
#include "framework/localization/Language.h"
#include "framework/storage/StorageData.h"
#include "framework/storage/StorageDataContainer.h"
#include "framework/tools/DateTime.h"
#include "framework/tools/EnumName.h"

namespace Orvane::Strategy::Favorite {

enum class FavoriteType : int { Favorite = 0, Wrong = 1 };

inline constexpr FrameworkTools::EnumMember<FavoriteType> FavoriteTypeMembers[] = {
    {FavoriteType::Favorite, "Favorite"},
    {FavoriteType::Wrong, "Wrong"},
};

// Lets generic code get the names from the enum type; the argument's value is not used.
constexpr std::span<const FrameworkTools::EnumMember<FavoriteType>> EnumMembers(FavoriteType) { return FavoriteTypeMembers; }

// One book of questions.
struct FavoriteData {
    // One stored question.
    struct QuestionData {
        int index = 0;
        std::vector<int> options;
        // Starts at -1, below any valid option position, so 0 can stand for a real selection.
        int select = -1;
        System::DateTime time;

        template <class V>
        void Visit(V& v) {
            v("index", index, GameFramework::Storage::Within(0, Orvane::Storage::MaxStoredQuestion));
            // The lower bound is -1 and not 0, so an option entry of -1 is kept within range.
            v("options", options, GameFramework::Storage::AtLeast(-1));
            v("select", select, GameFramework::Storage::AtLeast(-1));
            v("time", time);
        }
    };

    // Only a stored number: the questions map doesn't limit itself to it, so code that adds
    // questions has to compare the two.
    int capacity = 0;
    std::map<int, QuestionData> questions;
    std::vector<int> challenged;
    // Starts at -1, just below the lowest question number, and Visit therefore allows -1 here but
    // not in challenged.
    int current = -1;

    FavoriteData() = default;
    // Explicit, so that a plain int isn't silently turned into an empty book.
    explicit FavoriteData(int capacity) : capacity(capacity) {}

    template <class V>
    void Visit(V& v) {
        v("capacity", capacity, GameFramework::Storage::Within(0, Orvane::Storage::MaxStoredCount));
        v("questions", questions);
        v("challenged", challenged, GameFramework::Storage::Within(0, Orvane::Storage::MaxStoredQuestion));
        v("current", current, GameFramework::Storage::Within(-1, Orvane::Storage::MaxStoredQuestion));
    }
};

}  // namespace Orvane::Strategy::Favorite

namespace Orvane::Storage::StorageDatas::UserDatas {

// The favourites and mistakes books of every language.
class FavoriteData : public GameFramework::Storage::StorageData {
public:
    class Container;
    // The books of one language.
    struct LanguageData {
        // The mapped type is the book struct from Strategy::Favorite. The enclosing record class
        // has the same name, so the full qualification is needed to reach the struct.
        std::map<Orvane::Strategy::Favorite::FavoriteType, Orvane::Strategy::Favorite::FavoriteData> favoriteDatas;

        template <class V>
        void Visit(V& v) {
            v("favoriteDatas", favoriteDatas);
        }
    };

    // Marks the record dirty: the caller may change it in place.
    std::map<GameFramework::Localization::Language, LanguageData>& LanguageDatas() { return GetPropertyDirty(languageDatas); }
    // Use find here to test for a language; operator[] on the mutable map would add an empty
    // LanguageData for a missing one.
    const std::map<GameFramework::Localization::Language, LanguageData>& LanguageDatasView() const { return languageDatas; }
    void SetLanguageDatas(std::map<GameFramework::Localization::Language, LanguageData> value) { SetPropertyDirty(languageDatas, std::move(value)); }
    int ChallengeStopCount() const { return challengeStopCount; }
    void SetChallengeStopCount(int value) { SetProperty(challengeStopCount, value); }

    template <class V>
    void Visit(V& v) {
        v("languageDatas", languageDatas);
        v("challengeStopCount", challengeStopCount, GameFramework::Storage::AtLeast(0));
    }

private:
    std::map<GameFramework::Localization::Language, LanguageData> languageDatas;
    int challengeStopCount = 0;
};

class FavoriteData::Container final : public GameFramework::Storage::StorageDataContainer<FavoriteData> {
public:
    using StorageDataContainer::StorageDataContainer;
    GameFramework::Storage::PathArray StoragePaths() const override { return StorageDataPath::FavoritePath(); }

protected:
    std::unique_ptr<FavoriteData> GetDefaultData() override { return std::make_unique<FavoriteData>(); }
};

}  // namespace Orvane::Storage::StorageDatas::UserDatas
