/*
 * Looks up a key in the current language and puts the finished text into the UI text of the same
 * object. The setters store their value and end in Refresh, which does the lookup, the filling and
 * the casing in that order. Refresh does nothing while the component is inactive, so values set
 * then appear when OnEnable refreshes. OnEnable also subscribes to language changes, and OnDisable
 * ends that subscription.
 */
#include "framework/localization/LocalizationText.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/ScreenTemplate.h"
#include "engine/ui/Text.h"
#include "framework/localization/Format.h"
#include "framework/localization/TextCase.h"

namespace GameFramework::Localization {

void LocalizationText::SetKey(std::string value) {
    if (value == key) return;
    key = std::move(value);
    Refresh();
}

// Unlike the key, the values are not compared with the old ones, so an equal list still causes a
// refresh.
void LocalizationText::SetInsertValues(std::vector<std::string> values) {
    insertValues = std::move(values);
    Refresh();
}

void LocalizationText::Set(std::string newKey, std::vector<std::string> values) {
    key = std::move(newKey);
    insertValues = std::move(values);
    Refresh();
}

void LocalizationText::SetTextType(TextType value) {
    if (value == textType) return;
    textType = value;
    Refresh();
}

Engine::UI::Text* LocalizationText::Text() const { return Owner() ? Owner()->GetComponent<Engine::UI::Text>() : nullptr; }

void LocalizationText::OnEnable() {
    if (auto* system = LocalizationSystem::Instance()) {
        // The handler captures this, so it must not stay subscribed past the enabled time of the
        // component.
        languageChanged = system->OnLanguageChanged().Subscribe([this](LocalizationSystem&, const LanguageInfo&) { Refresh(); });
    }
    Refresh();
}

void LocalizationText::OnDisable() { languageChanged.Unsubscribe(); }

void LocalizationText::Refresh() {
    // Only a live component shows anything; enabling it refreshes.
    if (!IsActiveAndEnabledInScene()) return;
    auto* system = LocalizationSystem::Instance();
    std::string found;
    if (!system || !system->TryGetText(key, found)) {
        const std::string owner = Owner() ? Owner()->Name() : std::string("?");
        Engine::Log::Error("Localization text missing. (" + owner + ", key \"" + key + "\")");
        return;
    }
    auto* shown = Text();
    if (!shown) return;
    // Without insert values the text skips Format and is shown as found. Casing comes after this
    // step, so inserted values are upper- or lower-cased too.
    if (!insertValues.empty()) found = Format(found, insertValues, system->CurrentLanguage().value_or(Language::English));
    switch (textType) {
        case TextType::Normal: shown->SetText(std::move(found)); break;
        case TextType::ToUpper: shown->SetText(ToUpper(found)); break;
        case TextType::ToLower: shown->SetText(ToLower(found)); break;
    }
}

using Engine::GameObject;

void LocalizationText::ReadTemplate(Engine::UI::TemplateSettings& s, Engine::GameObject& node, Engine::UI::TemplateBuild& build) {
    std::string key = s.String("key");
    if (key.empty()) s.Fail("key", "must name a localization key");
    TextType type = s.Enum("textType", TextType::Normal,
                           {{"Normal", TextType::Normal}, {"ToUpper", TextType::ToUpper}, {"ToLower", TextType::ToLower}});
    // The node's own text shows until a lookup succeeds.
    node.AddComponent<LocalizationText>(key, type)->SetInsertValues(s.Strings("insertValues"));
}

}  // namespace GameFramework::Localization
