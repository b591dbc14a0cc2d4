/*
 * Shows one short message at a time over the screen, driven by a single tween sequence on the
 * canvas group's alpha. Create builds the object from a text template, where ReadTemplate wires up
 * its parts, and then initialises it hidden. Show sets the text first and starts the fade only if
 * none is running, so the sequence handle decides between a new appearance and a mere change of
 * text.
 */
#include "ui/widget/Toast.h"

#include "app/localization/LocalizationSystem.h"
#include "engine/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScreenTemplate.h"
#include "engine/ui/UITweens.h"
#include "framework/localization/Format.h"
#include "framework/localization/LocalizationSystem.h"
#include "framework/storage/Resources.h"
#include "ui/view/ViewElementSystem.h"

namespace Orvane::UI {

// The sequence is left out, so a copy starts with no animation of its own instead of sharing the
// source's handle.
Toast::Toast(const Toast& other)
    : SingletonBehaviour(other),
      canvasGroup(other.canvasGroup),
      imageBackground(other.imageBackground),
      message(other.message),
      colors(other.colors) {}

// The copied references still point at the source's parts; the map swaps them for their
// counterparts in the copy.
void Toast::OnCopied(const Engine::CloneMap& map) {
    canvasGroup = map.Map(canvasGroup.Get());
    imageBackground = map.Map(imageBackground.Get());
    message = map.Map(message.Get());
}

Toast* Toast::Create(Engine::GameObject* layer) {
    GameFramework::Storage::TextAsset text;
    if (!GameFramework::Storage::Resources::TryLoadResource(text, {"Orvane", "Prefabs", "Common", "Toast"})) {
        Engine::Log::Warning("Toast template missing");
        return nullptr;
    }
    auto screen = Engine::UI::ScreenTemplates::Parse(text.text, "Toast");
    Engine::GameObject* root = screen ? Engine::UI::ScreenTemplates::Build(*screen, layer) : nullptr;
    Toast* toast = root ? root->GetComponent<Toast>() : nullptr;
    // Covers a failed parse, a failed build and a root without the component; a root that was
    // built is destroyed so no stray object stays under the layer.
    if (!toast) {
        if (root) Engine::DestroyImmediate(root);
        Engine::Log::Error("Toast template has no toast");
        return nullptr;
    }
    toast->Initialize();
    return toast;
}

void Toast::OnInitialize() {
    SingletonBehaviour::OnInitialize();
    if (auto* group = canvasGroup.Get()) {
        group->SetAlpha(0);
        // The toast stays in the hierarchy even at alpha 0, so it must let touches through to what
        // lies below.
        group->SetBlocksRaycasts(false);
    }
    ThemeChangedHandler(View::ViewElementSystem::CurrentTheme());
}

void Toast::ThemeChangedHandler(Strategy::Theme::ThemeType theme) {
    const auto index = static_cast<std::size_t>(theme);
    // An empty or short colour list, or a theme value beyond it, leaves the background as it is.
    if (auto* image = imageBackground.Get(); image && index < colors.size()) image->SetColor(colors[index]);
}

// Returns a reference, so the empty fallback has to be static to outlive the call.
const std::string& Toast::MessageText() const {
    static const std::string none;
    return message ? message->GetText() : none;
}

void Toast::ShowNothingToPlay() {
    if (Toast* toast = Instance()) toast->Show("No questions yet.");
}

void Toast::Show(const std::string& key, const std::vector<std::string>& insert) {
    std::string text = key;
    if (auto* localization = GameFramework::Localization::LocalizationSystem::Instance())
        if (std::string found; localization->TryGetText(key, found)) text = found;
    // Formatting is skipped without inserts, so braces in such a text stay as written.
    if (!insert.empty()) text = GameFramework::Localization::Format(text, insert, Orvane::Localization::CurrentLanguage());
    if (auto* label = message.Get()) label->SetText(text);
    // A running sequence keeps its own clock. It lasts 0.25 + 2 + 0.25 = 2.5 s, so a message
    // arriving at 2.0 s is fully visible for another 0.25 s and then fades.
    if (sequence.IsActive()) return;
    auto* group = canvasGroup.Get();
    if (!group) return;
    sequence = Engine::Tween::Sequence();
    sequence.Append(Engine::UI::TweenAlpha(group, 1.0f, 0.25f).SetEase(Engine::Tween::Ease::InOutSine));
    sequence.AppendInterval(2.0f);
    sequence.Append(Engine::UI::TweenAlpha(group, 0.0f, 0.25f).SetEase(Engine::Tween::Ease::InOutSine));
}

void Toast::OnDestroy() {
    // Stops the fade before the base class tears down, since its tweens work on this toast's
    // canvas group.
    KillTween(sequence);
    SingletonBehaviour::OnDestroy();
}

using Engine::GameObject;

void Toast::ReadTemplate(Engine::UI::TemplateSettings& s, Engine::GameObject& node, Engine::UI::TemplateBuild& build) {
    auto* toast = node.AddComponent<Toast>();
    toast->colors = {s.Colour("normalColor", Engine::Color(0, 0, 0, 0.8f)), s.Colour("newColor", Engine::Color(0, 0, 0, 0.8f))};
    // Looked up at once rather than by reference, hence the demand that the canvas group comes
    // first in the node.
    toast->canvasGroup = node.GetComponent<Engine::UI::CanvasGroup>();
    if (!toast->canvasGroup) build.Fail("toast: the node needs a canvasGroup before the toast");
    // Background and message sit on nodes named by the template and are filled in by callbacks,
    // which use the raw toast pointer and so need it alive when they run.
    build.Reference(s, "background", node, [toast](GameObject& target) {
        toast->imageBackground = target.GetComponent<Engine::UI::Image>();
    });
    build.Reference(s, "message", node, [toast](GameObject& target) {
        toast->message = target.GetComponent<Engine::UI::Text>();
    });
}

}  // namespace Orvane::UI
