/*
 * Switches the parts of the daily challenge button between an unlocked and a locked look.
 * ReadTemplate fills the pairs of sprites and colours and the references to the parts; Refresh
 * then picks one entry of each pair and skips parts that are gone. The button does not work out
 * its state itself: the caller passes it in.
 */
#include "ui/home/DailyChallengeButton.h"

#include "engine/ui/ScreenTemplate.h"

namespace Orvane::UI::Home {

// After cloning, the references still name the source's parts; without this a Refresh of the clone
// would change the source button.
void DailyChallengeButton::OnCopied(const Engine::CloneMap& map) {
    image = map.Map(image.Get());
    text = map.Map(text.Get());
    lock = map.Map(lock.Get());
    light = map.Map(light.Get());
}

void DailyChallengeButton::Refresh(bool unlocked, bool todayWaiting) {
    // Index 0 is the unlocked entry and 1 the locked one in all three arrays, so a locked button
    // takes sprites[1], textColors[1] and shadowColors[1].
    const std::size_t state = unlocked ? 0 : 1;
    if (auto* picture = image.Get(); picture && !sprites[state].empty()) picture->SetSpriteName(sprites[state]);
    if (auto* node = lock.Get()) node->SetActive(!unlocked);
    if (auto* label = text.Get()) {
        label->SetColor(textColors[state]);
        // Only recolours a shadow the label already has, keeping its offset; it never adds one.
        if (label->Shadow()) label->SetShadow(true, label->ShadowOffset(), shadowColors[state]);
    }
    if (auto* node = light.Get()) node->SetActive(unlocked && todayWaiting);
}

bool DailyChallengeButton::LightShown() const {
    auto* node = light.Get();
    return node && node->ActiveSelf();
}

void DailyChallengeButton::ReadTemplate(Engine::UI::TemplateSettings& s, Engine::GameObject& node, Engine::UI::TemplateBuild& build) {
    using Engine::GameObject;
    auto* button = node.AddComponent<DailyChallengeButton>();
    const std::vector<std::string> sprites = s.Strings("sprites");
    // Exactly two names are needed, because their order decides which state each one stands for.
    if (sprites.size() != 2) s.Fail("sprites", "needs the unlocked and the locked picture");
    button->sprites = {sprites[0], sprites[1]};
    // The fields' initial colours serve as the fallbacks for settings the template leaves out.
    button->textColors = {s.Colour("textColor", button->textColors[0]), s.Colour("lockedTextColor", button->textColors[1])};
    button->shadowColors = {s.Colour("shadowColor", button->shadowColors[0]), s.Colour("lockedShadowColor", button->shadowColors[1])};
    build.Reference(s, "image", node, [button, &build](GameObject& target) {
        button->image = target.GetComponent<Engine::UI::Image>();
        if (!button->image) build.Fail("dailyChallengeButton: the image '" + target.Name() + "' has no picture");
    });
    build.Reference(s, "text", node, [button, &build](GameObject& target) {
        button->text = target.GetComponent<Engine::UI::Text>();
        if (!button->text) build.Fail("dailyChallengeButton: the text '" + target.Name() + "' has no text");
    });
    build.Reference(s, "lock", node, [button](GameObject& target) { button->lock = &target; });
    build.Reference(s, "light", node, [button](GameObject& target) { button->light = &target; });
}

}  // namespace Orvane::UI::Home
