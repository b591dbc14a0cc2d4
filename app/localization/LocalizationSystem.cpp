/*
 * Turns the configured languages into a localization system, ties it to the player's settings
 * record in both directions and caches level counts. Initialize listens first and then applies the
 * stored language; later changes flow back through LanguageChangedHandler. Level counts come from
 * the injected counter, with the map consulted first.
 */
#include "app/localization/LocalizationSystem.h"

#include <vector>

#include "app/AppEvents.h"
#include "app/SystemManager.h"
#include "app/storage/StorageSystem.h"
#include "engine/Log.h"
#include "framework/platform/PlatformUtility.h"

namespace Orvane::Localization {

using GameFramework::Localization::Language;
using GameFramework::Localization::LanguageInfo;

std::unique_ptr<LocalizationSystem> LocalizationSystem::Create(const Configure::LocalizationConfigure& localizationConfig) {
    std::vector<LanguageInfo> infos;
    for (const auto& entry : localizationConfig.LanguageConfigures()) infos.push_back(entry.LanguageInfo());
    return std::make_unique<LocalizationSystem>(localizationConfig.DefaultLanguage(), infos);
}

void LocalizationSystem::Initialize() {
    if (AppEvents* app = AppEvents::Current()) {
        firstInstallSubscription = app->OnFirstInstall().Subscribe([this] { FirstInstallHandler(); });
    }
    // Subscribed before the stored language is applied below, so a change raised by that call
    // reaches the handler as well.
    languageChangedSubscription = OnLanguageChanged().Subscribe(
        [this](GameFramework::Localization::LocalizationSystem&, const LanguageInfo& info) { LanguageChangedHandler(info); });
    if (auto* storage = SystemManager::Storage()) {
        SetCurrentLanguage(storage->UserData().Settings().Language());
    } else {
        Engine::Log::Error("No storage system: the stored language is not read");
    }
}

void LocalizationSystem::FirstInstallHandler() {
    Language language;
    // The variable has no initial value and is read only after a successful query; on failure the
    // current language stays as it is.
    if (GameFramework::Platform::PlatformUtility::TryGetLanguage(language)) SetCurrentLanguage(language);
}

void LocalizationSystem::LanguageChangedHandler(const LanguageInfo& info) {
    if (auto* storage = SystemManager::Storage()) storage->UserData().Settings().SetLanguage(info.Language());
}

int LocalizationSystem::GetLevelCount() {
    const auto current = CurrentLanguage();
    // With no language chosen the answer is 0 and the counter is not asked.
    if (!current) return 0;
    return GetLevelCount(*current);
}

int LocalizationSystem::GetLevelCount(Language language) {
    if (const auto it = levelCountMap.find(language); it != levelCountMap.end()) return it->second;
    // An unset counter and a counter without an answer both give nullopt: the caller gets 0,
    // nothing enters the map and the next call asks again. A real count of 0 is an answer and is
    // kept.
    const std::optional<int> count = levelCounter ? levelCounter(language) : std::nullopt;
    if (!count) return 0;
    levelCountMap.emplace(language, *count);
    return *count;
}

Language CurrentLanguage() {
    auto* localization = SystemManager::Localization();
    if (localization == nullptr) return Language::English;
    // Two cases end in English: no system, caught above, and a system whose language is still
    // unset, caught here.
    return localization->CurrentLanguage().value_or(Language::English);
}

}  // namespace Orvane::Localization
