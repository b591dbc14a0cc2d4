/*
 * Drives the view with the two leaderboard tabs and the popup that hands out last week's prize.
 * The tabbed view fills the weekly panel when it initializes, but the online panel waits until the
 * manager reports a signed-in player, either at once or after a tap on the login button. Switching
 * tabs changes just what is shown and loads nothing. The popup reads the stored rank, sets up its
 * cup, counts and banner from it, and reveals its parts in a coroutine; collecting and closing
 * share one path that pays and then closes.
 */
#include "ui/leaderboard/LeaderboardViewControllers.h"

#include <string>

#include "app/SystemManager.h"
#include "app/localization/LocalizationSystem.h"
#include "app/storage/StorageSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UITweens.h"
#include "framework/ui/IVisibleElement.h"
#include "records/LeaderboardData.h"
#include "strategy/StrategyManager.h"
#include "strategy/leaderboard/LeaderboardManager.h"
#include "ui/view/Localized.h"
#include "ui/view/ViewElementSystem.h"

namespace Orvane::UI::View {
namespace {
using Engine::Tween::Ease;

// Null while there is no strategy manager, so callers test the result before use.
Strategy::Leaderboard::LeaderboardManager* Manager() {
    auto* strategy = SystemManager::Strategy();
    return strategy ? &strategy->Leaderboard() : nullptr;
}

// Looks up a node that the template may leave out: a missing node or component gives an empty
// reference, which the code using it tests for. Nodes bound with Require are the ones the view
// asks the template to have.
template <typename T>
Engine::WeakRef<T> Optional(Engine::UI::TemplateBinding& binding, const std::string& name) {
    Engine::GameObject* node = binding.Find(name);
    return Engine::WeakRef<T>(node ? node->GetComponent<T>() : nullptr);
}

// Alpha and raycasts change together, since a group that is merely transparent could still catch
// taps meant for what lies beneath.
void SetGroup(Engine::UI::CanvasGroup* group, bool shown) {
    if (!group) return;
    group->SetAlpha(shown ? 1 : 0);
    group->SetBlocksRaycasts(shown);
}

void ShowElement(const Engine::WeakRef<GameFramework::UI::UIElementController>& element) {
    if (element && element->VisibleElement()) element->VisibleElement()->Show(false);
}

}  // namespace

// ---- Leaderboard ----

void LeaderboardViewController::BindTemplate(Engine::UI::TemplateBinding& binding) {
    ViewElementController::BindTemplate(binding);
    // The three lists grow in step, so one index means the same tab in each; UpdateUI relies on
    // this. A missing picture or area still takes its slot, as an empty reference.
    for (int i = 0; i < 2; ++i) {
        const std::string tab = "Tab" + std::to_string(i);
        Engine::GameObject* button = binding.Find(tab);
        buttons.emplace_back(binding.Require<Engine::UI::RectTransform>(tab));
        selectedImages.emplace_back(button ? button->FindChild("Selected") : nullptr);
        areaGroups.push_back(Optional<Engine::UI::CanvasGroup>(binding, "Area" + std::to_string(i)));
        binding.Handler("OnClickTab" + std::to_string(i), [this, i] { OnClickButton(i); });
    }
    leaderboardLogin = Optional<Engine::UI::CanvasGroup>(binding, "Login");
    leaderboardContent = Optional<Engine::UI::CanvasGroup>(binding, "Online");
    imageLoading = Optional<Engine::UI::CanvasGroup>(binding, "Loading");
    fakeLeaderboardPanel = Engine::WeakRef<Leaderboard::LeaderboardPanel>(binding.Require<Leaderboard::LeaderboardPanel>("WeeklyPanel"));
    leaderboardPanel = Engine::WeakRef<Leaderboard::LeaderboardPanel>(binding.Require<Leaderboard::LeaderboardPanel>("OnlinePanel"));
    binding.Handler("OnClickLogin", [this] { OnClickLogin(); });
}

void LeaderboardViewController::OnInitialize() {
    ViewElementController::OnInitialize();
    // Both panels are initialized before a score list is handed to them below.
    InitializeObject(fakeLeaderboardPanel.Get());
    InitializeObject(leaderboardPanel.Get());
    UpdateUI(0);
    LoadFakeLeaderboard();
    // Hidden before the sign-in test, because LoadLeaderboard makes this group visible again; the
    // other way round, a signed-in player would be left with a hidden board.
    SetGroup(leaderboardContent.Get(), false);
    if (auto* manager = Manager(); manager && manager->IsAuthenticated()) LoadLeaderboard();
}

void LeaderboardViewController::OnDestroy() {
    for (auto& tween : buttonTweens) KillTween(tween);
    KillTween(sequenceLoading);
    ViewElementController::OnDestroy();
}

void LeaderboardViewController::LoadFakeLeaderboard() {
    auto* manager = Manager();
    auto* panel = fakeLeaderboardPanel.Get();
    if (!manager || !panel) return;
    panel->SetScoreList(manager->GetFakeScoreList(Localization::CurrentLanguage()), false);
}

// Swaps the login prompt for the online board and keeps the loading picture up until the panel
// reports that its list is set. The callback holds a weak reference because the view may be gone
// by then.
void LeaderboardViewController::LoadLeaderboard() {
    auto* manager = Manager();
    auto* panel = leaderboardPanel.Get();
    if (!manager || !panel) return;
    ShowLoading(true);
    SetGroup(leaderboardLogin.Get(), false);
    if (auto* group = leaderboardContent.Get()) group->SetAlpha(1);
    if (auto* group = leaderboardContent.Get()) group->SetBlocksRaycasts(true);
    panel->HideWeekAndTime();
    Engine::WeakRef<LeaderboardViewController> self(this);
    panel->SetScoreList(manager->GetScoreList(), false, [self] {
        if (self) self->ShowLoading(false);
    });
}

void LeaderboardViewController::OnClickLogin() {
    auto* manager = Manager();
    if (!manager) return;
    // The loading picture covers the sign-in and then the fetch: LoadLeaderboard asks for it again
    // and fades it out when the scores are in.
    ShowLoading(true);
    Engine::WeakRef<LeaderboardViewController> self(this);
    manager->Authenticate([self] {
        if (self) self->LoadLeaderboard();
    });
}

void LeaderboardViewController::ShowLoading(bool show) {
    Engine::UI::CanvasGroup* group = imageLoading.Get();
    if (!group) return;
    // Ends a fade still under way, so that two tweens do not pull the same alpha in different
    // directions.
    KillTween(sequenceLoading);
    sequenceLoading = Engine::UI::TweenAlpha(group, show ? 1.0f : 0.0f, 0.25f).SetEase(Ease::InOutSine);
}

void LeaderboardViewController::UpdateUI(int index) {
    selected = index;
    // Old moves are stopped before their handles are dropped, as a quick second tap would
    // otherwise leave two tweens on one button. The chosen tab's button rises to y = 10 and the
    // other returns to 0, both keeping their x.
    for (auto& tween : buttonTweens) KillTween(tween);
    buttonTweens.clear();
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
        const bool on = i == index;
        if (auto* image = selectedImages[i].Get()) image->SetActive(on);
        SetGroup(areaGroups[i].Get(), on);
        if (auto* rect = buttons[i].Get())
            buttonTweens.push_back(
                Engine::UI::TweenAnchoredPosition(rect, {rect->AnchoredPosition().x, on ? 10.0f : 0.0f}, 0.1f).SetEase(Ease::InOutSine));
    }
}

// ---- Leaderboard reward ----

void LeaderboardRewardViewController::BindTemplate(Engine::UI::TemplateBinding& binding) {
    PopupViewController::BindTemplate(binding);
    cup = Optional<GameFramework::UI::UIElementController>(binding, "Cup");
    layout = Optional<GameFramework::UI::UIElementController>(binding, "Layout");
    getButton = Optional<GameFramework::UI::UIElementController>(binding, "ButtonGet");
    textBanner = Optional<Engine::UI::Text>(binding, "TextBanner");
    textGemCount = Optional<Engine::UI::Text>(binding, "TextGem");
    textAddTimeCount = Optional<Engine::UI::Text>(binding, "TextAddTime");
    textHintCount = Optional<Engine::UI::Text>(binding, "TextHint");
    // cups[0] stands for rank 1. A missing node still takes its place in the list, so the later
    // cups keep their index.
    for (int rank = 1; rank <= 3; ++rank) cups.emplace_back(binding.Find("Cup" + std::to_string(rank)));
    binding.Handler("OnClickGetButton", [this] { OnClickGetButton(); });
}

void LeaderboardRewardViewController::OnInitialize() {
    PopupViewController::OnInitialize();
    InitializeObject(cup.Get());
    InitializeObject(layout.Get());
    InitializeObject(getButton.Get());
    auto* storage = SystemManager::Storage();
    const int rank = storage ? storage->UserData().Leaderboard().PreviousWeekRank() : 0;
    // Rank 2 shows cups[1] and hides the others; rank 0, used when there is no storage, matches no
    // cup.
    for (int i = 0; i < static_cast<int>(cups.size()); ++i)
        if (auto* node = cups[i].Get()) node->SetActive(i == rank - 1);
    auto counts = Strategy::Leaderboard::LeaderboardManager::GetRewardCount(rank);
    using Strategy::GiftType;
    if (auto* text = textGemCount.Get()) text->SetText(Leaderboard::TimesCount(counts[GiftType::Gem]));
    if (auto* text = textAddTimeCount.Get()) text->SetText(Leaderboard::TimesCount(counts[GiftType::Item1]));
    if (auto* text = textHintCount.Get()) text->SetText(Leaderboard::TimesCount(counts[GiftType::Item2]));
    static const char* const places[] = {"1st", "2nd", "3rd"};
    // The range test also guards the index into places. For other ranks the banner keeps the text
    // it had.
    if (rank >= 1 && rank <= 3)
        ShowLocalized(textBanner.Get(), "You ranked {rank} in last week's leaderboard!", {Localized(places[rank - 1])});
    StartCoroutine(ShowParts());
}

// The waits add up, so the cup appears after 0.1 seconds, the layout after 0.2 and the button
// after 0.3.
Engine::Routine LeaderboardRewardViewController::ShowParts() {
    co_await Engine::WaitSeconds(0.1f);
    ShowElement(cup);
    co_await Engine::WaitSeconds(0.1f);
    ShowElement(layout);
    co_await Engine::WaitSeconds(0.1f);
    ShowElement(getButton);
}

void LeaderboardRewardViewController::OnClickGetButton() {
    // A second tap while the view closes must not pay again; Reward() clears the place as well.
    if (collected) return;
    // Set before paying, so that a call arriving during Reward() is turned away too.
    collected = true;
    if (auto* manager = Manager()) manager->Reward();
    // Names the base class on purpose: this class's own OnClickClose leads back here, where the
    // collected test would return and leave the view open.
    PopupViewController::OnClickClose();
}

}  // namespace Orvane::UI::View
