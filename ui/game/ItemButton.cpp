/*
 * Draws an item button from three numbers, reward, count and price, and from whether its
 * ButtonController can be pressed. ReadTemplate fills in the images, texts and colours, Awake
 * finds the controller and subscribes to its state changes, and each later change ends in
 * UpdateUI, which derives the whole look afresh. The icon's colour can be taken out of that redraw
 * and handled separately. A copied button must have its references mapped to its own children
 * before it draws.
 */
#include "ui/game/ItemButton.h"

#include "engine/ui/ScreenTemplate.h"
#include "records/ThemeType.h"
#include "ui/view/ViewElementSystem.h"

namespace Orvane::UI::Game {

// The controller, its subscription and the icon colour flag are not copied: Awake looks up the
// copy's own controller, and the flag starts as true.
ItemButton::ItemButton(const ItemButton& other)
    : GameFrameworkBehaviour(other),
      imageBackground(other.imageBackground),
      imageIcon(other.imageIcon),
      imageGem(other.imageGem),
      textCount(other.textCount),
      backgroundSprites(other.backgroundSprites),
      imageColors(other.imageColors),
      textColors(other.textColors),
      price(other.price),
      count(other.count),
      reward(other.reward) {}

// After copying, the references still point at the source's children; mapping them keeps the copy
// from drawing on the original.
void ItemButton::OnCopied(const Engine::CloneMap& map) {
    imageBackground = map.Map(imageBackground.Get());
    imageIcon = map.Map(imageIcon.Get());
    imageGem = map.Map(imageGem.Get());
    textCount = map.Map(textCount.Get());
}

void ItemButton::Awake() {
    GameFrameworkBehaviour::Awake();
    // Awake has to find the controller before it draws, since UpdateUI reads the controller's
    // state.
    buttonController = Owner()->GetComponentInChildren<GameFramework::UI::ButtonController>(true);
    if (auto* controller = buttonController.Get())
        stateSubscription = controller->OnStateChanged().Subscribe(
            [this](GameFramework::UI::ButtonController*, GameFramework::UI::ButtonController::ButtonState) { UpdateUI(); });
    UpdateUI();
}

void ItemButton::UpdateUI() {
    // Values set while inactive stay in the fields and appear with the next UpdateUI on an active
    // owner.
    if (!Owner() || !Owner()->ActiveInHierarchy()) return;
    bool showGem = true;
    std::string text;
    // A reward wins over held items, and held items over the price. Reward 5 gives "+5" with a
    // gem, count 3 gives "×3" without one, and zero for both gives the price with a gem.
    if (reward > 0) {
        text = "+" + std::to_string(reward);
    } else if (count > 0) {
        text = "\u00D7" + std::to_string(count);
        showGem = false;
    } else {
        text = std::to_string(price);
    }
    auto* controller = buttonController.Get();
    // Index into the two-element look arrays; a button without a controller is drawn as pressable.
    const std::size_t look = controller && !controller->Interactable() ? 1 : 0;
    if (auto* label = textCount.Get()) {
        label->SetText(text);
        label->SetColor(textColors[look]);
    }
    if (auto* gem = imageGem.Get()) {
        if (gem->Owner()) gem->Owner()->SetActive(showGem);
        gem->SetColor(imageColors[look]);
    }
    if (auto* background = imageBackground.Get()) {
        if (!backgroundSprites[look].empty()) background->SetSpriteName(backgroundSprites[look]);
        background->SetColor(imageColors[look]);
    }
    if (auto* icon = imageIcon.Get(); icon && enableIconColor) icon->SetColor(imageColors[look]);
}

void ItemButton::EnableIconColor() {
    enableIconColor = true;
    // White is what stays on an inactive button; on an active one UpdateUI replaces it at once
    // with the colour for the current state.
    if (auto* icon = imageIcon.Get()) icon->SetColor(Engine::Color::White());
    UpdateUI();
}

void ItemButton::DisableIconColor() {
    if (View::ViewElementSystem::CurrentTheme() != Strategy::Theme::ThemeType::New)
        if (auto* icon = imageIcon.Get()) icon->SetColor(Engine::Color(0.3f, 0.3f, 0.3f, 1));
    // From here on UpdateUI leaves the icon alone, so the dark grey set above survives redraws. In
    // the New theme the icon keeps the colour it had.
    enableIconColor = false;
}

using Engine::GameObject;

void ItemButton::ReadTemplate(Engine::UI::TemplateSettings& s, Engine::GameObject& node, Engine::UI::TemplateBuild& build) {
    auto* item = node.AddComponent<Game::ItemButton>();
    std::vector<std::string> sprites = s.Strings("backgroundSprites");
    // Extra sprite names are ignored and missing ones stay empty, which makes UpdateUI keep the
    // image's current sprite.
    for (std::size_t i = 0; i < sprites.size() && i < 2; ++i) item->backgroundSprites[i] = sprites[i];
    item->imageColors[1] = s.Colour("disabledColor", item->imageColors[1]);
    item->textColors[1] = s.Colour("disabledTextColor", item->textColors[1]);
    auto image = [&build](GameObject& target) {
        auto* found = target.GetComponent<Engine::UI::Image>();
        if (!found) build.Fail("itemButton: '" + target.Name() + "' has no image");
        return found;
    };
    build.Reference(s, "background", node, [item, image](GameObject& target) { item->imageBackground = image(target); });
    build.Reference(s, "icon", node, [item, image](GameObject& target) { item->imageIcon = image(target); });
    build.Reference(s, "gem", node, [item, image](GameObject& target) { item->imageGem = image(target); });
    build.Reference(s, "text", node, [item](GameObject& target) { item->textCount = target.GetComponent<Engine::UI::Text>(); });
}

}  // namespace Orvane::UI::Game
