#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/ui/TemplateReader.h"
#include "framework/localization/LocalizationSystem.h"

namespace Engine::UI {
class Image;
}

namespace GameFramework::Localization {

// Shows the current language's sprite for its key in the UI image of its object, at the
// sprite's natural size; refreshes when enabled, when the key changes, and on every language
// change while enabled. Created without a key, it takes the name of the sprite it shows. A
// missing sprite keeps the picture shown before.
class LocalizationImage : public Engine::Component {
public:
    // Reads the "localizationImage" component of a screen template onto `node`.
    static void ReadTemplate(Engine::UI::TemplateSettings& settings, Engine::GameObject& node, Engine::UI::TemplateBuild& build);
    explicit LocalizationImage(std::string key = {}, Localization::Sprite sprite = {})
        : key(std::move(key)), sprite(std::move(sprite)) {}
    LocalizationImage(const LocalizationImage& other) : Component(other), key(other.key), sprite(other.sprite) {}

    const std::string& Key() const { return key; }
    // A different key is stored and shown.
    void SetKey(std::string value);
    // The localized sprite shown last (the one given at creation before any lookup).
    const Localization::Sprite& Sprite() const { return sprite; }
    // The UI image of the same object (null when it has none).
    Engine::UI::Image* Image() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();

    std::string key;
    Localization::Sprite sprite;
    LocalizationSystem::LanguageChangedEvent::Subscription languageChanged;
};

}  // namespace GameFramework::Localization
