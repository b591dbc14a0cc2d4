#include "ui/game/BibleSourceButton.h"

#include "app/GameSystemManager.h"
#include "app/SystemManager.h"
#include "app/UISystemManager.h"
#include "core/game/GameManager.h"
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
    // Without a rewarded video ready the player hears so.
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
    if (!game || !game->Game() || !game->Game()->CurrentBibleSource()) return;
    // The passage opens in the Bible popup view (nothing happens while it has no template).
    if (auto* ui = SystemManager::UI(); ui && ui->View()) ui->View()->EnterView(View::ViewType::BiblePopup, false, "");
}

}  // namespace Orvane::UI::Game
