#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateReader.h"
#include "engine/ui/Text.h"
#include "framework/behaviour/GameFrameworkBehaviour.h"
#include "services/ads/NativeAd.h"
#include "services/ads/UniNativeAd.h"

namespace Orvane::UI::Advert {

// The native advert panel of the result screens: takes an advert from the ads controller when
// it initialises, fills its texts and hands the advert back once (reset, or destroyed).
class NativeAdArea : public GameFramework::GameFrameworkBehaviour {
public:
    // Reads the "nativeAdArea" component of a template onto `node`.
    static void ReadTemplate(Engine::UI::TemplateSettings& settings, Engine::GameObject& node, Engine::UI::TemplateBuild& build);
    // Builds the theme's panel under `parent` and initialises it; empty without a template.
    static NativeAdArea* Create(Engine::GameObject* parent);
    // The advertiser's name as the panel shows it: its first 20 characters (whole code points)
    // and "..." when longer.
    static std::string AdvertiserText(std::string_view name);

    NativeAdArea() = default;
    NativeAdArea(const NativeAdArea& other);

    // Visible and clickable after 0.25 s.
    void Show();
    // Invisible at once.
    void Hide();
    void ResetNativeAd();
    bool HasAdvert() const { return nativeAd != nullptr; }

    Engine::WeakRef<Engine::UI::RectTransform> root, media, button, icon, headline, details;
    Engine::WeakRef<Engine::UI::Text> textAdName, textSponsored, textBody, textHeadline, textButton;
    Engine::WeakRef<Engine::UI::CanvasGroup> canvasGroup;
    float noIconShift = 40;

protected:
    void OnInitialize() override;
    void OnCopied(const Engine::CloneMap& map) override;
    void OnDestroy() override;

private:
    Engine::Routine ShowLater();

    std::unique_ptr<::Orvane::Ads::UniNativeAd> nativeAd;
    std::shared_ptr<::Orvane::Ads::NativeAdObject> nativeObject;
    bool isReset = false;
    Engine::RoutineHandle showing;
};

}  // namespace Orvane::UI::Advert
