#pragma once

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/ProgressBar.h"
#include "framework/ui/UIElementController.h"
#include "ui/view/ViewElementController.h"

namespace Orvane::UI::View {

// The first view of every launch: moves the logo into place, fills the bar while the level
// collections load, animates "Loading" and changes to the home screen when all is ready.
class LoadingViewController : public ViewElementController {
public:
    LoadingViewController() = default;
    LoadingViewController(const LoadingViewController& other) : ViewElementController(other) {}

    // Nodes "Logo", "TargetLogo", "ProgressBar" (a UI element with a progress bar) and
    // "TextLoading".
    void BindTemplate(Engine::UI::TemplateBinding& binding) override;

    void OpenAdLoadedHandler() { isOpenAdLoaded = true; }
    bool IsReady() const { return isMoveLogeComplete && isLevelCollectionLoaded && isUpdateConfigLoaded && isOpenAdLoaded; }

protected:
    void OnInitialize() override;
    void OnDestroy() override;

private:
    // The text tables of every known language.
    void LoadLocalization();
    Engine::Routine StartAnimation();
    Engine::Routine OpenAdWait();
    Engine::Routine CompletionWait();
    Engine::Routine LoadingText();
    void FillTo(float value, float duration);

    Engine::WeakRef<Engine::UI::RectTransform> logo, targetLogo;
    Engine::WeakRef<GameFramework::UI::UIElementController> progressBarElementController;
    Engine::WeakRef<GameFramework::UI::ProgressBar> progressBar;
    Engine::WeakRef<Engine::UI::Text> textLoading;
    bool isMoveLogeComplete = false;
    bool isLevelCollectionLoaded = false;
    bool isUpdateConfigLoaded = false;
    bool isOpenAdLoaded = false;
    Engine::Tween::TweenHandle tweenProgress;
    Engine::Tween::TweenHandle tweenLogo;
};

}  // namespace Orvane::UI::View
