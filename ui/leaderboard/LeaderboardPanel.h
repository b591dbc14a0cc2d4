#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/ui/TemplateReader.h"
#include "engine/ui/Text.h"
#include "framework/behaviour/GameFrameworkBehaviour.h"
#include "framework/tools/DateTime.h"
#include "strategy/TimeChangedData.h"
#include "strategy/leaderboard/ScoreList.h"
#include "ui/leaderboard/LeaderboardItem.h"
#include "ui/leaderboard/LeaderboardScrollArea.h"

namespace Orvane::UI::Leaderboard {

// A board shown as a list with podium rows above it, the week badge and the time left until the
// weekly reset. After a new level it can replay the player's move from the old place to the
// new one (PlayUpdateAnimation).
//
// To show a board: SetScoreList(list, update, onLoaded) with the board (for the weekly board
// LeaderboardManager::GetFakeScoreList(current language)); update is true after a level that
// was new, which places the list at the player's old place so that PlayUpdateAnimation (a
// routine to run and wait for) can move the player up.
class LeaderboardPanel : public GameFramework::GameFrameworkBehaviour {
public:
    using InfoList = LeaderboardScrollArea::InfoList;

    // "leaderboardPanel": scrollArea (node of the leaderboardScrollArea, required), topItems
    // (node paths of the podium rows), week, time (badges), textTime, animLayer (node paths,
    // optional), rowTemplate (the floating row; the list's row by default).
    static void ReadTemplate(Engine::UI::TemplateSettings& settings, Engine::GameObject& node, Engine::UI::TemplateBuild& build);
    LeaderboardPanel() = default;
    LeaderboardPanel(const LeaderboardPanel& other)
        : GameFrameworkBehaviour(other), scrollArea(other.scrollArea), topItems(other.topItems), imageWeek(other.imageWeek),
          imageTime(other.imageTime), textTime(other.textTime), animLayer(other.animLayer), rowTemplate(other.rowTemplate) {}

    void SetScoreList(std::shared_ptr<Strategy::Leaderboard::ScoreListBase> scoreList, bool update,
                      std::function<void()> onLoaded = {});
    Engine::Routine PlayUpdateAnimation();
    // The weekly board of the current language (what the win and failed screens show): with
    // update, after a new level, the list opens at the player's old place and the routine
    // ends once the player has moved to the new one.
    Engine::Routine ShowWeeklyBoard(bool update);
    void HideWeekAndTime();
    void UpdateTextTime();
    // "{0}d{1}h" from an hour on, "{0}m{1}s" below it, "0m0s" once passed: (key, values).
    static std::pair<std::string, std::vector<std::string>> TimeText(System::TimeSpan left);
    // The first row of the move and how fast the list scrolls (units a second).
    static int ScrollIndex(int from, int to, int n);
    static float ScrollSpeed(int from, int to, float timeScale);

    LeaderboardScrollArea* ScrollArea() const { return scrollArea.Get(); }
    const InfoList& ItemInfos() const { return itemInfos; }
    const InfoList& TopItemInfos() const { return topItemInfos; }
    const std::optional<ScoreInfo>& CurrentLocalUserInfo() const { return currentLocalUserInfo; }
    const std::optional<ScoreInfo>& PreviousLocalUserInfo() const { return previousLocalUserInfo; }
    // True once the last SetScoreList has built its rows.
    bool IsLoaded() const { return loaded; }
    // The floating row of the last animation, or none.
    LeaderboardItem* FloatingRow() const { return floatingRow.Get(); }

protected:
    void OnInitialize() override;
    void OnDestroy() override;
    void OnCopied(const Engine::CloneMap& map) override;

private:
    Engine::Routine StartGenerateUI(std::shared_ptr<Strategy::Leaderboard::ScoreListBase> scoreList, bool update,
                                    std::function<void()> onLoaded);
    void GenerateUI();
    void ReadUpdateTime();
    static Engine::WaitUntil Finished(Engine::Tween::SequenceHandle sequence);
    int IndexOf(const std::string& id) const;

    Engine::WeakRef<LeaderboardScrollArea> scrollArea;
    std::vector<Engine::WeakRef<LeaderboardTopItem>> topItems;
    Engine::WeakRef<Engine::GameObject> imageWeek, imageTime;
    Engine::WeakRef<Engine::UI::Text> textTime;
    Engine::WeakRef<Engine::GameObject> animLayer, rowTemplate;
    Engine::WeakRef<LeaderboardItem> floatingRow;

    std::optional<ScoreInfo> currentLocalUserInfo, previousLocalUserInfo;
    InfoList topItemInfos, itemInfos;
    System::DateTime leaderboardUpdateTime;
    Engine::Tween::SequenceHandle sequenceUpdate;
    Engine::RoutineHandle generate;
    Strategy::TimeChangedEvent::Subscription timeSubscription;
    bool loaded = false;
};

}  // namespace Orvane::UI::Leaderboard
