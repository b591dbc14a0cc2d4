/*
 * Translates boards between their stored JSON form and memory, and holds the ranking that the
 * generator and the updater share. Loading reads the elements, checks them as a whole and lets the
 * generator fill the gaps; saving keeps only the head of the board and the player's surroundings,
 * since the rest can be created again. Names and icons are prepared once per board and then handed
 * to each entry. The ranking sorts small slots and moves the full entries only in Apply.
 */
#include "strategy/leaderboard/fake-score/FakeScoreUtility.h"

#include <algorithm>
#include <cstdint>

#include "app/SystemManager.h"
#include "engine/Log.h"
#include "framework/localization/LocalizationSystem.h"
#include "framework/localization/TextCase.h"
#include "strategy/StrategyManager.h"
#include "strategy/leaderboard/fake-score/FakeIdCreator.h"
#include "strategy/leaderboard/fake-score/FakeScoreGenerator.h"

namespace Orvane::Strategy::Leaderboard::FakeScore {
namespace {

// Gives nothing when there is no localization system or no text for the key, which lets the name
// code fall back to the id.
std::optional<std::string> UpperText(GameFramework::Localization::Language language, const std::string& key) {
    const auto* localization = GameFramework::Localization::LocalizationSystem::Instance();
    std::string text;
    if (localization == nullptr || !localization->TryGetText(language, key, text)) return std::nullopt;
    return GameFramework::Localization::ToUpper(text);
}

std::optional<Icon> FlagIcon(FakeIconType type) {
    auto* strategy = SystemManager::Strategy();
    if (strategy == nullptr) return std::nullopt;
    return strategy->Leaderboard().GetFakeIcon(type);
}

bool ReadInt(const nlohmann::json& json, int min, int max, int& value) {
    if (!json.is_number_integer()) return false;
    // Read as 64 bits, so that 3000000000 is refused by the range test instead of being cut to an
    // int. On failure value is left as it was.
    const auto number = json.get<std::int64_t>();
    if (number < min || number > max) return false;
    value = static_cast<int>(number);
    return true;
}

// What makes a stored board unusable as generation input; empty when it is sound.
std::string FindDamage(const std::vector<ScoreInfo>& infos) {
    if (FakeScoreUtility::GetLocalUserScoreInfo(infos) == nullptr) return "no entry of the player";
    // Indexed directly by rank, hence one element more than there are ranks. The entries must
    // already have passed the rank limits of GetScoreInfo.
    std::vector<bool> ranks(FakeScoreUtility::scoreListUserCount + 1, false);
    FakeIdSet ids;
    for (const auto& info : infos) {
        if (ranks[info.rank]) return "rank " + std::to_string(info.rank) + " twice";
        ranks[info.rank] = true;
        // The set ignores letter case, so "ABC123" and "abc123" count as the same id.
        if (ids.Contains(info.id)) return "id " + info.id + " twice";
        ids.Add(info.id);
    }
    return {};
}

}  // namespace

FakeUserNames::FakeUserNames(GameFramework::Localization::Language language)
    : you(UpperText(language, "You")), player(UpperText(language, "Player")) {}

std::string FakeUserNames::Get(std::string_view id) const {
    std::string name;
    Write(id, name);
    return name;
}

// The player gets the text for "You", others the text for "Player" with their id: with the text
// "Player", id 7KD20A becomes "PLAYER-7KD20A". Where a text is missing, the bare id is the name.
void FakeUserNames::Write(std::string_view id, std::string& name) const {
    if (FakeScoreUtility::IsLocalUserId(id)) {
        name = you ? *you : std::string(id);
    } else if (!player) {
        name = id;
    } else {
        name.reserve(player->size() + 1 + id.size());
        name.assign(*player).append(1, '-').append(id);
    }
}

// One downloader per flag, shared by all entries with that flag, so a board of hundreds of entries
// looks up each picture once.
FakeIconDownloaders::FakeIconDownloaders() {
    for (int i = 0; i < FakeIconTypeCount; ++i) {
        const auto type = static_cast<FakeIconType>(i);
        downloaders[i] = std::make_shared<FakeIconDownloader>(type, FlagIcon(type));
    }
}

std::shared_ptr<FakeIconDownloader> FakeIconDownloaders::Get(int iconType) const {
    if (iconType >= 0 && iconType < FakeIconTypeCount) return downloaders[iconType];
    // An unknown number still gets a downloader, without a picture, so that saving writes the same
    // number back.
    return std::make_shared<FakeIconDownloader>(static_cast<FakeIconType>(iconType), std::nullopt);
}

std::string FakeScoreUtility::GetUserName(Language language, std::string_view id) { return FakeUserNames(language).Get(id); }

// The pointer leads into the list itself: it becomes invalid when the list grows, and after a
// reordering it may lead to another entry.
ScoreInfo* FakeScoreUtility::GetLocalUserScoreInfo(std::vector<ScoreInfo>& scoreInfos) {
    for (auto& info : scoreInfos)
        if (info.id == localUserId) return &info;
    return nullptr;
}

const ScoreInfo* FakeScoreUtility::GetLocalUserScoreInfo(const std::vector<ScoreInfo>& scoreInfos) {
    for (const auto& info : scoreInfos)
        if (info.id == localUserId) return &info;
    return nullptr;
}

// Keeps a reference to the list, which must outlive the ranking and keep its size. Until the first
// Rank the slots follow the order of the list.
FakeScoreRanking::FakeScoreRanking(std::vector<ScoreInfo>& scoreInfos) : scoreInfos(scoreInfos) {
    slots.reserve(scoreInfos.size());
    for (std::size_t i = 0; i < scoreInfos.size(); ++i) {
        const auto& info = scoreInfos[i];
        slots.push_back({info.value, FakeScoreUtility::IsLocalUserScoreInfo(info), info.id == FakeScoreUtility::localUserId,
                         static_cast<std::uint32_t>(i)});
    }
}

// Only the slots are reordered; the entries keep their places and values until Apply.
void FakeScoreRanking::Rank() { Sort(slots, buffer); }

void FakeScoreRanking::Sort(std::vector<Slot>& slots, std::vector<Slot>& buffer) {
    // Doubling leaves room for the tie rule: at 40 points the player has key 81 and a competitor
    // 80, while 41 points give 82. The 64-bit type keeps the doubled value from overflowing.
    auto key = [](const Slot& slot) { return static_cast<std::int64_t>(slot.value) * 2 + (slot.local ? 1 : 0); };
    bool sorted = true;
    std::int64_t low = 0, high = 0;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const std::int64_t k = key(slots[i]);
        if (i == 0) low = high = k;
        low = std::min(low, k);
        high = std::max(high, k);
        // Equal keys count as sorted, so ties do not force a sort.
        if (i > 0 && k > key(slots[i - 1])) sorted = false;
    }
    if (sorted) return;
    if (high - low < 16384) {
        // Stable counting sort, highest key first: boards hold a narrow range of values.
        std::vector<std::uint32_t> starts(static_cast<std::size_t>(high - low) + 2, 0);
        for (const auto& slot : slots) ++starts[static_cast<std::size_t>(high - key(slot)) + 1];
        // Turns counts into start positions. Keys 80, 81, 80 give counts 0, 1, 2 and then starts
        // 0, 1, 3: key 81 goes to position 0 and the two 80s begin at 1.
        for (std::size_t i = 1; i < starts.size(); ++i) starts[i] += starts[i - 1];
        buffer.resize(slots.size());
        // Slots are taken in their old order and each start moves on by one, so equal keys keep
        // their order.
        for (const auto& slot : slots) buffer[starts[static_cast<std::size_t>(high - key(slot))]++] = slot;
        slots.swap(buffer);
    } else {
        std::stable_sort(slots.begin(), slots.end(), [&](const Slot& a, const Slot& b) { return key(a) > key(b); });
    }
}

int FakeScoreRanking::PlayerPlace() const {
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i].player) return static_cast<int>(i);
    return -1;
}

// Brings the list into the order of the slots and numbers the ranks from 1.
void FakeScoreRanking::Apply() {
    const std::size_t count = slots.size();
    // Has to come before the moves, while each index still points to its entry's old position.
    for (const auto& slot : slots) scoreInfos[slot.index].value = slot.value;
    // In place, cycle by cycle: entries already in place do not move.
    std::vector<bool> placed(count, false);
    for (std::size_t start = 0; start < count; ++start) {
        if (placed[start] || slots[start].index == start) continue;
        // The held entry frees one position for the chain of moves. With slot indexes 2, 0, 1 the
        // entries A, B, C become C, A, B: A is held, C moves to the front, B to the end, and A
        // fills the middle.
        ScoreInfo held = std::move(scoreInfos[start]);
        std::size_t position = start;
        while (slots[position].index != start) {
            scoreInfos[position] = std::move(scoreInfos[slots[position].index]);
            placed[position] = true;
            position = slots[position].index;
        }
        scoreInfos[position] = std::move(held);
        placed[position] = true;
    }
    for (std::size_t i = 0; i < count; ++i) {
        scoreInfos[i].rank = static_cast<int>(i) + 1;
        // The indexes now match the new order, so the same ranking can be ranked and applied
        // again.
        slots[i].index = static_cast<std::uint32_t>(i);
    }
}

void FakeScoreUtility::UpdateRank(std::vector<ScoreInfo>& scoreInfos) {
    FakeScoreRanking ranking(scoreInfos);
    ranking.Rank();
    ranking.Apply();
}

std::vector<ScoreInfo> FakeScoreUtility::FillScoreInfos(std::vector<ScoreInfo> infos, Language language) {
    return FakeScoreGenerator::Generate(std::move(infos), language);
}

FakeScoreLanguageData FakeScoreUtility::GetLanguageData(const LanguageData& data, Language language) {
    const FakeUserNames names(language);
    const FakeIconDownloaders icons;
    FakeScoreLanguageData fakeData;
    // An empty array is the stored form of having no such entry.
    if (data.previousRefreshInfo.is_array() && !data.previousRefreshInfo.empty())
        fakeData.previousRefreshInfo = GetScoreInfo(names, icons, data.previousRefreshInfo);

    std::vector<ScoreInfo> infos;
    if (data.scoreInfos.is_array()) {
        infos.reserve(scoreListUserCount);
        // An element that cannot be read is left out, and generation fills its rank with a new
        // competitor.
        for (const auto& element : data.scoreInfos)
            if (auto info = GetScoreInfo(names, icons, element)) infos.push_back(std::move(*info));
    }
    // Generation keys the entries by rank and builds around the player: a stored board that
    // breaks that is rebuilt from the player's entry alone (or from nothing).
    if (!infos.empty()) {
        if (std::string damage = FindDamage(infos); !damage.empty()) {
            Engine::Log::Warning("Stored leaderboard of " + std::string(GameFramework::Localization::ToString(language)) +
                                 " is damaged (" + damage + "); rebuilding it");
            const ScoreInfo* local = GetLocalUserScoreInfo(infos);
            std::vector<ScoreInfo> kept;
            // The copy is taken before infos is replaced, because local points into it.
            if (local != nullptr) kept.push_back(*local);
            infos = std::move(kept);
        }
    }
    // Runs for intact boards too, as a stored board normally holds only part of the ranks.
    fakeData.scoreInfos = FakeScoreGenerator::Generate(std::move(infos), language);
    return fakeData;
}

FakeScoreUtility::LanguageData FakeScoreUtility::SetLanguageData(const FakeScoreLanguageData& fakeData) {
    LanguageData data;
    data.previousRefreshInfo = fakeData.previousRefreshInfo ? SetScoreInfo(*fakeData.previousRefreshInfo) : nlohmann::json::array();
    data.scoreInfos = nlohmann::json::array();
    for (const auto& info : SimplifyScoreInfos(fakeData.scoreInfos)) data.scoreInfos.push_back(SetScoreInfo(info));
    return data;
}

// Prepares all names and icons for a single entry; for a whole board, use the overload that shares
// them.
std::optional<ScoreInfo> FakeScoreUtility::GetScoreInfo(Language language, const nlohmann::json& array) {
    return GetScoreInfo(FakeUserNames(language), FakeIconDownloaders(), array);
}

std::optional<ScoreInfo> FakeScoreUtility::GetScoreInfo(const FakeUserNames& names, const FakeIconDownloaders& icons,
                                                        const nlohmann::json& array) {
    // The layout is id, rank, value, icon type, as SetScoreInfo writes it; further elements are
    // ignored.
    if (!array.is_array() || array.size() < 4 || !array[0].is_string()) return std::nullopt;
    int rank = 0, value = 0, iconType = 0;
    if (!ReadInt(array[1], 1, scoreListUserCount, rank) || !ReadInt(array[2], 0, maxStoredValue, value) ||
        !ReadInt(array[3], INT32_MIN, INT32_MAX, iconType))
        return std::nullopt;
    std::string id = array[0].get<std::string>();
    if (id.empty()) return std::nullopt;
    // Made before the id is moved into the entry, since the name needs its text.
    std::string name = names.Get(id);
    return ScoreInfo(std::move(id), std::move(name), rank, value, icons.Get(iconType));
}

nlohmann::json FakeScoreUtility::SetScoreInfo(const ScoreInfo& info) {
    // Stays 0 when the entry has no downloader or one of another kind.
    int iconType = 0;
    if (auto* fake = dynamic_cast<const FakeIconDownloader*>(info.iconDownloader.get()))
        iconType = static_cast<int>(fake->IconType());
    return nlohmann::json::array({info.id, info.rank, info.value, iconType});
}

// Keeps the head of the board and ten ranks on either side of the player: at rank 500 that is 490
// to 510. Without a player only the head is kept.
std::vector<ScoreInfo> FakeScoreUtility::SimplifyScoreInfos(const std::vector<ScoreInfo>& infos) {
    const ScoreInfo* local = GetLocalUserScoreInfo(infos);
    std::vector<ScoreInfo> kept;
    for (const auto& info : infos) {
        const bool head = info.rank <= scoreListHeadCount;
        const bool near = local != nullptr && std::abs(info.rank - local->rank) <= 10;
        if (head || near) kept.push_back(info);
    }
    std::stable_sort(kept.begin(), kept.end(), [](const ScoreInfo& a, const ScoreInfo& b) { return a.rank < b.rank; });
    return kept;
}

}  // namespace Orvane::Strategy::Leaderboard::FakeScore
