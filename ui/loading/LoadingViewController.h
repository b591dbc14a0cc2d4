#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/ProgressBar.h"
#include "framework/ui/UIElementController.h"
#include "strategy/update/ConfigDownloader.h"
#include "ui/view/ViewElementController.h"

namespace Orvane::UI::View {

// The first view of every launch: loads the text tables, the simulated boards, the level
// collections and the remote update configuration, checks the connection, gives the app-open
// advert its chance, moves the logo and fills the bar, then changes to the home screen.
class LoadingViewController : public ViewElementController {
public:
    // The connection check's limit, seconds of real time.
    static constexpr float connectionCheckTimeout = 30;

    LoadingViewController() = default;
    LoadingViewController(const LoadingViewController& other) : ViewElementController(other) {}

    // Nodes "Logo", "TargetLogo", "ProgressBar" (a UI element with a progress bar),
    // "TextLoading" and "ConfigDownloader".
    void BindTemplate(Engine::UI::TemplateBinding& binding) override;

    void OpenAdLoadedHandler() { isOpenAdLoaded = true; }
    // Takes this launch's update configuration text (empty when the download failed).
    void UpdateConfigLoadedHandler(const std::string& data);
    bool IsReady() const { return isMoveLogeComplete && isLevelCollectionLoaded && isUpdateConfigLoaded && isOpenAdLoaded; }

protected:
    void OnInitialize() override;
    void OnDestroy() override;

private:
    // The text tables of every known language.
    void LoadLevelCollections();
    // Analytics only: the device's answer, then a real request.
    static void CheckConnection();
    Engine::Routine StartAnimation();
    Engine::Routine OpenAdWait();
    Engine::Routine CompletionWait();
    Engine::Routine LoadingText();
    void FillTo(float value, float duration);

    Engine::WeakRef<Engine::UI::RectTransform> logo, targetLogo;
    Engine::WeakRef<GameFramework::UI::UIElementController> progressBarElementController;
    Engine::WeakRef<GameFramework::UI::ProgressBar> progressBar;
    Engine::WeakRef<Strategy::Update::ConfigDownloader> configDownloader;
    Engine::WeakRef<Engine::UI::Text> textLoading;
    bool isMoveLogeComplete = false;
    bool isLevelCollectionLoaded = false;
    bool isUpdateConfigLoaded = false;
    bool isOpenAdLoaded = false;
    Engine::Tween::TweenHandle tweenProgress;
    Engine::Tween::TweenHandle tweenLogo;
    Engine::Event<const std::string&>::Subscription configSubscription;
    Engine::Event<>::Subscription openAdSubscription;
};

}  // namespace Orvane::UI::View
