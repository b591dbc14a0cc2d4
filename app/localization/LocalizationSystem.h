#pragma once

#include <map>
#include <functional>
#include <memory>
#include <optional>

#include "app/configure/GameConfigure.h"
#include "engine/Event.h"
#include "framework/localization/LocalizationSystem.h"

namespace Orvane::Localization {

// The game's localization: chooses the language at start-up (the stored setting, or the
// system language on the first install), stores every change in the settings record and
// counts the levels of each language.
class LocalizationSystem : public GameFramework::Localization::LocalizationSystem {
public:
    using Language = GameFramework::Localization::Language;

    using GameFramework::Localization::LocalizationSystem::LocalizationSystem;

    // From the configuration's localization section: its default language and language list.
    static std::unique_ptr<LocalizationSystem> Create(const Configure::LocalizationConfigure& localizationConfig);

    // Listens to the first install and to its own language changes, then takes the stored language.
    void Initialize();

    int GetLevelCount();
    // Asks the level collections once per language and keeps the answer.
    int GetLevelCount(Language language);
    // How the level collections are asked: empty while there are none (nothing is kept then).
    // The composition root fills it, as the collections live above this layer.
    void SetLevelCounter(std::function<std::optional<int>(Language)> value) { levelCounter = std::move(value); }

private:
    void FirstInstallHandler();
    void LanguageChangedHandler(const GameFramework::Localization::LanguageInfo& info);

    std::map<Language, int> levelCountMap;
    std::function<std::optional<int>(Language)> levelCounter;
    Engine::Event<>::Subscription firstInstallSubscription;
    LanguageChangedEvent::Subscription languageChangedSubscription;
};

// The running game's language: English while none is chosen or before the localization
// system exists.
GameFramework::Localization::Language CurrentLanguage();

}  // namespace Orvane::Localization
