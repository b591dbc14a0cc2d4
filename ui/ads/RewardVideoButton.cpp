/*
 * Turns clicks into requests for a rewarded advert and relays the ads controller's events to the
 * screen that owns the button. Initialisation hooks up the click and announces whether a video is
 * ready; after that the controller's complete, success and show events drive the button's own
 * events. Outcomes and the loaded state are passed on one frame late, the start of an advert
 * immediately.
 */
#include "ui/ads/RewardVideoButton.h"

#include "app/SystemManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScreenTemplate.h"
#include "strategy/ads/AdsController.h"
#include "ui/widget/Toast.h"

namespace Orvane::UI::Advert {

void RewardVideoButton::ReadTemplate(Engine::UI::TemplateSettings& s, Engine::GameObject& node, Engine::UI::TemplateBuild& build) {
    auto* button = node.AddComponent<RewardVideoButton>();
    const int source = s.Int("requestSource", static_cast<int>(Source::LevelComplete));
    if (source < 0 || source > static_cast<int>(Source::FavoriteLevelComplete))
        build.Fail("rewardVideoButton: requestSource " + std::to_string(source) + " is not a reward request source (0 to 15)");
    button->requestSource = static_cast<Source>(source);
}

void RewardVideoButton::OnInitialize() {
    GameFrameworkBehaviour::OnInitialize();
    if (auto* button = Owner()->GetComponent<Engine::UI::Button>())
        clickSubscription = button->OnClick().Subscribe([this] { ShowRewardVideo(); });
    auto* ads = SystemManager::Ads();
    // Raised during initialisation, so listeners attached beforehand start in the right state. No
    // ads controller counts as not loaded.
    if (ads && ads->IsRewardVideoLoaded()) onRewardVideoLoaded();
    else onRewardVideoNotLoaded();
    if (!ads) return;
    completeSubscription = ads->OnRewardComplete().Subscribe([this](Source source, bool finished) {
        // The controller reports completions for every request source; only the one this button
        // asks for may pay out here.
        if (source == requestSource) StartCoroutine(NextFrame(finished));
    });
    successSubscription = ads->OnRewardSuccess().Subscribe([this] {
        if (Owner()->ActiveInHierarchy()) StartCoroutine(LoadedNextFrame());
    });
    showSubscription = ads->OnRewardShow().Subscribe([this] {
        if (Owner()->ActiveInHierarchy()) onRewardVideoNotLoaded();
    });
}

void RewardVideoButton::ShowRewardVideo() {
    auto* ads = SystemManager::Ads();
    // Asked again at click time, since the video may have been used since the last event.
    if (ads && ads->IsRewardVideoLoaded()) {
        onClickVideoLoaded();
        ads->ShowRewardVideo(requestSource);
    } else {
        onClickVideoNotLoaded();
        ShowToast();
    }
}

void RewardVideoButton::ShowToast() {
    if (auto* toast = Toast::Instance()) toast->Show("The video is loading, Please try again later.");
}

Engine::Routine RewardVideoButton::NextFrame(bool finished) {
    // Listeners run a frame later, outside the controller's own event call.
    co_await Engine::NextFrame();
    if (finished) onRewardVideoCloseAndFinish();
    else onRewardVideoClose();
}

Engine::Routine RewardVideoButton::LoadedNextFrame() {
    co_await Engine::NextFrame();
    onRewardVideoLoaded();
}

}  // namespace Orvane::UI::Advert
