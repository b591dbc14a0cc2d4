/*
 * Drives the button that opens the current question's Bible passage. A tap goes through Click,
 * which stops if the button is not shown, tells the game manager and then hands over to the
 * variant's OnClick; both variants end in ShowBibleSource, the video one possibly after a rewarded
 * advert. Visibility comes from IsShow and reaches the screen only when UpdateState runs, at once
 * in the base and through a fade in Animated. ReadTemplate picks which of the four concrete
 * classes a node receives.
 */
#include "ui/game/BibleSourceButton.h"

#include "core/GameSystemManager.h"
#include "app/SystemManager.h"
#include "engine/ui/ScreenTemplate.h"
#include "ui/UISystemManager.h"
#include "core/game/GameManager.h"
#include "engine/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UITweens.h"
#include "strategy/ads/AdsController.h"
#include "strategy/StrategyManager.h"
#include "ui/bible/BibleContentViewController.h"
#include "ui/bible/BiblePopupViewController.h"
#include "ui/view/ViewElementSystem.h"
#include "ui/widget/Toast.h"

namespace Orvane::UI::Game {

void BibleSourceButtonBase::OnInitialize() {
    GameFrameworkBehaviour::OnInitialize();
    group = Engine::WeakRef<Engine::UI::CanvasGroup>(GetComponent<Engine::UI::CanvasGroup>());
}

// The IsShow test stands apart from the canvas group, so a call that arrives while the button is
// hidden neither reaches the game manager nor opens anything.
void BibleSourceButtonBase::Click() {
    if (!IsShow()) return;
    if (auto* game = SystemManager::GameSystem(); game) game->Game().BibleSourceClick();
    OnClick();
}

void BibleSourceButtonBase::UpdateState(bool) {
    if (auto* g = group.Get()) {
        g->SetAlpha(IsShow() ? 1.0f : 0.0f);
        g->SetInteractable(IsShow());
        g->SetBlocksRaycasts(IsShow());
    }
}

// Takes the passage and question from the running game, not from the button's own Question and
// Source. With no game, source or strategy, or with the tip group disabled, it returns silently,
// although Click has already told the game manager.
void BibleSourceButtonBase::ShowBibleSource() {
    auto* game = SystemManager::GameSystem();
    auto* strategy = SystemManager::Strategy();
    if (!game || !game->Game().CurrentBibleSource() || !strategy) return;
    const auto& tip = strategy->Contrast().BibleTip();
    if (!tip.IsEnable()) return;
    // The passage opens in the Bible popup or on the Bible page, with the answer hidden.
    const auto question = game->Game().CurrentQuestion();
    const Bible::BibleSource& passage = *game->Game().CurrentBibleSource();
    if (tip.IsPopups()) {
        // The popup reads these static fields, so they are filled before EnterView.
        View::BiblePopupViewController::BibleSource = passage;
        View::BiblePopupViewController::CurrentQuesion = question;
        View::BiblePopupViewController::ShowAnswer = false;
        if (auto* ui = SystemManager::UI(); ui && ui->View()) ui->View()->EnterView(View::ViewType::BiblePopup, false, "");
        return;
    }
    // Only the page-with-interstitial group shows an advert when the page closes.
    View::BibleContentViewController::OpenPassage(View::ViewType::Game, question, passage, false, tip.IsFull());
}

void VideoBibleSourceButton::OnInitialize() {
    BibleSourceButtonBase::OnInitialize();
    freeGroup = Engine::WeakRef<Engine::GameObject>(Owner()->FindChild("Free"));
    videoGroup = Engine::WeakRef<Engine::GameObject>(Owner()->FindChild("Video"));
}

void VideoBibleSourceButton::UpdateUI(bool) {
    if (auto* free = freeGroup.Get()) free->SetActive(IsFree());
    if (auto* video = videoGroup.Get()) video->SetActive(!IsFree());
}

void VideoBibleSourceButton::OnClick() {
    if (IsFree()) {
        ShowBibleSource();
        return;
    }
    auto* ads = SystemManager::Ads();
    if (!ads) return OnClickAdNotLoaded();
    // Subscribing comes before the video is requested, so a result raised during the request is
    // still heard. The event also carries other reward sources, which are ignored; the first
    // BibleTip result ends the subscription, and an unfinished video opens nothing.
    rewardSubscription = ads->OnRewardComplete().Subscribe([this](Ads::RewardRequestSource source, bool finished) {
        if (source != Ads::RewardRequestSource::BibleTip) return;
        rewardSubscription.Unsubscribe();
        if (finished) OnVideoFinish();
    });
    if (!ads->ShowRewardVideo(Ads::RewardRequestSource::BibleTip)) {
        // No video started, so the subscription must go, or a later BibleTip reward would open the
        // passage from this failed tap.
        rewardSubscription.Unsubscribe();
        OnClickAdNotLoaded();
    }
}

void VideoBibleSourceButton::OnClickAdNotLoaded() {
    if (auto* toast = UI::Toast::Instance()) toast->Show("The video is loading, Please try again later.", {});
}

void InterBibleSourceButton::OnInitialize() {
    BibleSourceButtonBase::OnInitialize();
    if (auto* node = Owner()->FindChild("Text")) text = Engine::WeakRef<Engine::UI::Text>(node->GetComponent<Engine::UI::Text>());
}

void InterBibleSourceButton::UpdateUI(bool) {
    // Without a question the label is just " >".
    if (auto* t = text.Get()) t->SetText((Question() ? std::string(Question()->Image()) : std::string()) + " >");
}

namespace New {

template <typename Base>
void Animated<Base>::UpdateState(bool immediate) {
    Engine::UI::CanvasGroup* g = this->group.Get();
    if (!g) return;
    // Stops the previous fade first, so that two tweens never drive the same alpha when the state
    // flips within 0.25 seconds.
    GameFramework::GameFrameworkBehaviour::KillTween(fade);
    const bool show = this->IsShow();
    // Touches go off before either fade. A hiding button thus stops reacting immediately, and a
    // showing one waits for the fade to complete.
    g->SetInteractable(false);
    g->SetBlocksRaycasts(false);
    if (immediate) {
        g->SetAlpha(show ? 1.0f : 0.0f);
        g->SetInteractable(show);
        g->SetBlocksRaycasts(show);
        return;
    }
    // The completion callback holds a weak reference because the canvas group may be gone by the
    // time the fade ends.
    Engine::WeakRef<Engine::UI::CanvasGroup> weak(g);
    fade = Engine::UI::TweenAlpha(g, show ? 1.0f : 0.0f, 0.25f).SetEase(Engine::Tween::Ease::InOutSine).OnComplete([weak, show] {
        if (!weak || !show) return;
        weak->SetInteractable(true);
        weak->SetBlocksRaycasts(true);
    });
}

// UpdateState is defined in this source file, so other files can link only against the
// instantiations listed here; a new animated variant needs its own line.
template class Animated<Game::VideoBibleSourceButton>;
template class Animated<Game::InterBibleSourceButton>;

}  // namespace New

using Engine::GameObject;

// "variant": "video" (default) or "inter"; "animated": fades in and out (the new theme).
void BibleSourceButtonBase::ReadTemplate(Engine::UI::TemplateSettings& s, Engine::GameObject& node, Engine::UI::TemplateBuild& build) {
    const std::string variant = s.String("variant", "video");
    const bool animated = s.Bool("animated", false);
    if (variant == "video") {
        if (animated) node.AddComponent<New::VideoBibleSourceButton>();
        else node.AddComponent<VideoBibleSourceButton>();
    } else if (variant == "inter") {
        if (animated) node.AddComponent<New::InterBibleSourceButton>();
        else node.AddComponent<InterBibleSourceButton>();
    } else {
        build.Fail("bibleSourceButton: no variant '" + variant + "'");
    }
}

}  // namespace Orvane::UI::Game
