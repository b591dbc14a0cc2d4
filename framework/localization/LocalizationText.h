#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ui/TemplateReader.h"
#include "framework/localization/LocalizationSystem.h"

namespace Engine::UI {
class Text;
}

namespace GameFramework::Localization {

enum class TextType { Normal = 0, ToUpper = 1, ToLower = 2 };

// Shows the current language's text for its key in the UI text of its object, filled with its
// insert values and cased by its text type; refreshes when enabled, when key or values change,
// and on every language change while enabled. A missing key keeps the text shown before.
class LocalizationText : public Engine::Component {
public:
    // Reads the "localizationText" component of a screen template onto `node`.
    static void ReadTemplate(Engine::UI::TemplateSettings& settings, Engine::GameObject& node, Engine::UI::TemplateBuild& build);
    explicit LocalizationText(std::string key = {}, TextType textType = TextType::Normal)
        : textType(textType), key(std::move(key)) {}
    LocalizationText(const LocalizationText& other)
        : Component(other), textType(other.textType), key(other.key), insertValues(other.insertValues) {}

    const std::string& Key() const { return key; }
    // A different key is stored and shown.
    void SetKey(std::string value);
    const std::vector<std::string>& InsertValues() const { return insertValues; }
    void SetInsertValues(std::vector<std::string> values);
    // Key and values at once, shown with one refresh.
    void Set(std::string key, std::vector<std::string> values = {});
    TextType GetTextType() const { return textType; }
    void SetTextType(TextType value);

    // The UI text of the same object (null when it has none).
    Engine::UI::Text* Text() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();

    TextType textType;
    std::string key;
    std::vector<std::string> insertValues;
    LocalizationSystem::LanguageChangedEvent::Subscription languageChanged;
};

}  // namespace GameFramework::Localization
