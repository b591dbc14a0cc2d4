/*
 * Builds the native advert panel from the current theme's template, fills it from one advert and
 * gives that advert back when done. Create parses and builds the template, whose component reader
 * attaches the area and wires its node references; only then is the area initialised, which hides
 * it and asks the ads controller for an advert. Show and Hide share one coroutine handle, so a
 * reveal that is still waiting can be cancelled. Destruction passes through ResetNativeAd, which
 * does its work once.
 */
#include "ui/ads/NativeAdArea.h"

#include "app/SystemManager.h"
#include "engine/Log.h"
#include "engine/render/Utf8.h"
#include "engine/ui/ScreenTemplate.h"
#include "framework/localization/LocalizationSystem.h"
#include "framework/storage/Resources.h"
#include "strategy/ads/AdsController.h"
#include "ui/view/ViewElementSystem.h"

namespace Orvane::UI::Advert {
namespace {

template <typename T>
void Assign(Engine::UI::TemplateSettings& s, Engine::UI::TemplateBuild& build, Engine::GameObject& node, std::string_view key,
            Engine::WeakRef<T>& field) {
    // The callback writes through a reference to the field, so the component that holds it must
    // outlive the build. A target without a T leaves the field empty, which the code using these
    // fields checks for.
    build.Reference(s, key, node, [&field](Engine::GameObject& target) { field = Engine::WeakRef<T>(target.GetComponent<T>()); });
}

void SetShown(const Engine::WeakRef<Engine::UI::Text>& text, bool shown) {
    if (auto* t = text.Get()) t->Owner()->SetActive(shown);
}

void SetText(const Engine::WeakRef<Engine::UI::Text>& text, const std::string& value) {
    if (auto* t = text.Get()) t->SetText(value);
}

}  // namespace

void NativeAdArea::ReadTemplate(Engine::UI::TemplateSettings& s, Engine::GameObject& node, Engine::UI::TemplateBuild& build) {
    auto* area = node.AddComponent<NativeAdArea>();
    // Looked up at once, so the group has to be on the node already when this component is read.
    area->canvasGroup = node.GetComponent<Engine::UI::CanvasGroup>();
    if (!area->canvasGroup) build.Fail("nativeAdArea: the node needs a canvasGroup before the area");
    area->root = Engine::UI::RectTransform::Of(&node);
    area->noIconShift = s.Float("noIconShift", 40);
    Assign(s, build, node, "media", area->media);
    Assign(s, build, node, "button", area->button);
    Assign(s, build, node, "icon", area->icon);
    Assign(s, build, node, "headline", area->headline);
    Assign(s, build, node, "details", area->details);
    Assign(s, build, node, "textAdName", area->textAdName);
    Assign(s, build, node, "textSponsored", area->textSponsored);
    Assign(s, build, node, "textBody", area->textBody);
    Assign(s, build, node, "textHeadline", area->textHeadline);
    Assign(s, build, node, "textButton", area->textButton);
}

// The advert, its reset flag and the pending reveal are not copied: a copy starts without an
// advert and so cannot hand back the one its source still uses.
NativeAdArea::NativeAdArea(const NativeAdArea& other)
    : GameFrameworkBehaviour(other),
      root(other.root), media(other.media), button(other.button), icon(other.icon), headline(other.headline), details(other.details),
      textAdName(other.textAdName), textSponsored(other.textSponsored), textBody(other.textBody), textHeadline(other.textHeadline),
      textButton(other.textButton), canvasGroup(other.canvasGroup), noIconShift(other.noIconShift) {}

// The copy constructor leaves the references on the source's nodes. Each is exchanged here for its
// counterpart in the clone, or the copy would write its texts into the source panel.
void NativeAdArea::OnCopied(const Engine::CloneMap& map) {
    root = map.Map(root.Get());
    media = map.Map(media.Get());
    button = map.Map(button.Get());
    icon = map.Map(icon.Get());
    headline = map.Map(headline.Get());
    details = map.Map(details.Get());
    textAdName = map.Map(textAdName.Get());
    textSponsored = map.Map(textSponsored.Get());
    textBody = map.Map(textBody.Get());
    textHeadline = map.Map(textHeadline.Get());
    textButton = map.Map(textButton.Get());
    canvasGroup = map.Map(canvasGroup.Get());
}

NativeAdArea* NativeAdArea::Create(Engine::GameObject* parent) {
    const std::string theme = View::ViewElementSystem::CurrentTheme() == Strategy::Theme::ThemeType::New ? "New" : "Normal";
    GameFramework::Storage::TextAsset text;
    if (!parent || !GameFramework::Storage::Resources::TryLoadResource(text, {"Orvane", "Prefabs", "Advert", theme, "NativeAdArea"})) {
        Engine::Log::Warning("Native advert template missing");
        return nullptr;
    }
    auto screen = Engine::UI::ScreenTemplates::Parse(text.text, "NativeAdArea");
    Engine::GameObject* built = screen ? Engine::UI::ScreenTemplates::Build(*screen, parent) : nullptr;
    NativeAdArea* area = built ? built->GetComponent<NativeAdArea>() : nullptr;
    if (!area) {
        // The tree already hangs under the parent, so one that has no area on its top node must be
        // removed before reporting failure.
        if (built) Engine::DestroyImmediate(built);
        return nullptr;
    }
    area->Initialize();
    return area;
}

// Counts code points, not bytes, so a multi-byte character is never split. With a limit of 20, a
// name of 20 points comes back unchanged and one of 21 becomes its first 20 plus the dots.
std::string NativeAdArea::AdvertiserText(std::string_view name) {
    constexpr std::size_t limit = ::Orvane::Ads::AdsController::AdvertiserNameLength;
    const std::u32string points = Engine::Render::Utf8::Decode(name);
    if (points.size() <= limit) return std::string(name);
    std::string cut;
    for (std::size_t i = 0; i < limit; ++i) Engine::Render::Utf8::Append(cut, points[i]);
    return cut + "...";
}

void NativeAdArea::OnInitialize() {
    GameFrameworkBehaviour::OnInitialize();
    Hide();
    auto* ads = SystemManager::Ads();
    nativeObject = ads ? ads->GetValidNativeAd() : nullptr;
    // The controller may have nothing to offer; the panel then keeps its template texts and
    // HasAdvert stays false.
    if (!nativeObject) return;
    nativeAd = std::make_unique<::Orvane::Ads::UniNativeAd>();
    nativeAd->RegisterPanel(this);
    nativeAd->LoadAd(nativeObject);
    SetText(textAdName, AdvertiserText(nativeAd->AdvertiserName()));
    std::string sponsored = nativeAd->SponsoredTranslation();
    // The advert's own wording comes first. "Ad" serves both as the localization key and as the
    // text used when there is no localization system.
    if (sponsored.empty()) {
        sponsored = "Ad";
        if (auto* localization = GameFramework::Localization::LocalizationSystem::Instance()) localization->TryGetText("Ad", sponsored);
    }
    SetText(textSponsored, sponsored);
    SetText(textBody, nativeAd->Body());
    SetText(textHeadline, nativeAd->Headline());
    SetText(textButton, nativeAd->CallToAction());
    SetShown(textAdName, !nativeAd->AdvertiserName().empty());
    SetShown(textBody, !nativeAd->Body().empty());
    if (nativeAd->GetIconUrl().empty()) {
        if (auto* i = icon.Get()) i->Owner()->SetActive(false);
        if (auto* d = details.Get()) {
            // Without an icon the details take over its room: the shift is added to both y and
            // height, so at 40 a y of -100 becomes -60 and a height of 200 becomes 240. Both build
            // on the current values, so a second run would shift again.
            d->SetAnchoredPosition(d->AnchoredPosition() + Engine::Vector2{0, noIconShift});
            d->SetSizeDelta(d->SizeDelta() + Engine::Vector2{0, noIconShift});
        }
    }
}

void NativeAdArea::Show() {
    // Calling again restarts the wait: a second call after 0.1 s makes the panel appear 0.35 s
    // after the first.
    if (showing) StopCoroutine(showing);
    showing = StartCoroutine(ShowLater());
}

Engine::Routine NativeAdArea::ShowLater() {
    co_await Engine::WaitSeconds(0.25);
    // The wait is over, so the handle is dropped and a later Show or Hide has no finished routine
    // to stop.
    showing = {};
    if (auto* group = canvasGroup.Get()) {
        group->SetAlpha(1);
        group->SetBlocksRaycasts(true);
    }
    if (nativeAd) nativeAd->SetViewVisible(true);
}

void NativeAdArea::Hide() {
    // Without this, a panel hidden during the quarter-second wait would still pop up afterwards.
    if (showing) StopCoroutine(showing);
    showing = {};
    if (auto* group = canvasGroup.Get()) {
        group->SetAlpha(0);
        // Alpha 0 only makes the group invisible; it must also stop catching touches.
        group->SetBlocksRaycasts(false);
    }
    if (nativeAd) nativeAd->SetViewVisible(false);
}

void NativeAdArea::ResetNativeAd() {
    if (isReset) return;
    // Set before the calls below, so a reset that arrives while they run returns at once.
    isReset = true;
    if (nativeAd) nativeAd->Reset();
    nativeAd.reset();
    // The view is released first and the object last, because the controller needs it to know
    // which advert to reload.
    if (auto* ads = SystemManager::Ads(); ads && nativeObject) ads->ReloadNativeAd(nativeObject);
    nativeObject.reset();
}

void NativeAdArea::OnDestroy() {
    ResetNativeAd();
    GameFrameworkBehaviour::OnDestroy();
}

}  // namespace Orvane::UI::Advert
