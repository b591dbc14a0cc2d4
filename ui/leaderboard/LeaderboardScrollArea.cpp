/*
 * Shows a long leaderboard by working out a height for every entry and giving row objects to those
 * near the viewport. New data and scroll events both lead to UpdateContainers, which recomputes
 * the row tops, puts rows that left the range into the pool and takes rows for the entries that
 * came in. Locate and ScrollToIndex move the content and then run the same pass. Whatever reads
 * the row tops relies on UpdatePositions having run since the list or a height scale last changed.
 */
#include "ui/leaderboard/LeaderboardScrollArea.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/Tween.h"
#include "engine/ui/ScreenTemplate.h"

namespace Orvane::UI::Leaderboard {
using Engine::Tween::Ease;

void LeaderboardScrollArea::ReadTemplate(Engine::UI::TemplateSettings& s, Engine::GameObject& node, Engine::UI::TemplateBuild& build) {
    auto* area = node.AddComponent<LeaderboardScrollArea>();
    build.Reference(s, "scrollView", node, [area, &build](Engine::GameObject& target) {
        auto* scroll = target.GetComponent<Engine::UI::ScrollView>();
        if (!scroll) build.Fail("leaderboardScrollArea: scrollView names no node with a scrollView");
        area->scrollRect = Engine::WeakRef<Engine::UI::ScrollView>(scroll);
    });
    build.Reference(s, "rowTemplate", node, [area, &build](Engine::GameObject& target) {
        if (!target.GetComponent<LeaderboardItem>()) build.Fail("leaderboardScrollArea: rowTemplate names no node with a leaderboardItem");
        area->rowTemplate = Engine::WeakRef<Engine::GameObject>(&target);
    });
}

// The copy constructor carries over the original's two references; mapping them makes the copy
// drive its own scroll view and template. Rows, pool and positions are not copied, so the copy
// builds its own.
void LeaderboardScrollArea::OnCopied(const Engine::CloneMap& map) {
    scrollRect = Engine::WeakRef<Engine::UI::ScrollView>(map.Map(scrollRect.Get()));
    rowTemplate = Engine::WeakRef<Engine::GameObject>(map.Map(rowTemplate.Get()));
}

void LeaderboardScrollArea::OnInitialize() {
    if (auto* row = rowTemplate.Get()) {
        row->SetActive(false);
        if (auto* item = row->GetComponent<LeaderboardItem>()) {
            itemHeights = item->GetHeights();
            itemSpacing = item->Spacing();
        }
    }
    if (auto* scroll = scrollRect.Get())
        scrollSubscription = scroll->OnValueChanged().Subscribe([this](Engine::Vector2) { UpdateContainers(); });
    for (int i = 0; i < 10; ++i)
        if (LeaderboardItem* row = TakeRow()) {
            row->Owner()->SetActive(false);
            pool.emplace_back(row);
        }
}

void LeaderboardScrollArea::OnDestroy() {
    // The subscription and the tween both hold callbacks that use this object, so both end before
    // the base class is torn down.
    scrollSubscription = {};
    KillTween(tween);
    GameFrameworkBehaviour::OnDestroy();
}

// Prefers a pooled row, dropping entries whose object has been destroyed, and copies the template
// when none is left. Filling and placing the row is left to UpdateContainers. Returns null when
// the scroll view, its content or the template is gone.
LeaderboardItem* LeaderboardScrollArea::TakeRow() {
    while (!pool.empty()) {
        Engine::WeakRef<LeaderboardItem> row = pool.back();
        pool.pop_back();
        if (row) {
            row->Owner()->SetActive(true);
            return row.Get();
        }
    }
    Engine::UI::ScrollView* scroll = scrollRect.Get();
    Engine::GameObject* source = rowTemplate.Get();
    if (!scroll || !source || !scroll->Content()) return nullptr;
    Engine::GameObject* copy = Engine::Instantiate(*source, scroll->Content()->Owner());
    if (!copy) return nullptr;
    copy->SetActive(true);
    auto* rect = Engine::UI::RectTransform::Of(copy);
    if (rect) {
        // Rows hang from the content's top edge across its width.
        rect->SetAnchors({0, 1}, {1, 1});
        rect->SetPivot({0.5f, 1});
        rect->SetSizeDelta({0, rect->SizeDelta().y});
    }
    auto* item = copy->GetComponent<LeaderboardItem>();
    InitializeObject(item);
    return item;
}

// Keeps one entry more than there are rows, so row k spans positions[k] to positions[k + 1]:
// heights 100, 100 and 60 give 0, 100, 200, 260. An empty list leaves the single entry 0.
void LeaderboardScrollArea::UpdatePositions() {
    positions.resize(itemInfos.size() + 1);
    float y = 0;
    for (std::size_t k = 0; k < itemInfos.size(); ++k) {
        positions[k] = y;
        y += LeaderboardItem::CalculateHeight(itemHeights, itemSpacing, *itemInfos[k]).second;
    }
    positions[itemInfos.size()] = y;
}

// Clamps the index: with positions 0, 100, 260, index -1 gives 0 and index 5 gives 260, the end of
// the list.
float LeaderboardScrollArea::Position(int index) const {
    if (positions.empty()) return 0;
    return positions[std::clamp<std::size_t>(static_cast<std::size_t>(std::max(index, 0)), 0, positions.size() - 1)];
}

float LeaderboardScrollArea::RowHeight(int index) const {
    if (index < 0 || index + 1 >= static_cast<int>(positions.size())) return 0;
    return positions[index + 1] - positions[index];
}

float LeaderboardScrollArea::ContentY() const {
    auto* scroll = scrollRect.Get();
    return scroll && scroll->Content() ? scroll->Content()->AnchoredPosition().y : 0;
}

void LeaderboardScrollArea::SetContentY(float y) {
    auto* scroll = scrollRect.Get();
    if (!scroll || !scroll->Content()) return;
    scroll->StopMovement();
    scroll->Content()->SetAnchoredPosition({scroll->Content()->AnchoredPosition().x, y});
}

float LeaderboardScrollArea::ViewportHeight() const {
    auto* scroll = scrollRect.Get();
    return scroll && scroll->Viewport() ? scroll->Viewport()->Size().y : 0;
}

// Releases rows before taking new ones, so that the second pass can reuse them at once.
void LeaderboardScrollArea::UpdateContainers() {
    // Moving rows moves nothing the scroll view reports, but guard against re-entry all the same.
    if (updating) return;
    updating = true;
    UpdatePositions();
    const float m = std::max(itemHeights.other, itemHeights.local);
    const float y = ContentY();
    const float h = ViewportHeight();
    const int n = static_cast<int>(itemInfos.size());
    // Positions only grow: the rows in view are one range.
    const float top = y - 2 * m, bottom = y + h + 2 * m;
    // upper_bound finds the first row starting below top; the one before it may still reach into
    // the range. With many rows 100 high, m = 100, y = 450 and h = 300, top is 250 and bottom 950,
    // so first is 2 and last, which is exclusive, is 10.
    int first = static_cast<int>(std::upper_bound(positions.begin(), positions.begin() + n, top) - positions.begin()) - 1;
    first = std::max(first, 0);
    int last = first;
    while (last < n && positions[last] <= bottom) ++last;
    for (auto it = containers.begin(); it != containers.end();) {
        if (it->first < first || it->first >= last || !it->second) {
            if (it->second) {
                it->second->Owner()->SetActive(false);
                pool.push_back(it->second);
            }
            it = containers.erase(it);
        } else {
            ++it;
        }
    }
    for (int k = first; k < last; ++k) {
        // The search looks at row tops alone, so with the content scrolled far past the end it
        // settles on the last row, even if that row's bottom is above the range.
        if (positions[k] + RowHeight(k) < top) continue;
        auto it = containers.find(k);
        LeaderboardItem* row = it != containers.end() ? it->second.Get() : nullptr;
        if (!row) {
            row = TakeRow();
            if (!row) break;
            containers[k] = Engine::WeakRef<LeaderboardItem>(row);
        }
        // Compares pointers, so a change inside an info does not cause a refill here. Size and
        // position are set regardless, which lets a changing height scale show.
        if (row->Iteminfo() != itemInfos[k]) row->UpdateInfo(itemInfos[k]);
        if (auto* rect = Engine::UI::RectTransform::Of(row->Owner())) {
            rect->SetSizeDelta({rect->SizeDelta().x, RowHeight(k)});
            rect->SetAnchoredPosition({0, -positions[k]});
        }
    }
    if (auto* scroll = scrollRect.Get(); scroll && scroll->Content()) {
        auto* content = scroll->Content();
        content->SetSizeDelta({content->SizeDelta().x, positions[n]});
    }
    updating = false;
}

void LeaderboardScrollArea::SetItemInfo(InfoList infos) {
    itemInfos = std::move(infos);
    UpdateContainers();
}

// Keeps y between 0 and the list height less the viewport: 2000 and 800 allow up to 1200, and a
// list shorter than the view allows just 0. Positions must be current.
void LeaderboardScrollArea::ClampContent() {
    const float total = positions.empty() ? 0 : positions.back();
    SetContentY(std::clamp(ContentY(), 0.0f, std::max(0.0f, total - ViewportHeight())));
}

void LeaderboardScrollArea::Locate(int index) {
    const int n = static_cast<int>(itemInfos.size());
    // Comes first because the target and the clamp both read positions; the rows are chosen last,
    // once the content is in its final place.
    UpdatePositions();
    SetContentY(Position(std::clamp(index, 0, std::max(n - 1, 0))));
    ClampContent();
    UpdateContainers();
}

LeaderboardItem* LeaderboardScrollArea::FindItem(const std::string& id) const {
    for (const auto& [index, row] : containers)
        if (row && row->Iteminfo() && row->Iteminfo()->Id() == id) return row.Get();
    return nullptr;
}

// Starting a tween kills the one before. The wait keeps its own copy of the handle, so it follows
// this tween even if the member is replaced, and it also ends when the tween goes inactive without
// completing. The floor on the duration covers moves over no distance.
Engine::WaitUntil LeaderboardScrollArea::TweenValue(float from, float to, float duration, Ease ease, std::function<void(float)> step) {
    KillTween(tween);
    tween = Engine::Tween::Value(from, to, std::max(duration, 0.0001f), std::move(step)).SetEase(ease);
    Engine::Tween::TweenHandle handle = tween;
    return Engine::WaitUntil([handle] { return !handle.IsActive() || handle.IsComplete(); });
}

Engine::Routine LeaderboardScrollArea::ScrollToIndex(int index, float speed, std::string previousId, std::string currentId,
                                                      std::function<void()> updateRank) {
    speed = std::max(speed, 1.0f);
    std::shared_ptr<LeaderboardItem::Info> previous;
    // FindItem sees built rows alone, so previous stays null for an entry out of view; the fold is
    // then skipped and, with fullHeight at 0, so is the growth at the end.
    if (LeaderboardItem* row = FindItem(previousId)) previous = row->Iteminfo();
    // Dividing by the scale gives the height at scale 1: a row 60 high at scale 0.5 gives 120, and
    // folding it at speed 600 takes 120 * 0.5 / 600 = 0.1 seconds.
    const float fullHeight = previous ? LeaderboardItem::CalculateHeight(itemHeights, itemSpacing, *previous).second /
                                            std::max(previous->HeightScale(), 0.0001f)
                                      : 0;
    if (previous) {
        // The row folds away with the content's bottom edge held, so the rows above slide down.
        const float bottom = ContentY() - positions.back();
        const float from = previous->HeightScale();
        // Lambdas and waits are named values: g++ 12 destroys a lambda made inside co_await
        // twice.
        std::function<void(float)> fold = [this, previous, bottom](float value) {
            previous->SetHeightScale(value);
            // This update makes positions.back() the shrunken height; the one at the end picks
            // rows for the moved content. With y 500 and height 2000, bottom is -1500, so at
            // height 1940 y becomes 440.
            UpdateContainers();
            SetContentY(bottom + positions.back());
            ClampContent();
            UpdateContainers();
        };
        Engine::WaitUntil folded = TweenValue(from, 0.0001f, fullHeight * from / speed, Ease::InQuad, std::move(fold));
        co_await folded;
    }
    const float start = ContentY();
    const float target = std::clamp(Position(index), 0.0f, std::max(0.0f, positions.back() - ViewportHeight()));
    std::function<void(float)> scroll = [this](float value) {
        SetContentY(value);
        UpdateContainers();
    };
    Engine::WaitUntil scrolled = TweenValue(start, target, std::abs(target - start) / speed, Ease::OutQuad, std::move(scroll));
    co_await scrolled;
    co_await Engine::WaitSeconds(0.25f);
    // Runs before the search below, so that if it replaces the list, the new one is searched.
    if (updateRank) updateRank();
    std::shared_ptr<LeaderboardItem::Info> current;
    for (const auto& info : itemInfos)
        if (info->Id() == currentId) current = info;
    if (current && fullHeight > 0) {
        std::function<void(float)> grow = [this, current](float value) {
            current->SetHeightScale(value);
            UpdateContainers();
            ClampContent();
            UpdateContainers();
        };
        Engine::WaitUntil grown = TweenValue(current->HeightScale(), 1.0f, 0.5f, Ease::InOutSine, std::move(grow));
        co_await grown;
    }
}

}  // namespace Orvane::UI::Leaderboard
