/*
 * Checks that a text given a localization key once is rewritten at each later language change,
 * with its values kept. The test fills a system with English and Korean tables, sets keys through
 * the UI helpers, and then switches the language without touching the text again.
 */
#include <gtest/gtest.h>

#include <memory>

#include "../engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizationSystem.h"
#include "ui/view/Localized.h"

using namespace GameFramework::Localization;

namespace {

class LocalizedTextTest : public EngineTest {};

// A controller's level title: keyed once, it follows every later language change.
TEST_F(LocalizedTextTest, AKeyedTitleFollowsTheLanguageWithItsValues) {
    LocalizationSystem system(Language::English, {LanguageInfo(Language::English, "English", "English", "en", false),
                                                  LanguageInfo(Language::Korean, "Korean", "한국어", "ko", false)});
    LocalizationData english;
    // The key names its value, {index}, while the translations take it by position as {0}: 12
    // gives "Level 12".
    english.SetText("Level {index}", "Level {0}");
    english.SetText("Challenge", "Challenge");
    system.UpdateLocalizationData(Language::English, std::move(english));
    LocalizationData korean;
    korean.SetText("Level {index}", "레벨 {0}");
    korean.SetText("Challenge", "도전");
    system.UpdateLocalizationData(Language::Korean, std::move(korean));

    auto* object = Engine::GameObject::Create("TextLevel");
    object->AddComponent<Engine::UI::RectTransform>();
    auto* text = object->AddComponent<Engine::UI::Text>();
    // Stands for text left from before; ShowLevel must replace it.
    text->SetText("Level 1");

    Orvane::UI::ShowLevel(text, 12);
    EXPECT_EQ(text->GetText(), "Level 12");
    system.SetCurrentLanguage(Language::Korean);
    EXPECT_EQ(text->GetText(), "레벨 12");
    // The same component takes the next key.
    Orvane::UI::ShowLocalized(text, "Challenge");
    EXPECT_EQ(text->GetText(), "도전");
    // A second component would keep the old level key and could overwrite the new text at the next
    // language change.
    EXPECT_EQ(object->GetComponents<LocalizationText>().size(), 1u);
    system.SetCurrentLanguage(Language::English);
    EXPECT_EQ(text->GetText(), "Challenge");
    EXPECT_TRUE(logged.empty());
}

}  // namespace
