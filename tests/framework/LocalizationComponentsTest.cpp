#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "framework/localization/LocalizationImage.h"
#include "framework/localization/LocalizationSystem.h"
#include "framework/localization/LocalizationText.h"
#include "framework/localization/TextCase.h"

using namespace GameFramework::Localization;

namespace {

// English and French tables with one text and one sprite each; English is current.
class LocalizationComponentsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        system = std::make_unique<LocalizationSystem>(
            Language::English, std::vector<LanguageInfo>{LanguageInfo(Language::English, "English", "English", "en", false),
                                                         LanguageInfo(Language::French, "French", "Français", "fr", false)});
        LocalizationData english;
        english.SetText("Unlock", "Unlocked after completing level {0}.");
        english.SetSprites({{"Title", 300, 80}});
        system->UpdateLocalizationData(Language::English, std::move(english));
        LocalizationData french;
        french.SetText("Unlock", "Débloqué après le niveau {0}.");
        french.SetSprites({{"Title", 340, 90}, {"Title", 1, 1}});
        system->UpdateLocalizationData(Language::French, std::move(french));
    }
    void TearDown() override {
        EngineTest::TearDown();
        system.reset();
    }

    std::unique_ptr<LocalizationSystem> system;
};

TEST_F(LocalizationComponentsTest, TextIsFilledCasedAndFollowsTheLanguage) {
    auto* object = Engine::GameObject::Create("Lock");
    auto* text = object->AddComponent<LocalizationText>("Unlock", TextType::ToUpper);
    text->SetInsertValues({"5"});
    EXPECT_EQ(text->Text(), "UNLOCKED AFTER COMPLETING LEVEL 5.");

    system->SetCurrentLanguage(Language::French);
    EXPECT_EQ(text->Text(), "DÉBLOQUÉ APRÈS LE NIVEAU 5.");
    text->SetTextType(TextType::ToLower);
    EXPECT_EQ(text->Text(), "débloqué après le niveau 5.");

    // Disabled during a change, it catches up when enabled again.
    text->SetEnabled(false);
    system->SetCurrentLanguage(Language::English);
    EXPECT_EQ(text->Text(), "débloqué après le niveau 5.");
    text->SetEnabled(true);
    EXPECT_EQ(text->Text(), "unlocked after completing level 5.");
    EXPECT_TRUE(logged.empty());
}

TEST_F(LocalizationComponentsTest, AMissingKeyKeepsTheShownText) {
    auto* object = Engine::GameObject::Create("Label");
    object->SetActive(false);
    auto* text = object->AddComponent<LocalizationText>("No such key");
    text->SetText("Template text");
    object->SetActive(true);
    EXPECT_EQ(text->Text(), "Template text");
    EXPECT_TRUE(Logged("Localization text missing."));
    EXPECT_TRUE(Logged("Label"));

    // A placeholder without a value stays as written.
    text->SetKey("Unlock");
    EXPECT_EQ(text->Text(), "Unlocked after completing level {0}.");
}

TEST_F(LocalizationComponentsTest, ImageTakesItsKeyFromItsSpriteAndShowsTheLanguagesSprite) {
    auto* object = Engine::GameObject::Create("Logo");
    auto* image = object->AddComponent<LocalizationImage>("", Sprite{"Title", 10, 10});
    EXPECT_EQ(image->Key(), "Title");
    EXPECT_EQ(image->Sprite().width, 300);

    system->SetCurrentLanguage(Language::French);
    // The first sprite of a name wins.
    EXPECT_EQ(image->Sprite().width, 340);
    EXPECT_EQ(image->Sprite().height, 90);

    image->SetKey("Missing");
    EXPECT_TRUE(Logged("Localization image missing."));
    EXPECT_EQ(image->Sprite().width, 340);
}

TEST(TextCaseTest, CasesTheLettersOfTheGamesLanguages) {
    const struct {
        const char* lower;
        const char* upper;
    } cases[] = {
        {"abc xyz 123", "ABC XYZ 123"},
        {"àéîõü çñ ÿ", "ÀÉÎÕÜ ÇÑ Ÿ"},
        {"ąćęłńóśźż", "ĄĆĘŁŃÓŚŹŻ"},
        {"őű", "ŐŰ"},
        {"ăâîșț", "ĂÂÎȘȚ"},
        {"đơư ạảấầẩẫậ ỹ", "ĐƠƯ ẠẢẤẦẨẪẬ Ỹ"},
        {"привет ёж", "ПРИВЕТ ЁЖ"},
        {"æøå", "ÆØÅ"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToUpper(c.lower), c.upper) << c.lower;
        EXPECT_EQ(ToLower(c.upper), c.lower) << c.upper;
    }
    // No case: kept.
    EXPECT_EQ(ToUpper("한국어 ß"), "한국어 ß");
    EXPECT_EQ(ToLower("한국어 ß"), "한국어 ß");
}

}  // namespace
