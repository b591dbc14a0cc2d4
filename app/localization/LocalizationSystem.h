#pragma once

#include <map>
#include <memory>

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

private:
    void FirstInstallHandler();
    void LanguageChangedHandler(const GameFramework::Localization::LanguageInfo& info);

    std::map<Language, int> levelCountMap;
    Engine::Event<>::Subscription firstInstallSubscription;
    LanguageChangedEvent::Subscription languageChangedSubscription;
};

}  // namespace Orvane::Localization
