/*
 * Fills the closing screen with two localized passages, the first enlarged and coloured through
 * rich-text tags, and sends the home button to the home view.
 */
#include "ui/allcomplete/AllCompleteViewController.h"

#include <cmath>
#include <cstdio>

#include "framework/localization/LocalizationSystem.h"
#include "ui/view/ViewElementSystem.h"

namespace Orvane::UI::View {

void AllCompleteViewController::BindTemplate(Engine::UI::TemplateBinding& binding) {
    ViewElementController::BindTemplate(binding);
    text = Engine::WeakRef<Engine::UI::Text>(binding.Require<Engine::UI::Text>("Text"));
    binding.Handler("OnClickHome", [this] { OnClickHome(); });
}

void AllCompleteViewController::OnInitialize() {
    ViewElementController::OnInitialize();
    auto* localization = GameFramework::Localization::LocalizationSystem::Instance();
    std::string first, second;
    // If either passage is missing, the label keeps its template text rather than showing half a
    // message.
    if (!localization || !localization->TryGetText("Final page1", first) || !localization->TryGetText("Final page2", second))
        return;
    // Clamps a channel to 0..1 and scales it to a byte: 0.8 gives 204 (CC) and 0.3 gives 77 (4D),
    // so the default colour is written FFCC4D.
    auto byte = [](float v) { return static_cast<int>(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255)); };
    // Six hex digits and the terminator need seven characters.
    char colour[8];
    std::snprintf(colour, sizeof colour, "%02X%02X%02X", byte(textColor.r), byte(textColor.g), byte(textColor.b));
    const char* breaks = ViewElementSystem::CurrentTheme() == Strategy::Theme::ThemeType::New ? "\n\n" : "\n";
    if (auto* label = text.Get())
        label->SetText("<size=" + std::to_string(fontSize) + "><color=#" + colour + ">" + first + "</color></size>" + breaks +
                       second);
}

void AllCompleteViewController::OnClickHome() {
    if (auto* system = ViewElementSystem()) system->ChangeRootView(ViewType::Home, false, "");
}

}  // namespace Orvane::UI::View
