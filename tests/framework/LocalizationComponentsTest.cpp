/*
 * Checks that localized text and image components show the current language's entry and follow
 * each change of language. The fixture builds a localization system with two small tables, and the
 * components then find it without being handed a reference, so it must exist before they do. When
 * an entry is missing they log the fact and leave on screen what was shown before. The last test
 * covers letter case on its own, without the fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizationImage.h"
#include "framework/localization/LocalizationSystem.h"
#include "framework/localization/LocalizationText.h"
#include "framework/localization/TextCase.h"

using namespace GameFramework::Localization;

namespace {

// English and French tables with one text and one sprite each; English is current.
class LocalizationComponentsTest : public EngineTest {
protected:
    // The base goes first because the engine must be ready before the system and its tables are
    // made.
    void SetUp() override {
        EngineTest::SetUp();
        system = std::make_unique<LocalizationSystem>(
            Language::English, std::vector<LanguageInfo>{LanguageInfo(Language::English, "English", "English", "en", false),
                                                         LanguageInfo(Language::French, "French", "Français", "fr", false)});
        LocalizationData english;
        english.SetText("Unlock", "Unlocked after completing level {0}.");
        english.SetSprites({{"Title", 300, 80, "Atlas/English.png#Title"}});
        system->UpdateLocalizationData(Language::English, std::move(english));
        LocalizationData french;
        french.SetText("Unlock", "Débloqué après le niveau {0}.");
        // The second Title is there to show that a later sprite of the same name does not replace
        // the first.
        french.SetSprites({{"Title", 340, 90, "Atlas/French.png#Title"}, {"Title", 1, 1, "Atlas/Other.png#Title"}});
        system->UpdateLocalizationData(Language::French, std::move(french));
    }
    // The reverse order of setup: the system is released last, so it outlives whatever the base
    // teardown destroys.
    void TearDown() override {
        EngineTest::TearDown();
        system.reset();
    }

    std::unique_ptr<LocalizationSystem> system;
};

// An object with a UI text showing `shown` and a localized text of `key` on it.
LocalizationText* LocalizedLabel(const std::string& name, const std::string& key, const std::string& shown = {},
                                 TextType type = TextType::Normal) {
    auto* object = Engine::GameObject::Create(name);
    // The object stays inactive while it is assembled, so the localized text starts only once the
    // UI text beside it exists and holds its initial content.
    object->SetActive(false);
    object->AddComponent<Engine::UI::RectTransform>();
    object->AddComponent<Engine::UI::Text>()->SetText(shown);
    auto* text = object->AddComponent<LocalizationText>(key, type);
    object->SetActive(true);
    return text;
}

TEST_F(LocalizationComponentsTest, TextIsFilledCasedAndFollowsTheLanguage) {
    auto* text = LocalizedLabel("Lock", "Unlock", "", TextType::ToUpper);
    // The value replaces {0} before the case is changed, and it is kept for later languages: the
    // French text below shows the 5 without being given it again.
    text->SetInsertValues({"5"});
    ASSERT_NE(text->Text(), nullptr);
    EXPECT_EQ(text->Text()->GetText(), "UNLOCKED AFTER COMPLETING LEVEL 5.");

    system->SetCurrentLanguage(Language::French);
    EXPECT_EQ(text->Text()->GetText(), "DÉBLOQUÉ APRÈS LE NIVEAU 5.");
    // A new case applies at once to the text on display, with no change of key or language.
    text->SetTextType(TextType::ToLower);
    EXPECT_EQ(text->Text()->GetText(), "débloqué après le niveau 5.");

    // Disabled during a change, it catches up when enabled again.
    text->SetEnabled(false);
    system->SetCurrentLanguage(Language::English);
    EXPECT_EQ(text->Text()->GetText(), "débloqué après le niveau 5.");
    text->SetEnabled(true);
    EXPECT_EQ(text->Text()->GetText(), "unlocked after completing level 5.");
    // All keys existed in both languages, so no missing entry may have been logged along the way.
    EXPECT_TRUE(logged.empty());
}

TEST_F(LocalizationComponentsTest, AMissingKeyKeepsTheShownText) {
    auto* text = LocalizedLabel("Label", "No such key", "Template text");
    EXPECT_EQ(text->Text()->GetText(), "Template text");
    EXPECT_TRUE(Logged("Localization text missing."));
    // The message includes the object's name, which lets someone find the label with the bad key.
    EXPECT_TRUE(Logged("Label"));

    // A placeholder without a value stays as written.
    text->SetKey("Unlock");
    EXPECT_EQ(text->Text()->GetText(), "Unlocked after completing level {0}.");
    // A key that goes missing later keeps the last text too, also across a language change.
    text->Set("Gone", {"9"});
    // The text stays in English here because the key has no French entry either. Only a key that
    // exists brings the label into the new language.
    system->SetCurrentLanguage(Language::French);
    EXPECT_EQ(text->Text()->GetText(), "Unlocked after completing level {0}.");
    text->Set("Unlock", {"9"});
    EXPECT_EQ(text->Text()->GetText(), "Débloqué après le niveau 9.");
}

TEST_F(LocalizationComponentsTest, ImageTakesItsKeyFromItsSpriteAndShowsTheLanguagesSprite) {
    auto* object = Engine::GameObject::Create("Logo");
    object->SetActive(false);
    auto* rect = object->AddComponent<Engine::UI::RectTransform>();
    // The image has no key of its own, so it takes the part after the # in this sprite name,
    // Title. The sprite is then replaced by the one in the English table, whose name has a shorter
    // path.
    object->AddComponent<Engine::UI::Image>()->SetSpriteName("Orvane/Atlas/English.png#Title");
    auto* image = object->AddComponent<LocalizationImage>();
    object->SetActive(true);
    EXPECT_EQ(image->Key(), "Title");
    ASSERT_NE(image->Image(), nullptr);
    EXPECT_EQ(image->Image()->SpriteName(), "Atlas/English.png#Title");
    EXPECT_EQ(rect->SizeDelta(), Engine::Vector2(300, 80));

    system->SetCurrentLanguage(Language::French);
    // The first sprite of a name wins, shown at its own size.
    EXPECT_EQ(image->Image()->SpriteName(), "Atlas/French.png#Title");
    EXPECT_EQ(rect->SizeDelta(), Engine::Vector2(340, 90));

    image->SetKey("Missing");
    EXPECT_TRUE(Logged("Localization image missing."));
    EXPECT_EQ(image->Image()->SpriteName(), "Atlas/French.png#Title");
    // A missing key leaves the whole French sprite in place, its width included, and not just the
    // picture.
    EXPECT_EQ(image->Sprite().width, 340);
}

TEST_F(LocalizationComponentsTest, AnImageCreatedWithASpriteTakesItsName) {
    auto* object = Engine::GameObject::Create("Banner");
    auto* image = object->AddComponent<LocalizationImage>("", Sprite{"Title", 10, 10});
    // The given sprite supplies only its name as the key, since the one passed in is empty. Its
    // width of 10 gives way to the 300 from the current language's table.
    EXPECT_EQ(image->Key(), "Title");
    EXPECT_EQ(image->Sprite().width, 300);
}

// The letters take more than one byte in UTF-8, so bytes cannot be cased one by one. No fixed
// distance works either: ÿ is U+00FF, but its capital Ÿ is U+0178.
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
    // Each row is checked in both directions, so its two texts must be exact counterparts.
    for (const auto& c : cases) {
        EXPECT_EQ(ToUpper(c.lower), c.upper) << c.lower;
        EXPECT_EQ(ToLower(c.upper), c.lower) << c.upper;
    }
    // No case: kept.
    EXPECT_EQ(ToUpper("한국어 ß"), "한국어 ß");
    EXPECT_EQ(ToLower("한국어 ß"), "한국어 ß");
}

}  // namespace
