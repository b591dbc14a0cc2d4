/*
 * Decides whether a new player goes straight into play and builds the two Bible passages of the
 * book animation. The passages come from the level system's Bible collection, and each counts only
 * when both its reference and its verse text can be read and are not empty.
 */
#include "strategy/game/GameManager.h"

#include "core/GameSystemManager.h"
#include "app/SystemManager.h"
#include "app/storage/StorageSystem.h"
#include "core/bible/BibleUtility.h"
#include "core/collection/LevelCollectionManager.h"
#include "strategy/StrategyManager.h"
#include "strategy/guide/GuideManager.h"

namespace Orvane::Strategy::Game {
using Bible::BibleSource;
using Bible::BibleUtility;

namespace {

bool TryGetPassage(const BibleSource& source, const Bible::BibleCollection& collection, std::string& text) {
    text.clear();
    std::string reference;
    std::string verse;
    if (!BibleUtility::TryParseSource(source, collection, reference) || !BibleUtility::TryGetVerse(source, collection, verse)) return false;
    if (reference.empty() || verse.empty()) return false;
    text = reference + "\n\n" + verse;
    return true;
}

}  // namespace

bool GameManager::IsAutoEnterGame() const {
    auto* strategy = SystemManager::Strategy();
    // Without a strategy manager the launch count alone decides: 0 or 1 gives true, 2 gives false.
    if (strategy && strategy->Guide().IsGuideComplete(Guide::GuideType::QuestionAndOptions)) return false;
    return SystemManager::Storage()->Application().Version().LaunchCount() < 2;
}

bool GameManager::TryGetBookAnimationVerse(std::string& verse1, std::string& verse2) const {
    verse1.clear();
    verse2.clear();
    const Bible::BibleCollection* collection = nullptr;
    auto* games = SystemManager::GameSystem();
    if (!games || !games->Level().TryGetBibleCollection(collection) || collection == nullptr) return false;
    const BibleSource first({0, 0, 2, 5}, {0, 0, 2, 5});
    const BibleSource second({0, 1, 13, 20}, {0, 1, 13, 21});
    // Both passages are built in locals first, so a failure on the second does not leave verse1
    // filled.
    std::string text1;
    std::string text2;
    if (!TryGetPassage(first, *collection, text1) || !TryGetPassage(second, *collection, text2)) return false;
    verse1 = std::move(text1);
    verse2 = std::move(text2);
    return true;
}

}  // namespace Orvane::Strategy::Game
