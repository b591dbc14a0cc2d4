/*
 * Runs the launch screen as independent jobs that meet in four flags. OnInitialize starts the
 * configuration download, the level loading and the coroutines; the logo's move, the levels, the
 * configuration and the advert wait each set one flag when finished. CompletionWait sleeps until
 * IsReady sees all four, then fills the bar and changes to the home view. Jobs that cannot run set
 * their flag at once, so a missing part does not hold up the launch. Callbacks that touch the view
 * hold it weakly, since they may arrive after it is gone.
 */
#include "ui/loading/LoadingViewController.h"

#include <memory>
#include <string>
#include <vector>

#include "core/GameSystemManager.h"
#include "app/SystemManager.h"
#include "app/audio/AudioController.h"
#include "app/localization/LocalizationSystem.h"
#include "app/storage/StorageSystem.h"
#include "core/collection/LevelCollectionManager.h"
#include "engine/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UITweens.h"
#include "framework/localization/LocalizationData.h"
#include "framework/localization/LocalizationSystem.h"
#include "framework/platform/PlatformUtility.h"
#include "strategy/ads/AdsController.h"
#include "services/analytics/AnalyticsManager.h"
#include "strategy/StrategyManager.h"
#include "strategy/update/UpdateConfig.h"
#include "ui/layer/BookUILayerController.h"
#include "ui/loading/LocalizationLoader.h"
#include "ui/loading/WebConnectionChecker.h"
#include "ui/view/Localized.h"
#include "ui/view/ViewElementSystem.h"

namespace Orvane::UI::View {
namespace {
using Engine::Tween::Ease;
}

void LoadingViewController::BindTemplate(Engine::UI::TemplateBinding& binding) {
    ViewElementController::BindTemplate(binding);
    logo = Engine::UI::RectTransform::Of(binding.Find("Logo"));
    targetLogo = Engine::UI::RectTransform::Of(binding.Find("TargetLogo"));
    progressBarElementController = binding.Require<GameFramework::UI::UIElementController>("ProgressBar");
    progressBar = binding.Require<GameFramework::UI::ProgressBar>("ProgressBar");
    textLoading = binding.Require<Engine::UI::Text>("TextLoading");
    configDownloader = binding.Require<Strategy::Update::ConfigDownloader>("ConfigDownloader");
}

void LoadingViewController::OnInitialize() {
    ViewElementController::OnInitialize();
    InitializeObject(progressBarElementController);
    Engine::WeakRef<LoadingViewController> self(this);
    // Subscribed before StartDownload below, so that an answer given during that call is not
    // missed.
    if (auto* downloader = configDownloader.Get())
        configSubscription = downloader->OnConfigDownloaded().Subscribe([self](const std::string& data) {
            if (self) self->UpdateConfigLoadedHandler(data);
        });
    LocalizationLoader::LoadAll();
    if (auto* strategy = SystemManager::Strategy()) {
        strategy->Leaderboard().LoadFakeScoreLanguageDatas();
        strategy->Leaderboard().RefreshFakeScore();
    }
    LoadLevelCollections();
    // Without a downloader the handler is run with empty text, which sets its flag and falls back
    // to the cached configuration.
    if (auto* downloader = configDownloader.Get())
        downloader->StartDownload();
    else
        UpdateConfigLoadedHandler({});
    CheckConnection();
    StartCoroutine(StartAnimation());
    StartCoroutine(LoadingText());
    if (auto* ads = SystemManager::Ads())
        openAdSubscription = ads->OnOpenAdLoaded().Subscribe([self] {
            if (self) self->OpenAdLoadedHandler();
        });
    if (auto* book = BookUILayerController::Instance()) book->SetBookRawImageShow(true, 0.25f, true);
}

void LoadingViewController::LoadLevelCollections() {
    // Only the current language is read here; another is read when first asked for.
    std::vector<GameFramework::Localization::Language> languages;
    if (auto* localization = GameFramework::Localization::LocalizationSystem::Instance(); localization && !localization->GetKnownLanguages().empty())
        languages.push_back(::Orvane::Localization::CurrentLanguage());
    Engine::WeakRef<LoadingViewController> self(this);
    // With no game system or no known language there is nothing to wait for, and the flag is set
    // directly; otherwise IsReady would stay false.
    if (auto* game = SystemManager::GameSystem(); game && !languages.empty()) {
        game->Level().StartLoadLevelCollection(languages, [self] {
            if (self) self->isLevelCollectionLoaded = true;
        });
    } else {
        isLevelCollectionLoaded = true;
    }
}

void LoadingViewController::CheckConnection() {
    SystemManager::Analytics().LogNetworkConnect(GameFramework::Platform::PlatformUtility::IsInternetAvailable());
    // The callback captures nothing of the view, so a late answer can still be logged after the
    // change to the home screen. No flag depends on it.
    WebConnectionChecker::Check(WebConnectionChecker::DefaultUrl(), connectionCheckTimeout, [](bool useable) {
        SystemManager::Analytics().LogNetworkUseable(useable);
    });
}

void LoadingViewController::UpdateConfigLoadedHandler(const std::string& data) {
    // Set before the early returns: a missing storage or an unreadable document must not keep the
    // loading screen up.
    isUpdateConfigLoaded = true;
    auto* storage = SystemManager::Storage();
    if (!storage) return;
    auto& version = storage->Application().Version();
    // Only a document that reads replaces the cache: a bad answer falls back to the last good one.
    Strategy::Update::UpdateConfig config;
    // Three outcomes: a readable download is cached as raw text and used; otherwise the cached
    // text is parsed again and used; if that is empty or unreadable too, SetConfig is not called.
    if (!data.empty() && Strategy::Update::UpdateConfig::TryParse(data, config)) {
        version.SetUpdateConfigCache(data);
    } else if (version.UpdateConfigCache().empty() ||
               !Strategy::Update::UpdateConfig::TryParse(version.UpdateConfigCache(), config)) {
        return;
    }
    if (auto* strategy = SystemManager::Strategy()) strategy->Update().SetConfig(std::move(config));
}

void LoadingViewController::OnDestroy() {
    openAdSubscription.Unsubscribe();
    configSubscription.Unsubscribe();
    KillTween(tweenProgress);
    KillTween(tweenLogo);
    ViewElementController::OnDestroy();
}

// Replaces the running fill. Without a bar or mask no new tween starts, and CompletionWait, which
// watches tweenProgress, then passes straight on.
void LoadingViewController::FillTo(float value, float duration) {
    KillTween(tweenProgress);
    auto* bar = progressBar.Get();
    if (!bar || !bar->ImageMask()) return;
    tweenProgress = Engine::UI::TweenFillAmount(bar->ImageMask(), value, duration).SetEase(Ease::Linear);
}

Engine::Routine LoadingViewController::StartAnimation() {
    co_await Engine::WaitSeconds(0.5f);
    Engine::UI::RectTransform* from = logo.Get();
    Engine::UI::RectTransform* to = targetLogo.Get();
    if (from && to) {
        // The ratio is taken from the overall scales, because the two nodes may have different
        // parents, and then applied to the local scale. A target of 0.5 against a logo of 1 gives
        // 0.5, so a local scale of 2 becomes 1. A logo scale of 0 is replaced by 1 to avoid the
        // division.
        const float factor = to->LossyScale().x / (from->LossyScale().x == 0 ? 1 : from->LossyScale().x);
        const Engine::Vector3 scale = from->LocalScale() * factor;
        Engine::Tween::SequenceHandle sequence = Engine::Tween::Sequence();
        sequence.Append(Engine::UI::TweenPosition(from, to->Position(), 0.5f).SetEase(Ease::InOutSine));
        // Joined to the move, so that both share the same half second.
        sequence.Join(Engine::UI::TweenScale(from, scale, 0.5f).SetEase(Ease::InOutSine));
        Engine::WeakRef<LoadingViewController> self(this);
        sequence.OnComplete([self] {
            if (self) self->isMoveLogeComplete = true;
        });
        tweenLogo = sequence;
    } else {
        // With either node missing there is no move to wait for, so this condition counts as met.
        isMoveLogeComplete = true;
    }
    if (auto* bar = progressBar.Get()) bar->SetProgress(0);
    // The bar runs on time, not on measured progress: 90 percent in four seconds, with the rest
    // kept for CompletionWait once everything is ready.
    FillTo(0.9f, 4.0f);
    if (auto* element = progressBarElementController.Get(); element && element->VisibleElement())
        element->VisibleElement()->Show(false);
    StartCoroutine(OpenAdWait());
    StartCoroutine(CompletionWait());
}

// Puts an upper limit on the wait for the advert: up to four seconds when it may be shown, none
// otherwise. OpenAdLoadedHandler can set the same flag sooner, so the flag means that the wait is
// over, not that an advert has loaded.
Engine::Routine LoadingViewController::OpenAdWait() {
    float wait = 0;
    if (auto* strategy = SystemManager::Strategy(); strategy && strategy->Ads().IsEnableShowOpenAd()) wait = 4;
    co_await Engine::WaitSeconds(wait);
    isOpenAdLoaded = true;
}

Engine::Routine LoadingViewController::CompletionWait() {
    Engine::WeakRef<LoadingViewController> self(this);
    Engine::WaitUntil ready([self] { return !self || self->IsReady(); });
    co_await ready;
    if (auto* strategy = SystemManager::Strategy()) strategy->Favorite().CheckLanguageDatas();
    auto* bar = progressBar.Get();
    // Takes over from the slow fill wherever it stands, so a quick load does not have to sit out
    // the four seconds.
    FillTo(1.0f, 0.25f);
    // The handle is copied into the condition, which can then be tested without reaching into the
    // view.
    Engine::Tween::TweenHandle fill = tweenProgress;
    Engine::WaitUntil filled([fill] { return !fill.IsActive(); });
    co_await filled;
    if (bar) bar->SetProgress(1);
    if (auto* system = ViewElementSystem()) system->ChangeView(ViewType::Home, true, "");
    if (auto* audio = AudioController::Instance()) audio->PlayMusic();
}

// Cycles through one, two and three dots, one step a second, with no end of its own. The word is
// looked up once, at the start; OnInitialize starts this after LoadAll, when the tables have been
// read.
Engine::Routine LoadingViewController::LoadingText() {
    const std::string word = Localized("Loading");
    for (int n = 0;; n = (n + 1) % 3) {
        if (auto* text = textLoading.Get()) text->SetText(word + std::string(n + 1, '.'));
        co_await Engine::WaitSeconds(1.0f);
    }
}

}  // namespace Orvane::UI::View
