/*
 * Holds the registered languages and routes lookups to the table of the current or a named
 * language. The constructor fixes the list of languages; data arrives later through
 * UpdateLocalizationData and may be replaced at any time. Changing the language raises an event
 * with the new info, while replacing data raises none. A lookup fails with an emptied output when
 * there is no current language, no data for the language or no such key.
 */
#include "framework/localization/LocalizationSystem.h"

#include "engine/Log.h"

namespace GameFramework::Localization {

LocalizationSystem::LocalizationSystem(Localization::Language current, const std::vector<LanguageInfo>& infos) {
    for (const LanguageInfo& info : infos) {
        if (!FindInfo(info.Language())) languageInfos.push_back(info);
    }
    if (IsKnownLanguage(current)) {
        // Nobody can have subscribed yet, so this first change reaches no handler.
        SetCurrentLanguage(current);
    } else {
        Engine::Log::Error("Language is not available.");
    }
    instance = this;
}

LocalizationSystem::~LocalizationSystem() {
    // A newer system may have taken the slot: after A and then B are constructed, destroying A
    // leaves B registered.
    if (instance == this) instance = nullptr;
}

void LocalizationSystem::SetCurrentLanguage(Localization::Language language) {
    const LanguageInfo* info = FindInfo(language);
    // Setting the current language again raises nothing, so a handler that does so cannot loop.
    if (!info || currentLanguage == language) return;
    // Stored before the event is raised, so handlers that look up texts or sprites already get the
    // new language.
    currentLanguage = language;
    // Copy: a handler may not rely on the info's storage staying put.
    const LanguageInfo changed = *info;
    onLanguageChanged.Raise(*this, changed);
}

const LanguageInfo* LocalizationSystem::CurrentLanguageInfo() const {
    // The pointer leads into languageInfos, which does not change after construction, so it stays
    // valid as long as the system lives.
    return currentLanguage ? FindInfo(*currentLanguage) : nullptr;
}

bool LocalizationSystem::IsKnownLanguage(Localization::Language language) const {
    return FindInfo(language) != nullptr;
}

void LocalizationSystem::UpdateLocalizationData(Localization::Language language, LocalizationData data) {
    if (!IsKnownLanguage(language)) return;
    // Replaces the language's whole table rather than merging, so texts and sprites absent from
    // the new data are gone.
    localizationDataMap.insert_or_assign(language, std::move(data));
}

bool LocalizationSystem::TryGetText(const std::string& key, std::string& text) const {
    if (!currentLanguage) {
        text.clear();
        return false;
    }
    // There is no fallback: a key missing in the current language is not looked up in another.
    return TryGetText(*currentLanguage, key, text);
}

bool LocalizationSystem::TryGetSprite(const std::string& key, Sprite& sprite) const {
    if (!currentLanguage) {
        sprite = Sprite();
        return false;
    }
    return TryGetSprite(*currentLanguage, key, sprite);
}

bool LocalizationSystem::TryGetText(Localization::Language language, const std::string& key,
                                    std::string& text) const {
    const LocalizationData* data = FindData(language);
    if (!data) {
        text.clear();
        return false;
    }
    return data->TryGetText(key, text);
}

bool LocalizationSystem::TryGetSprite(Localization::Language language, const std::string& key,
                                      Sprite& sprite) const {
    const LocalizationData* data = FindData(language);
    if (!data) {
        sprite = Sprite();
        return false;
    }
    return data->TryGetSprite(key, sprite);
}

const LanguageInfo* LocalizationSystem::FindInfo(Localization::Language language) const {
    for (const LanguageInfo& info : languageInfos) {
        if (info.Language() == language) return &info;
    }
    return nullptr;
}

// A registered language without data gives null here, as does an unregistered one. The pointer
// refers to the stored table, whose contents a later update of that language replaces.
const LocalizationData* LocalizationSystem::FindData(Localization::Language language) const {
    const auto it = localizationDataMap.find(language);
    return it == localizationDataMap.end() ? nullptr : &it->second;
}

}  // namespace GameFramework::Localization
