#include "ui/game/ItemButton.h"

#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "ui/view/ViewElementSystem.h"

namespace Orvane::UI::Game {
namespace {

// The first node called `name` below `owner`, depth first.
Engine::GameObject* Descendant(Engine::GameObject* owner, std::string_view name) {
    for (const auto& child : owner->Children()) {
        if (child->Name() == name) return child.get();
        if (Engine::GameObject* found = Descendant(child.get(), name)) return found;
    }
    return nullptr;
}

template <typename T>
Engine::WeakRef<T> Child(Engine::GameObject* owner, const char* name) {
    Engine::GameObject* node = Descendant(owner, name);
    return Engine::WeakRef<T>(node ? node->GetComponent<T>() : nullptr);
}

}  // namespace

void ItemButton::OnInitialize() {
    GameFrameworkBehaviour::OnInitialize();
    buttonController = Engine::WeakRef<GameFramework::UI::ButtonController>(GetComponentInChildren<GameFramework::UI::ButtonController>());
    button = Engine::WeakRef<Engine::UI::Button>(GetComponentInChildren<Engine::UI::Button>());
    imageBackground = Engine::WeakRef<Engine::UI::Image>(GetComponent<Engine::UI::Image>());
    imageIcon = Child<Engine::UI::Image>(Owner(), "Icon");
    imageGem = Child<Engine::UI::Image>(Owner(), "Gem");
    textCount = Child<Engine::UI::Text>(Owner(), "Count");
    if (auto* controller = buttonController.Get())
        stateSubscription = controller->OnStateChanged().Subscribe([this](auto*, auto) { UpdateUI(); });
    UpdateUI();
}

bool ItemButton::Interactable() const {
    auto* b = button.Get();
    return b && b->Interactable();
}

void ItemButton::SetInteractable(bool value) {
    if (auto* controller = buttonController.Get())
        controller->SetInteractable(value);
    else if (auto* b = button.Get())
        b->SetInteractable(value);
    UpdateUI();
}

void ItemButton::UpdateUI() {
    if (!Owner() || !Owner()->ActiveInHierarchy()) return;
    std::string text;
    bool gem = true;
    if (reward > 0) {
        text = "+" + std::to_string(reward);
    } else if (count > 0) {
        text = "\xC3\x97" + std::to_string(count);
        gem = false;
    } else {
        text = std::to_string(price);
    }
    const int face = Interactable() ? 0 : 1;
    if (auto* t = textCount.Get()) {
        t->SetText(text);
        t->SetColor(textColors[face]);
    }
    if (auto* g = imageGem.Get()) {
        g->Owner()->SetActive(gem);
        g->SetColor(imageColors[face]);
    }
    if (auto* background = imageBackground.Get(); background && !backgroundSprites[face].empty())
        background->SetSpriteName(backgroundSprites[face]);
    if (auto* icon = imageIcon.Get(); icon && enableIconColor) icon->SetColor(imageColors[face]);
}

void ItemButton::EnableIconColor() {
    enableIconColor = true;
    if (auto* icon = imageIcon.Get()) icon->SetColor(Engine::Color::White());
    UpdateUI();
}

void ItemButton::DisableIconColor() {
    if (auto* icon = imageIcon.Get(); icon && View::ViewElementSystem::CurrentTheme() != Strategy::Theme::ThemeType::New)
        icon->SetColor(Engine::Color(0.3f, 0.3f, 0.3f, 1));
    enableIconColor = false;
}

}  // namespace Orvane::UI::Game
