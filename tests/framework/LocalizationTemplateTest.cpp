/*
 * Follows localized text the whole way from a JSON screen template on disk to the string on a
 * built object. The tables are filled first, then the templates are written below a temporary
 * resource root, loaded by path and built; the LocalizationText components then write into the
 * Text components beside them. A language change afterwards must reach the objects already built.
 * The resource roots are shared by the process, so the test swaps them and puts them back.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "../engine/EngineFixture.h"
#include "engine/Resources.h"
#include "engine/ui/ScreenTemplate.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizationSystem.h"
#include "framework/localization/LocalizationText.h"
#include "framework/storage/Resources.h"

using namespace GameFramework::Localization;
namespace fs = std::filesystem;

namespace {
class LocalizationTemplateTest : public EngineTest {};
}  // namespace

TEST_F(LocalizationTemplateTest, TemplatesLoadedAsResourcesKnowTheLocalizedTextType) {
    LocalizationSystem system(Language::English, {LanguageInfo(Language::English, "English", "English", "en", false),
                                                  LanguageInfo(Language::German, "German", "Deutsch", "de", false)});
    LocalizationData english;
    // The key is matched literally, with {index} as part of its name. Only the table's value is
    // formatted, so {0} takes the insert value: "Level {0}" with "7" gives "Level 7", and ToUpper
    // then gives "LEVEL 7".
    english.SetText("Level {index}", "Level {0}");
    english.SetText("Home", "Home");
    system.UpdateLocalizationData(Language::English, std::move(english));
    LocalizationData german;
    german.SetText("Level {index}", "Stufe {0}");
    german.SetText("Home", "Start");
    system.UpdateLocalizationData(Language::German, std::move(german));

    auto saved = Engine::Resources::Roots();
    // The process id keeps test runs at the same time out of each other's folders.
    fs::path root = fs::temp_directory_path() / ("orvane-loc-templates-" + std::to_string(::getpid()));
    fs::create_directories(root / "Orvane/Prefabs/View/Normal");
    // The stream is a temporary, so the file is flushed and closed at the end of the statement,
    // before anything loads it. The three children cover a key with a value and a text type, a
    // plain key, and a key that no table has.
    std::ofstream(root / "Orvane/Prefabs/View/Normal/Level.json") << R"({"root": {"name": "Level", "children": [
        {"name": "Title", "components": [{"type": "text", "text": "Level"},
          {"type": "localizationText", "key": "Level {index}", "textType": "ToUpper", "insertValues": ["7"]}]},
        {"name": "Home", "components": [{"type": "text", "text": "Home"}, {"type": "localizationText", "key": "Home"}]},
        {"name": "Lost", "components": [{"type": "text", "text": "As written"}, {"type": "localizationText", "key": "No such key"}]}]}})";
    std::ofstream(root / "Orvane/Prefabs/View/Normal/NoKey.json") << R"({"root": {"name": "Level", "components": [
        {"type": "localizationText", "textType": "ToUpper"}]}})";
    // With the earlier roots gone, only the temporary folder can answer the lookups below.
    Engine::Resources::ClearRoots();
    Engine::Resources::AddRoot(root.string());

    Engine::UI::ScreenTemplate screen;
    // The path is given in segments and without the .json ending.
    ASSERT_TRUE(GameFramework::Storage::Resources::TryLoadResource(screen, {"Orvane", "Prefabs", "View", "Normal", "Level"}));
    Engine::GameObject* built = Engine::UI::ScreenTemplates::Build(screen);
    ASSERT_NE(built, nullptr);
    auto* text = built->FindChild("Title")->GetComponent<LocalizationText>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Key(), "Level {index}");
    // Fetches the Text component anew on each call, so the same helper reads the screen before and
    // after the language change.
    auto shown = [&](const char* name) { return built->FindChild(name)->GetComponent<Engine::UI::Text>()->GetText(); };
    EXPECT_EQ(shown("Title"), "LEVEL 7");
    EXPECT_EQ(shown("Home"), "Home");
    // Without an entry in the table the text from the template stays, and the log names the object
    // so the missing key can be found.
    EXPECT_EQ(shown("Lost"), "As written");
    EXPECT_TRUE(Logged("Localization text missing. (Lost"));

    // One language change re-renders every text of the screen; a missing key keeps its text.
    system.SetCurrentLanguage(Language::German);
    EXPECT_EQ(shown("Title"), "STUFE 7");
    EXPECT_EQ(shown("Home"), "Start");
    EXPECT_EQ(shown("Lost"), "As written");

    // Loading succeeds because the JSON itself is sound. The absent key is only noticed by Build,
    // which then returns null for the whole screen.
    ASSERT_TRUE(GameFramework::Storage::Resources::TryLoadResource(screen, {"Orvane", "Prefabs", "View", "Normal", "NoKey"}));
    EXPECT_EQ(Engine::UI::ScreenTemplates::Build(screen), nullptr);
    EXPECT_TRUE(Logged("localizationText \"key\" must name a localization key"));

    // Undoes the swap before the folder is deleted, so no root is left pointing at a path that is
    // gone.
    Engine::Resources::ClearRoots();
    for (const auto& r : saved) Engine::Resources::AddRoot(r);
    fs::remove_all(root);
}
