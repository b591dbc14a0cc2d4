#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "framework/localization/Language.h"
#include "framework/localization/LanguageInfo.h"
#include "framework/localization/LocalizationData.h"

namespace GameFramework::Localization {

// The configured languages, their texts and pictures, and the current language.
class LocalizationSystem {
public:
    using LanguageChangedEvent = Engine::Event<LocalizationSystem&, const LanguageInfo&>;

    // Registers the infos in order (the first info of a language wins) and makes `current`
    // current when it is registered; otherwise logs "Language is not available.".
    LocalizationSystem(Localization::Language current, const std::vector<LanguageInfo>& languageInfos);
    LocalizationSystem(const LocalizationSystem&) = delete;
    LocalizationSystem& operator=(const LocalizationSystem&) = delete;
    virtual ~LocalizationSystem();

    // The most recently constructed system (null once it is destroyed).
    static LocalizationSystem* Instance() { return instance; }

    std::optional<Localization::Language> CurrentLanguage() const { return currentLanguage; }
    // Ignored for an unregistered language or the current one; otherwise raises OnLanguageChanged.
    void SetCurrentLanguage(Localization::Language language);
    // Empty while there is no current language.
    const LanguageInfo* CurrentLanguageInfo() const;

    // The registered infos in configured order.
    const std::vector<LanguageInfo>& GetKnownLanguages() const { return languageInfos; }
    bool IsKnownLanguage(Localization::Language language) const;

    // Data for an unregistered language is ignored.
    void UpdateLocalizationData(Localization::Language language, LocalizationData data);
    // True once data of `language` has been given.
    bool HasLocalizationData(Localization::Language language) const { return FindData(language) != nullptr; }

    bool TryGetText(const std::string& key, std::string& text) const;
    bool TryGetSprite(const std::string& key, Sprite& sprite) const;
    bool TryGetText(Localization::Language language, const std::string& key, std::string& text) const;
    bool TryGetSprite(Localization::Language language, const std::string& key, Sprite& sprite) const;

    LanguageChangedEvent& OnLanguageChanged() { return onLanguageChanged; }

private:
    const LanguageInfo* FindInfo(Localization::Language language) const;
    const LocalizationData* FindData(Localization::Language language) const;

    static inline LocalizationSystem* instance = nullptr;

    std::vector<LanguageInfo> languageInfos;
    std::map<Localization::Language, LocalizationData> localizationDataMap;
    std::optional<Localization::Language> currentLanguage;
    LanguageChangedEvent onLanguageChanged;
};

}  // namespace GameFramework::Localization
