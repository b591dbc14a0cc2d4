/*
 * Runs two popups around the stored-question books: one confirms a deletion, the other trades a
 * rewarded video for more capacity. Callers hand over their input through the static fields
 * DeleteItem and FavoriteType, which must be set before the popup is entered. The capacity popup
 * turns its touches off on a click, then either adds the capacity and closes, or gives the touches
 * back. Its reward subscription and waiting routine are both ended in OnDestroy.
 */
#include "ui/favorite/FavoritePopupViewControllers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/SystemManager.h"
#include "engine/GameObject.h"
#include "engine/ui/ScreenTemplate.h"
#include "framework/localization/LocalizationText.h"
#include "strategy/StrategyManager.h"
#include "strategy/ads/AdsController.h"
#include "ui/view/ViewElementSystem.h"
#include "ui/widget/Toast.h"

namespace Orvane::UI::View {

void FavoriteDeleteViewController::BindTemplate(Engine::UI::TemplateBinding& binding) {
    PopupViewController::BindTemplate(binding);
    binding.Handler("OnClickDelete", [this] { OnClickDelete(); });
}

// Takes the row out of the static before closing, so no later confirmation can act on it again.
// The reference is weak and tested only after OnClickClose, so a row destroyed in the meantime is
// skipped.
void FavoriteDeleteViewController::OnClickDelete() {
    Engine::WeakRef<Favorite::FavoriteItem> item = DeleteItem;
    DeleteItem = {};
    OnClickClose();
    if (item) item->Delete();
}

void AddFavoriteCapacitySettings::ReadTemplate(Engine::UI::TemplateSettings& s, Engine::GameObject& node, Engine::UI::TemplateBuild&) {
    node.AddComponent<AddFavoriteCapacitySettings>()->capacityColor = s.Colour("capacityColor", Engine::Color(0.1f, 0.55f, 0.25f, 1));
}

void AddFavoriteCapacityViewController::BindTemplate(Engine::UI::TemplateBinding& binding) {
    PopupViewController::BindTemplate(binding);
    auto* settings = binding.Require<AddFavoriteCapacitySettings>("InteractableArea");
    capacityColor = settings->capacityColor;
    interactableArea = Engine::WeakRef<Engine::UI::CanvasGroup>(binding.Require<Engine::UI::CanvasGroup>("InteractableArea"));
    textCount = Engine::WeakRef<Engine::UI::Text>(binding.Require<Engine::UI::Text>("TextCount"));
    textMassage = Engine::WeakRef<Engine::GameObject>(binding.Require<Engine::UI::Text>("TextMassage")->Owner());
    binding.Handler("OnClickVideo", [this] { OnClickVideo(); });
}

void AddFavoriteCapacityViewController::OnInitialize() {
    PopupViewController::OnInitialize();
    const int increment = Strategy::Favorite::FavoriteManager::GetFavoriteCapacityIncrement(FavoriteType);
    textCount->SetText("\u00d7" + std::to_string(increment));
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    // Six hex digits and the terminator need seven characters. Clamping keeps each channel at two
    // digits: (0.1, 0.55, 0.25) becomes 1A8C40.
    char colour[8];
    std::snprintf(colour, sizeof colour, "%02X%02X%02X", byte(capacityColor.r), byte(capacityColor.g), byte(capacityColor.b));
    if (auto* text = textMassage ? textMassage->GetComponent<GameFramework::Localization::LocalizationText>() : nullptr)
        text->SetInsertValues({std::string("<color=#") + colour + ">", std::to_string(increment), "</color>"});
}

void AddFavoriteCapacityViewController::OnDestroy() {
    rewardSubscription.Unsubscribe();
    StopCoroutine(waitEnable);
    PopupViewController::OnDestroy();
}

// Subscribes before asking for the video, so a result reported during ShowRewardVideo is not
// missed. If there is no ads service or the request is refused, the subscription is dropped and
// touches return at once.
void AddFavoriteCapacityViewController::OnClickVideo() {
    if (isFinished) return;
    DisableClickButton();
    auto* ads = SystemManager::Ads();
    if (ads)
        rewardSubscription = ads->OnRewardComplete().Subscribe([this](Ads::RewardRequestSource source, bool finished) {
            // The event carries results for other reward sources too; those leave the subscription
            // in place.
            if (source != Ads::RewardRequestSource::AddCapacity) return;
            rewardSubscription.Unsubscribe();
            if (finished) OnVideoFinish();
            else StartWaitEnableClickButton();
        });
    if (!ads || !ads->ShowRewardVideo(Ads::RewardRequestSource::AddCapacity)) {
        rewardSubscription.Unsubscribe();
        if (auto* toast = UI::Toast::Instance()) toast->Show("The video is loading, Please try again later.", {});
        EnableClickButton();
    }
}

void AddFavoriteCapacityViewController::DisableClickButton() {
    StopCoroutine(waitEnable);
    if (auto* group = interactableArea.Get()) {
        group->SetInteractable(false);
        group->SetBlocksRaycasts(false);
    }
}

void AddFavoriteCapacityViewController::EnableClickButton() {
    StopCoroutine(waitEnable);
    if (auto* group = interactableArea.Get()) {
        group->SetInteractable(true);
        group->SetBlocksRaycasts(true);
    }
}

void AddFavoriteCapacityViewController::StartWaitEnableClickButton() {
    StopCoroutine(waitEnable);
    waitEnable = StartCoroutine(WaitEnableClickButton());
}

// Sets the group directly instead of calling EnableClickButton, which would stop waitEnable, the
// very routine that is running here.
Engine::Routine AddFavoriteCapacityViewController::WaitEnableClickButton() {
    co_await Engine::WaitSeconds(0.5);
    if (auto* group = interactableArea.Get()) {
        group->SetInteractable(true);
        group->SetBlocksRaycasts(true);
    }
}

// isFinished is set before the capacity is added, so one popup pays at most once; OnClickVideo
// tests the same flag and asks for no further video.
void AddFavoriteCapacityViewController::OnVideoFinish() {
    if (isFinished) return;
    isFinished = true;
    if (auto* strategy = SystemManager::Strategy()) strategy->Favorite().AddCapacity(FavoriteType);
    OnClickClose();
}

}  // namespace Orvane::UI::View
