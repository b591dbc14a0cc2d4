#include "framework/localization/LocalizationImage.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace GameFramework::Localization {

void LocalizationImage::SetKey(std::string value) {
    if (value == key) return;
    key = std::move(value);
    Refresh();
}

void LocalizationImage::Awake() {
    if (key.empty() && !sprite.name.empty()) key = sprite.name;
}

void LocalizationImage::OnEnable() {
    if (auto* system = LocalizationSystem::Instance()) {
        languageChanged = system->OnLanguageChanged().Subscribe([this](LocalizationSystem&, const LanguageInfo&) { Refresh(); });
    }
    Refresh();
}

void LocalizationImage::OnDisable() { languageChanged.Unsubscribe(); }

void LocalizationImage::Refresh() {
    if (!IsActiveAndEnabledInScene()) return;
    auto* system = LocalizationSystem::Instance();
    Localization::Sprite found;
    if (!system || !system->TryGetSprite(key, found)) {
        const std::string owner = Owner() ? Owner()->Name() : std::string("?");
        Engine::Log::Error("Localization image missing. (" + owner + ", key \"" + key + "\")");
        return;
    }
    sprite = std::move(found);
}

}  // namespace GameFramework::Localization
