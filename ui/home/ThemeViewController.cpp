/*
 * Marks the current theme's card when the popup is set up and switches theme when another card is
 * tapped. A card's number serves as its node name, its place in the list of indicators and its
 * theme value, so these three must stay in step.
 */
#include "ui/home/ThemeViewController.h"

#include <string>

#include "app/SystemManager.h"
#include "strategy/StrategyManager.h"
#include "ui/view/ViewElementSystem.h"

namespace Orvane::UI::View {
using Strategy::Theme::ThemeType;

namespace {
constexpr int ThemeCount = 2;
}  // namespace

void ThemeViewController::BindTemplate(Engine::UI::TemplateBinding& binding) {
    PopupViewController::BindTemplate(binding);
    // Binding again would otherwise append a second set and break the match between position and
    // theme.
    selects.clear();
    for (int i = 0; i < ThemeCount; ++i) {
        const std::string name = "Theme" + std::to_string(i);
        selects.emplace_back(binding.Find("Box/" + name + "/Select"));
        binding.Handler("OnClick" + name, [this, i] { OnClickTheme(i); });
    }
}

void ThemeViewController::OnInitialize() {
    PopupViewController::OnInitialize();
    const int current = static_cast<int>(ViewElementSystem::CurrentTheme());
    for (std::size_t i = 0; i < selects.size(); ++i)
        if (auto* select = selects[i].Get()) select->SetActive(static_cast<int>(i) == current);
}

void ThemeViewController::OnClickTheme(int index) {
    auto* strategy = SystemManager::Strategy();
    if (!strategy || index == static_cast<int>(strategy->Theme().CurrentTheme()) || index < 0 || index >= ThemeCount) return;
    // The popup closes before the switch because changing the theme rebuilds the screen it belongs
    // to.
    OnClickClose();
    strategy->Theme().SetCurrentTheme(static_cast<ThemeType>(index));
}

}  // namespace Orvane::UI::View
