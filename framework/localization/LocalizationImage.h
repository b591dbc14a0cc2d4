#pragma once

#include <string>

#include "engine/Component.h"
#include "framework/localization/LocalizationSystem.h"

namespace GameFramework::Localization {

// Shows the current language's sprite for its key at the sprite's natural size; refreshes when
// enabled, when the key changes, and on every language change while enabled. Created without a
// key, it takes the name of the sprite it shows. The shown sprite lives here until the UI
// engine's image of the same object draws it.
class LocalizationImage : public Engine::Component {
public:
    explicit LocalizationImage(std::string key = {}, Localization::Sprite sprite = {})
        : key(std::move(key)), sprite(std::move(sprite)) {}
    LocalizationImage(const LocalizationImage& other) : Component(other), key(other.key), sprite(other.sprite) {}

    const std::string& Key() const { return key; }
    // A different key is stored and shown.
    void SetKey(std::string value);
    // The sprite shown, with the size it is shown at.
    const Localization::Sprite& Sprite() const { return sprite; }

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
