/*
 * Shows a full-screen advert card with a countdown and a banner strip, both built from themed
 * templates under the canvas that holds the layers. AdvertOverlay holds each by weak reference, so
 * a destroyed one simply reads as absent. OpenFullScreen hands the caller's callbacks to the card,
 * which counts down in Update, pays the reward when time runs out and reports closing through
 * OnClickClose. The wish to show the banner is stored apart from the strip, which lets a theme
 * change rebuild it.
 */
#include "ui/ads/AdvertOverlay.h"

#include <cmath>

#include "app/localization/LocalizationSystem.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "framework/localization/Format.h"
#include "framework/localization/LocalizationSystem.h"
#include "framework/storage/Resources.h"
#include "ui/layer/GameLayerController.h"
#include "ui/view/ViewElementSystem.h"

namespace Orvane::UI::Advert {
namespace {

// Falls back to the key itself, so keys are written as readable text such as "Reward earned".
std::string Localized(const std::string& key) {
    std::string text = key;
    if (auto* localization = GameFramework::Localization::LocalizationSystem::Instance())
        if (std::string found; localization->TryGetText(key, found)) text = found;
    return text;
}

// The canvas that holds every layer.
Engine::GameObject* ScreenCanvas() {
    Engine::GameObject* layer = GameLayerController::ViewLayer();
    return layer ? layer->Root() : nullptr;
}

// Themes other than New use the Normal templates. Null comes back when there is no parent, the
// template is missing or it cannot be read.
Engine::GameObject* Build(const char* name, Engine::GameObject* parent) {
    const std::string theme = View::ViewElementSystem::CurrentTheme() == Strategy::Theme::ThemeType::New ? "New" : "Normal";
    GameFramework::Storage::TextAsset text;
    if (!parent || !GameFramework::Storage::Resources::TryLoadResource(text, {"Orvane", "Prefabs", "Advert", theme, name})) {
        Engine::Log::Warning(std::string("Advert template ") + name + " missing");
        return nullptr;
    }
    auto screen = Engine::UI::ScreenTemplates::Parse(text.text, name);
    return screen ? Engine::UI::ScreenTemplates::Build(*screen, parent) : nullptr;
}

}  // namespace

void AdvertCard::BindTemplate(Engine::UI::TemplateBinding& binding) {
    countdown = Engine::WeakRef<Engine::UI::Text>(binding.Require<Engine::UI::Text>("Countdown"));
    binding.Handler("OnClickClose", [this] { OnClickClose(); });
}

void AdvertCard::Open(bool isRewarded, std::function<void()> reward, std::function<void()> closedAction) {
    rewarded = isRewarded;
    onReward = std::move(reward);
    onClosed = std::move(closedAction);
    timeLeft = Seconds;
    // Fills in the text at once instead of waiting for the first Update.
    ShowCountdown();
}

void AdvertCard::Update() {
    if (closed || timeLeft <= 0) return;
    // Real time: the advert plays on while the game is paused behind it.
    timeLeft -= Engine::Time::UnscaledDeltaTime();
    if (timeLeft <= 0) {
        timeLeft = 0;
        // The callback is emptied before it is called, so the reward cannot be paid twice even if
        // the call leads back here.
        if (rewarded && onReward) std::exchange(onReward, nullptr)();
    }
    ShowCountdown();
}

void AdvertCard::ShowCountdown() {
    auto* text = countdown.Get();
    // Rounding up shows 5 at 4.2 s left and reaches 0 only when the time is over. The text is
    // rewritten only when this whole number changes, not every frame.
    const int seconds = static_cast<int>(std::ceil(timeLeft));
    if (!text || seconds == shownSeconds) return;
    shownSeconds = seconds;
    if (!rewarded) text->SetText(seconds > 0 ? std::to_string(seconds) : std::string());
    else if (seconds > 0) {
        const std::string values[] = {std::to_string(seconds)};
        text->SetText(GameFramework::Localization::Format(Localized("Reward in {0} s"), values, Orvane::Localization::CurrentLanguage()));
    }
    else text->SetText(Localized("Reward earned"));
}

// Closing before the countdown ends forfeits the reward, since Update stops once `closed` is set.
// The flag also keeps a second tap from reporting twice, and the callback is moved to a local so
// it does not depend on the card after Destroy.
void AdvertCard::OnClickClose() {
    if (closed) return;
    closed = true;
    auto closedAction = std::move(onClosed);
    Engine::Destroy(Owner());
    if (closedAction) closedAction();
}

AdvertOverlay::AdvertOverlay() { SetCurrent(this); }

AdvertOverlay::~AdvertOverlay() {
    // Another overlay may have registered itself since, and its registration must stay.
    if (Current() == this) SetCurrent(nullptr);
}

bool AdvertOverlay::OpenFullScreen(bool rewarded, std::function<void()> onReward, std::function<void()> onClosed) {
    // Only one card can be open. When false is returned neither callback is called, so the caller
    // has to handle that case itself.
    if (card) return false;
    Engine::GameObject* canvas = ScreenCanvas();
    Engine::GameObject* root = Build("AdvertCard", canvas);
    AdvertCard* built = root ? root->GetComponent<AdvertCard>() : nullptr;
    if (!built) {
        if (root) Engine::DestroyImmediate(root);
        return false;
    }
    built->Initialize();
    built->Open(rewarded, std::move(onReward), std::move(onClosed));
    card = Engine::WeakRef<AdvertCard>(built);
    return true;
}

// Returns true when a card took the back action, so the caller can tell whether to handle it
// elsewhere.
bool AdvertOverlay::Back() {
    AdvertCard* open = card.Get();
    if (!open) return false;
    open->OnClickClose();
    return true;
}

void AdvertOverlay::SetBannerShown(bool shown) {
    // Stored before building, so the wish survives a failed build and ThemeChanged can try again.
    bannerShown = shown;
    if (!banner && shown) banner = Engine::WeakRef<Engine::GameObject>(Build("BannerStrip", ScreenCanvas()));
    Engine::GameObject* strip = banner.Get();
    if (!strip) return;
    strip->SetActive(shown);
    // Over the layers, under an open card.
    if (Engine::GameObject* canvas = strip->Parent()) {
        const int last = static_cast<int>(canvas->ChildCount()) - 1;
        strip->SetSiblingIndex(last);
        // Moving the card to the end pushes the strip down by one: with five children the strip
        // goes to index 4, then the card takes 4 and the strip drops to 3.
        if (card) card->Owner()->SetSiblingIndex(last);
    }
}

void AdvertOverlay::ThemeChanged() {
    // Removed immediately so the old strip is no longer among the canvas's children when the new
    // one is placed. A hidden banner is rebuilt at its next showing, and an open card keeps the
    // theme it was built with.
    if (Engine::GameObject* strip = banner.Get()) Engine::DestroyImmediate(strip);
    banner = {};
    if (bannerShown) SetBannerShown(true);
}

}  // namespace Orvane::UI::Advert
