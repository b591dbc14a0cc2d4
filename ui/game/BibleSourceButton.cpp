#include "ui/game/BibleSourceButton.h"

#include "app/GameSystemManager.h"
#include "app/SystemManager.h"
#include "app/UISystemManager.h"
#include "core/game/GameManager.h"
#include "services/ads/AdsController.h"
#include "strategy/StrategyManager.h"
#include "engine/GameObject.h"
#include "ui/view/ViewElementSystem.h"
#include "ui/widget/Toast.h"

namespace Orvane::UI::Game {

void BibleSourceButton::OnInitialize() {
    GameFrameworkBehaviour::OnInitialize();
    group = Engine::WeakRef<Engine::UI::CanvasGroup>(GetComponent<Engine::UI::CanvasGroup>());
    freeGroup = Engine::WeakRef<Engine::GameObject>(Owner()->FindChild("Free"));
    videoGroup = Engine::WeakRef<Engine::GameObject>(Owner()->FindChild("Video"));
}

void BibleSourceButton::Click() {
    if (!IsShow()) return;
    if (auto* game = SystemManager::GameSystem(); game && game->Game()) game->Game()->BibleSourceClick();
    if (isFree) {
        ShowBibleSource();
        return;
    }
    auto* ads = SystemManager::Ads();
    Engine::WeakRef<BibleSourceButton> self(this);
    if (!ads || !ads->ShowRewardVideo(Ads::RewardRequestSource::BibleTip, [self] {
            if (self) self->OnVideoFinish();
        }))
        OnClickAdNotLoaded();
}

void BibleSourceButton::OnClickAdNotLoaded() {
    if (auto* toast = UI::Toast::Instance()) toast->Show("The video is loading, Please try again later.", {});
}

void BibleSourceButton::UpdateUI(bool) {
    if (auto* free = freeGroup.Get()) free->SetActive(isFree);
    if (auto* video = videoGroup.Get()) video->SetActive(!isFree);
}

void BibleSourceButton::UpdateState(bool) {
    if (auto* g = group.Get()) {
        g->SetAlpha(IsShow() ? 1.0f : 0.0f);
        g->SetInteractable(IsShow());
        g->SetBlocksRaycasts(IsShow());
    }
}

void BibleSourceButton::ShowBibleSource() {
    auto* game = SystemManager::GameSystem();
    auto* strategy = SystemManager::Strategy();
    if (!game || !game->Game() || !game->Game()->CurrentBibleSource() || !strategy) return;
    const auto& tip = strategy->Contrast().BibleTip();
    if (!tip.IsEnable()) return;
    // The passage opens in the Bible popup or on the Bible page with the answer hidden
    // (nothing happens while those views have no template).
    if (auto* ui = SystemManager::UI(); ui && ui->View())
        ui->View()->EnterView(tip.IsPopups() ? View::ViewType::BiblePopup : View::ViewType::BibleContent, false, "");
}

}  // namespace Orvane::UI::Game
