/*
 * Turns a loaded score list into the rows of a board and, after an update, moves the player's row
 * from its old place to its new one. SetScoreList starts a routine that makes one shared Info per
 * score; the list and the podium draw from these, and later changes of rank, score or alpha go
 * through them and redraw the rows. In an update that moves the player past others, the player is
 * listed twice: under PreviousId at the old score, and as a hidden flat row at the new one.
 * PlayUpdateAnimation needs both, so it runs after the build, as in ShowWeeklyBoard.
 */
#include "ui/leaderboard/LeaderboardPanel.h"

#include <algorithm>
#include <cmath>

#include "app/SystemManager.h"
#include "app/localization/LocalizationSystem.h"
#include "app/storage/StorageSystem.h"
#include "engine/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScreenTemplate.h"
#include "engine/ui/UITweens.h"
#include "records/LeaderboardData.h"
#include "strategy/StrategyManager.h"
#include "strategy/leaderboard/LeaderboardManager.h"
#include "strategy/leaderboard/fake-score/FakeScoreUtility.h"
#include "ui/view/Localized.h"

namespace Orvane::UI::Leaderboard {
namespace {
using Engine::Tween::Ease;
using Strategy::Leaderboard::FakeScore::FakeScoreUtility;

// These ids tell the player's two rows apart during an update. The new row is looked up both by
// LocalId and by currentLocalUserInfo->id, so the two must be equal for the animation to act on a
// single row.
const std::string LocalId(FakeScoreUtility::localUserId);
const std::string PreviousId(FakeScoreUtility::localUserPreviousId);

// Null without a strategy system. The row build then goes on without the previous refresh record,
// and ShowWeeklyBoard ends at once.
Strategy::Leaderboard::LeaderboardManager* Manager() {
    auto* strategy = SystemManager::Strategy();
    return strategy ? &strategy->Leaderboard() : nullptr;
}

}  // namespace

void LeaderboardPanel::ReadTemplate(Engine::UI::TemplateSettings& s, Engine::GameObject& node, Engine::UI::TemplateBuild& build) {
    auto* panel = node.AddComponent<LeaderboardPanel>();
    build.Reference(s, "scrollArea", node, [panel, &build](Engine::GameObject& target) {
        auto* area = target.GetComponent<LeaderboardScrollArea>();
        if (!area) build.Fail("leaderboardPanel: scrollArea names no node with a leaderboardScrollArea");
        panel->scrollArea = Engine::WeakRef<LeaderboardScrollArea>(area);
    });
    const std::vector<std::string> tops = s.Strings("topItems");
    // Sized before the deferred lookups run, so each one writes its own slot and the podium keeps
    // the order of the template. The lookups hold i and path by value because the loop's variables
    // are gone by then.
    panel->topItems.resize(tops.size());
    for (std::size_t i = 0; i < tops.size(); ++i) {
        Engine::GameObject* from = &node;
        build.AfterTree([panel, i, from, path = tops[i], &build] {
            auto* top = build.Find(*from, path).GetComponent<LeaderboardTopItem>();
            if (!top) build.Fail("leaderboardPanel: the top item '" + path + "' has no leaderboardTopItem");
            panel->topItems[i] = Engine::WeakRef<LeaderboardTopItem>(top);
        });
    }
    // out is a field of the panel, not a local, so the callback can still write it after this
    // method has returned. A missing key leaves the reference empty, and the code that uses it
    // checks for that.
    auto node_ref = [&](const char* key, Engine::WeakRef<Engine::GameObject>& out) {
        if (s.Has(key)) build.Reference(s, key, node, [&out](Engine::GameObject& target) { out = Engine::WeakRef<Engine::GameObject>(&target); });
    };
    node_ref("week", panel->imageWeek);
    node_ref("time", panel->imageTime);
    node_ref("animLayer", panel->animLayer);
    node_ref("rowTemplate", panel->rowTemplate);
    if (s.Has("textTime"))
        build.Reference(s, "textTime", node, [panel, &build](Engine::GameObject& target) {
            auto* text = target.GetComponent<Engine::UI::Text>();
            if (!text) build.Fail("leaderboardPanel: textTime names no node with a text");
            panel->textTime = Engine::WeakRef<Engine::UI::Text>(text);
        });
}

// The copy constructor takes over the source's references, so each is mapped to its counterpart in
// the cloned tree; otherwise the copy would draw into the source's rows. A node reference added to
// that constructor needs a line here too.
void LeaderboardPanel::OnCopied(const Engine::CloneMap& map) {
    scrollArea = Engine::WeakRef<LeaderboardScrollArea>(map.Map(scrollArea.Get()));
    for (auto& top : topItems) top = Engine::WeakRef<LeaderboardTopItem>(map.Map(top.Get()));
    imageWeek = Engine::WeakRef<Engine::GameObject>(map.Map(imageWeek.Get()));
    imageTime = Engine::WeakRef<Engine::GameObject>(map.Map(imageTime.Get()));
    textTime = Engine::WeakRef<Engine::UI::Text>(map.Map(textTime.Get()));
    animLayer = Engine::WeakRef<Engine::GameObject>(map.Map(animLayer.Get()));
    rowTemplate = Engine::WeakRef<Engine::GameObject>(map.Map(rowTemplate.Get()));
}

void LeaderboardPanel::OnInitialize() {
    InitializeObject(scrollArea.Get());
    itemInfos.clear();
    topItemInfos.clear();
    // The handler holds this, so the subscription must not outlive the panel; OnDestroy clears it.
    if (auto* strategy = SystemManager::Strategy())
        timeSubscription = strategy->OnTimeChanged().Subscribe([this](const Strategy::TimeChangedData&) { UpdateTextTime(); });
    for (auto& top : topItems) InitializeObject(top.Get());
    ReadUpdateTime();
}

// Without storage the last known reset time stays, and the text is still redrawn from it.
void LeaderboardPanel::ReadUpdateTime() {
    if (auto* storage = SystemManager::Storage())
        leaderboardUpdateTime = storage->UserData().Leaderboard().FakeScoreSaveDataView().resetTime;
    UpdateTextTime();
}

void LeaderboardPanel::OnDestroy() {
    // The sequence's callback uses this and itemInfos, so it is stopped before the panel goes. A
    // routine waiting in Finished also sees the killed sequence as done.
    KillTween(sequenceUpdate);
    timeSubscription = {};
    GameFrameworkBehaviour::OnDestroy();
}

std::pair<std::string, std::vector<std::string>> LeaderboardPanel::TimeText(System::TimeSpan left) {
    // Only the two largest units are shown: 26 hours give 1 and 2 as "1d2h", 90 minutes give
    // "0d1h", and 59 minutes fall through to minutes and seconds. A negative span, with the reset
    // already past, shows zeros instead of negative parts.
    if (left.TotalHours() >= 1) return {"{0}d{1}h", {std::to_string(left.Days()), std::to_string(left.Hours())}};
    if (left.Ticks() >= 0) return {"{0}m{1}s", {std::to_string(left.Minutes()), std::to_string(left.Seconds())}};
    return {"{0}m{1}s", {"0", "0"}};
}

void LeaderboardPanel::UpdateTextTime() {
    Engine::UI::Text* text = textTime.Get();
    auto* strategy = SystemManager::Strategy();
    if (!text || !strategy) return;
    auto [key, values] = TimeText(leaderboardUpdateTime - strategy->StrategyTime());
    ShowLocalized(text, key, values);
}

// Nothing in this class activates the two badges again, so a panel that has hidden them keeps them
// hidden for later boards.
void LeaderboardPanel::HideWeekAndTime() {
    if (auto* node = imageWeek.Get()) node->SetActive(false);
    if (auto* node = imageTime.Get()) node->SetActive(false);
    for (auto& top : topItems)
        if (top) top->HideReward();
}

void LeaderboardPanel::SetScoreList(std::shared_ptr<Strategy::Leaderboard::ScoreListBase> scoreList, bool update,
                                    std::function<void()> onLoaded) {
    if (!scoreList) return;
    // Cleared before the routine starts, so a wait on IsLoaded cannot be satisfied by the board
    // shown before. A null list returns earlier and leaves the present board and its flag alone.
    loaded = false;
    // A build still loading is stopped, so that an older list cannot finish later and overwrite
    // the rows of the newer one.
    if (generate) StopCoroutine(generate);
    generate = StartCoroutine(StartGenerateUI(std::move(scoreList), update, std::move(onLoaded)));
}

Engine::Routine LeaderboardPanel::StartGenerateUI(std::shared_ptr<Strategy::Leaderboard::ScoreListBase> scoreList, bool update,
                                                  std::function<void()> onLoaded) {
    co_await scoreList->LoadScoreInfos();
    // Runs when the scores are there but before the rows are made: ItemInfos still holds the
    // earlier board and IsLoaded is false.
    if (onLoaded) onLoaded();
    std::vector<ScoreInfo> entries = scoreList->ScoreInfos();
    ScoreInfo local;
    if (scoreList->TryGetLocalUserScoreInfo(local))
        for (const auto& entry : entries)
            if (entry.id == local.id) currentLocalUserInfo = entry;
    // The podium gets its own Info objects, made before the old entry of the player is added and
    // before ranks are shifted for the animation, so it shows the final standing from the start.
    topItemInfos.clear();
    for (const auto& entry : entries) {
        auto info = std::make_shared<LeaderboardItem::Info>(entry);
        if (currentLocalUserInfo && entry.id == currentLocalUserInfo->id) info->SetIsLocal(true);
        topItemInfos.push_back(info);
    }
    ScoreInfo previous;
    if (update && currentLocalUserInfo && scoreList->TryGetPreviousLocalUserScoreInfo(previous)) {
        // The old score joins the list as a separate competitor under its own id, and all ranks
        // are then worked out again with both entries in place.
        previous.id = PreviousId;
        entries.push_back(previous);
        FakeScoreUtility::UpdateRank(entries);
        int currentRank = 0, previousRank = 0;
        for (const auto& entry : entries) {
            if (entry.id == currentLocalUserInfo->id) currentRank = entry.rank;
            if (entry.id == PreviousId) previousRank = entry.rank;
        }
        // Ranks 7 and 8 leave nobody between the old and new entry, so there is no move to show.
        // The old entry is removed, the ranks are closed up again, and the reset
        // previousLocalUserInfo makes PlayUpdateAnimation return at once. Ranks 5 and 8 have two
        // rivals between them and keep both entries.
        if (std::abs(currentRank - previousRank) <= 1) {
            entries.erase(std::remove_if(entries.begin(), entries.end(), [](const ScoreInfo& e) { return e.id == PreviousId; }),
                          entries.end());
            FakeScoreUtility::UpdateRank(entries);
            previousLocalUserInfo.reset();
        } else {
            for (const auto& entry : entries)
                if (entry.id == PreviousId) previousLocalUserInfo = entry;
        }
    }
    std::optional<ScoreInfo> previousRefresh;
    // update chooses which of the manager's two records is read. All rows get the same one, or
    // none if the lookup fails.
    if (auto* manager = Manager()) {
        ScoreInfo info;
        if (update ? manager->TryGetPreviousRefreshLocalUserInfo(info) : manager->TryGetLanguageDataPreviousRefreshInfo(info))
            previousRefresh = info;
    }
    itemInfos.clear();
    itemInfos.reserve(entries.size());
    for (const auto& entry : entries) {
        auto info = std::make_shared<LeaderboardItem::Info>(entry);
        if ((currentLocalUserInfo && entry.id == currentLocalUserInfo->id) || (previousLocalUserInfo && entry.id == previousLocalUserInfo->id))
            info->SetIsLocal(true);
        info->SetPreviousLocalUserInfo(previousRefresh);
        itemInfos.push_back(info);
    }
    if (update && currentLocalUserInfo && previousLocalUserInfo) {
        // The list reads as before the level: the player's new row is there but flat.
        const int current = IndexOf(currentLocalUserInfo->id);
        if (current >= 0) {
            const int rank = itemInfos[current]->Rank();
            itemInfos[current]->SetAlpha(0);
            itemInfos[current]->SetHeightScale(0.0001f);
            // The hidden row keeps its rank and those after it close the gap. With the new row at
            // 5, rivals at 6 and 7 and the old row at 8, the screen shows 5, 6 and 7. Rank 5 now
            // belongs to two rows, which GenerateUI has to allow for; the first callback of
            // PlayUpdateAnimation undoes the shift.
            for (auto& info : itemInfos)
                if (info != itemInfos[current] && info->Rank() > rank) info->SetRank(info->Rank() - 1);
        }
    }
    GenerateUI();
    // A first board sets the reset time as it is made.
    ReadUpdateTime();
    // Set last, since waiting code goes straight on to the rows and to the animation.
    loaded = true;
}

Engine::Routine LeaderboardPanel::ShowWeeklyBoard(bool update) {
    auto* manager = Manager();
    if (!manager) co_return;
    SetScoreList(manager->GetFakeScoreList(Localization::CurrentLanguage()), update);
    Engine::WaitUntil built([this] { return loaded; });
    co_await built;
    if (update) co_await PlayUpdateAnimation();
}

int LeaderboardPanel::IndexOf(const std::string& id) const {
    for (std::size_t i = 0; i < itemInfos.size(); ++i)
        if (itemInfos[i]->Id() == id) return static_cast<int>(i);
    return -1;
}

void LeaderboardPanel::GenerateUI() {
    LeaderboardScrollArea* area = scrollArea.Get();
    if (!area) return;
    // The moving row of an earlier board would stand over the new one.
    if (LeaderboardItem* floating = floatingRow.Get()) Engine::Destroy(floating->Owner());
    floatingRow = {};
    area->SetItemInfo(itemInfos);
    // Gives the list index of the row with this rank, or 0, the top, if there is none. skipLocal
    // passes over the hidden new row, which can share its rank with the rival below it.
    auto find = [this](int rank, bool skipLocal) {
        for (std::size_t i = 0; i < itemInfos.size(); ++i)
            if (itemInfos[i]->Rank() == rank && !(skipLocal && itemInfos[i]->Id() == LocalId)) return static_cast<int>(i);
        return 0;
    };
    int index = 0;
    if (previousLocalUserInfo) {
        const int previous = IndexOf(previousLocalUserInfo->id);
        // The list opens two ranks above the player for some context: rank 12 starts at the row of
        // rank 10, and ranks 1 to 3 start at rank 1.
        if (previous >= 0) index = find(std::max(1, itemInfos[previous]->Rank() - 2), true);
    } else if (currentLocalUserInfo) {
        const int current = IndexOf(currentLocalUserInfo->id);
        if (current >= 0) index = find(std::max(1, itemInfos[current]->Rank() - 2), false);
    }
    area->Locate(index);
    // A board of fewer entries than podium places leaves the empty places out.
    for (std::size_t i = 0; i < topItems.size(); ++i) {
        if (!topItems[i]) continue;
        topItems[i]->Owner()->SetActive(i < topItemInfos.size());
        if (i < topItemInfos.size()) topItems[i]->UpdateInfo(topItemInfos[i]);
    }
}

int LeaderboardPanel::ScrollIndex(int from, int to, int n) {
    // Aims two rows above the target but no further than n - 5. With n = 50, a climb from 40 to 10
    // gives 8. A move down whose start is at or below that row steps back one more: 5 to 7 gives
    // 5, then 4. Near the end it steps back twice: 47 to 48 gives 45, then 43. The result is never
    // below 0.
    int scrollIndex = std::max(0, std::min(to - 2, n - 5));
    if (to >= from && from >= scrollIndex) {
        scrollIndex = std::max(0, scrollIndex - 1);
        if (to >= n - 3) scrollIndex = std::max(0, scrollIndex - 1);
    }
    return scrollIndex;
}

float LeaderboardPanel::ScrollSpeed(int from, int to, float timeScale) {
    // At time scale 1 a move of 30 rows scrolls at 1500, while 16 rows or fewer get the minimum of
    // 800.
    return std::max(800.0f, timeScale * static_cast<float>(std::abs(to - from)) * 50.0f);
}

Engine::WaitUntil LeaderboardPanel::Finished(Engine::Tween::SequenceHandle sequence) {
    // An inactive sequence counts as finished, so killing it cannot leave the routine waiting
    // forever. The handle is held by value, so the wait stays with this sequence when
    // sequenceUpdate is replaced.
    return Engine::WaitUntil([sequence] { return !sequence.IsActive() || sequence.IsComplete(); });
}

Engine::Routine LeaderboardPanel::PlayUpdateAnimation() {
    LeaderboardScrollArea* area = scrollArea.Get();
    Engine::GameObject* layer = animLayer.Get();
    if (!area || !layer || !previousLocalUserInfo || !currentLocalUserInfo) co_return;
    area->BeginScrollAnimation(previousLocalUserInfo->value < currentLocalUserInfo->value);
    LeaderboardItem* localRow = area->FindItem(PreviousId);
    const int to = IndexOf(currentLocalUserInfo->id);
    const int from = IndexOf(PreviousId);
    if (to < 0) co_return;
    std::shared_ptr<LeaderboardItem::Info> currentInfo = itemInfos[to];
    if (!localRow || from < 0) co_return;
    // The floating row draws from its own copy, so its score and rank can change without touching
    // the list. The row in the list is only made transparent and still keeps its place.
    std::shared_ptr<LeaderboardItem::Info> animInfo = localRow->Iteminfo()->Clone();
    localRow->Iteminfo()->SetAlpha(0);
    animInfo->SetAlpha(1);

    Engine::GameObject* source = rowTemplate ? rowTemplate.Get() : (area->RowTemplate() ? area->RowTemplate()->Owner() : nullptr);
    if (!source) co_return;
    Engine::GameObject* copy = Engine::Instantiate(*source, layer);
    if (!copy) co_return;
    copy->SetActive(true);
    auto* floating = copy->GetComponent<LeaderboardItem>();
    auto* rect = Engine::UI::RectTransform::Of(copy);
    auto* localRect = Engine::UI::RectTransform::Of(localRow->Owner());
    if (!floating || !rect || !localRect) co_return;
    floatingRow = Engine::WeakRef<LeaderboardItem>(floating);
    InitializeObject(floating);
    floating->UpdateInfo(animInfo);
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(localRect->Size());
    // Averages two opposite corners, so the result does not depend on the pivot: (0, 0) and (200,
    // 100) give (100, 50).
    auto centre = [](Engine::UI::RectTransform* r) {
        const auto corners = r->WorldCorners();
        return Engine::Vector2((corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2);
    };
    rect->SetPosition(centre(localRect));

    const int n = static_cast<int>(itemInfos.size());
    const int scrollIndex = ScrollIndex(from, to, n);
    const float speed = ScrollSpeed(from, to, Engine::Time::TimeScale());
    // The floating row can be destroyed while the routine waits, for example when GenerateUI
    // builds another board. This reference tells whether rect may still be used after the scroll.
    Engine::WeakRef<Engine::UI::RectTransform> weakRect(rect);
    auto* areaRect = Engine::UI::RectTransform::Of(area->Owner());
    const Engine::Vector2 middle = areaRect ? centre(areaRect) : centre(rect);
    const int startScore = animInfo->Score();
    const int endScore = currentInfo->Score();
    const int currentRank = currentInfo->Rank();

    KillTween(sequenceUpdate);
    sequenceUpdate = Engine::Tween::Sequence();
    sequenceUpdate.Append(Engine::UI::TweenScale(rect, 1.1f, 0.5f).SetEase(Ease::InOutSine));
    sequenceUpdate.Join(Engine::UI::TweenPosition(rect, middle, 0.5f).SetEase(Ease::InOutSine));
    // Runs alongside the lift, and each step redraws the floating row with a whole number: from
    // 100 to 150 it passes 125 halfway.
    sequenceUpdate.Join(Engine::Tween::Value(static_cast<float>(startScore), static_cast<float>(endScore), 0.5f,
                                             [animInfo](float value) { animInfo->SetScore(static_cast<int>(std::lround(value))); })
                            .SetEase(Ease::InOutSine));
    // Runs after the lift, with the ranks as StartGenerateUI left them. Take the new row at 5,
    // rivals at 5 and 6, the old row at 7 and a rival at 8. The first loop makes the others 6, 7,
    // 8 and 9; the second takes the last from 9 to 8. The rivals end at 6, 7 and 8, with the new
    // row at 5. In a move down, the second loop lowers the new row as well.
    sequenceUpdate.AppendCallback([this, currentInfo, currentRank, from] {
        // The rows the player passed move down a place, those below the old place back up.
        std::shared_ptr<LeaderboardItem::Info> previousInfo = itemInfos[from];
        for (auto& info : itemInfos)
            if (info != currentInfo && info->Rank() >= currentRank) info->SetRank(info->Rank() + 1);
        const int previousRank = previousInfo->Rank();
        for (auto& info : itemInfos)
            if (info != previousInfo && info->Rank() >= previousRank) info->SetRank(info->Rank() - 1);
    });
    Engine::WaitUntil lifted = Finished(sequenceUpdate);
    co_await lifted;

    animInfo->SetHideOffset(true);
    // A named value: g++ 12 destroys a lambda made inside co_await twice.
    std::function<void()> updateRank = [animInfo, currentInfo] { animInfo->SetRank(currentInfo->Rank()); };
    // updateRank reads the new row's rank when it is called, not now, so it gets the number after
    // the renumbering above.
    co_await area->ScrollToIndex(scrollIndex, speed, PreviousId, LocalId, std::move(updateRank));
    co_await Engine::WaitSeconds(0.25f);

    // Looked up after the scroll, because only then is the new row where the floating one should
    // land. If the list has no such row, the floating row stays in the middle and just shrinks
    // back.
    Engine::Vector2 target = middle;
    if (LeaderboardItem* row = area->FindItem(LocalId))
        if (auto* rowRect = Engine::UI::RectTransform::Of(row->Owner())) target = centre(rowRect);
    if (!weakRect) co_return;
    KillTween(sequenceUpdate);
    sequenceUpdate = Engine::Tween::Sequence();
    sequenceUpdate.Append(Engine::UI::TweenScale(rect, 1.0f, 0.5f).SetEase(Ease::InOutSine));
    sequenceUpdate.Join(Engine::UI::TweenPosition(rect, target, 0.5f).SetEase(Ease::InOutSine));
    Engine::WaitUntil landed = Finished(sequenceUpdate);
    co_await landed;
    animInfo->SetHideOffset(false);
    area->EndScrollAnimation();
}

}  // namespace Orvane::UI::Leaderboard
