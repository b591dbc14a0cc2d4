#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TemplateReader.h"
#include "framework/behaviour/GameFrameworkBehaviour.h"
#include "ui/leaderboard/LeaderboardItem.h"

namespace Orvane::UI::Leaderboard {

// The scrolling list of a board. Only the rows in view (and two row heights around it) exist:
// rows leaving the view go back to a pool and are handed the data of the rows coming in, so a
// list of a thousand entries costs what a screenful costs.
class LeaderboardScrollArea : public GameFramework::GameFrameworkBehaviour {
public:
    using InfoList = std::vector<std::shared_ptr<LeaderboardItem::Info>>;

    // "leaderboardScrollArea": scrollView (the node of the scroll view, "." by default),
    // rowTemplate (an inactive node with a leaderboardItem, copied for each row in view).
    static void ReadTemplate(Engine::UI::TemplateSettings& settings, Engine::GameObject& node, Engine::UI::TemplateBuild& build);
    LeaderboardScrollArea() = default;
    LeaderboardScrollArea(const LeaderboardScrollArea& other)
        : GameFrameworkBehaviour(other), scrollRect(other.scrollRect), rowTemplate(other.rowTemplate) {}

    void SetItemInfo(InfoList infos);
    const InfoList& ItemInfos() const { return itemInfos; }
    // Puts row `index` at the top of the view (as far as the list allows).
    void Locate(int index);
    // The row in view that shows `id`, or none.
    LeaderboardItem* FindItem(const std::string& id) const;
    // Flattens the row of `previousId`, scrolls to `index` at `speed` units a second, runs
    // `updateRank` and lets the row of `currentId` grow to the flattened row's height.
    Engine::Routine ScrollToIndex(int index, float speed, std::string previousId, std::string currentId, std::function<void()> updateRank);
    void BeginScrollAnimation(bool) {}
    void EndScrollAnimation() {}

    // Layout figures, for the panel and tests.
    float Position(int index) const;
    float RowHeight(int index) const;
    float ContentY() const;
    void SetContentY(float y);
    float ViewportHeight() const;
    // Rows that exist for the view now.
    int BuiltRowCount() const { return static_cast<int>(containers.size()); }
    Engine::UI::RectTransform* RowTemplate() const { return Engine::UI::RectTransform::Of(rowTemplate.Get()); }
    Engine::UI::ScrollView* Scroll() const { return scrollRect.Get(); }
    // Builds the rows in view and drops the others; the content takes the list's height.
    void UpdateContainers();

protected:
    void OnInitialize() override;
    void OnDestroy() override;
    void OnCopied(const Engine::CloneMap& map) override;

private:
    LeaderboardItem* TakeRow();
    void ClampContent();
    void UpdatePositions();
    // Starts the list's tween; the wait ends with it.
    Engine::WaitUntil TweenValue(float from, float to, float duration, Engine::Tween::Ease ease, std::function<void(float)> step);

    Engine::WeakRef<Engine::UI::ScrollView> scrollRect;
    Engine::WeakRef<Engine::GameObject> rowTemplate;
    LeaderboardItem::Heights itemHeights;
    float itemSpacing = 0;
    InfoList itemInfos;
    // Top of each row from the content's top, and the list's height at the end.
    std::vector<float> positions;
    std::map<int, Engine::WeakRef<LeaderboardItem>> containers;
    std::vector<Engine::WeakRef<LeaderboardItem>> pool;
    Engine::Event<Engine::Vector2>::Subscription scrollSubscription;
    Engine::Tween::TweenHandle tween;
    bool updating = false;
};

}  // namespace Orvane::UI::Leaderboard
