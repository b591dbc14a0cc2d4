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
    LocalizationSystem system(Language::English, {LanguageInfo(Language::English, "English", "English", "en", false)});
    LocalizationData english;
    english.SetText("Level {index}", "Level {0}");
    system.UpdateLocalizationData(Language::English, std::move(english));

    auto saved = Engine::Resources::Roots();
    fs::path root = fs::temp_directory_path() / ("orvane-loc-templates-" + std::to_string(::getpid()));
    fs::create_directories(root / "Orvane/Prefabs/View/Normal");
    std::ofstream(root / "Orvane/Prefabs/View/Normal/Level.json") << R"({"root": {"name": "Level", "children": [
        {"name": "Title", "components": [{"type": "text", "text": "Level"},
          {"type": "localizationText", "key": "Level {index}", "textType": "ToUpper", "insertValues": ["7"]}]}]}})";
    std::ofstream(root / "Orvane/Prefabs/View/Normal/NoKey.json") << R"({"root": {"name": "Level", "components": [
        {"type": "localizationText", "textType": "ToUpper"}]}})";
    Engine::Resources::ClearRoots();
    Engine::Resources::AddRoot(root.string());

    Engine::UI::ScreenTemplate screen;
    ASSERT_TRUE(GameFramework::Storage::Resources::TryLoadResource(screen, {"Orvane", "Prefabs", "View", "Normal", "Level"}));
    Engine::GameObject* built = Engine::UI::ScreenTemplates::Build(screen);
    ASSERT_NE(built, nullptr);
    auto* text = built->FindChild("Title")->GetComponent<LocalizationText>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Key(), "Level {index}");
    EXPECT_EQ(text->Text(), "LEVEL 7");

    ASSERT_TRUE(GameFramework::Storage::Resources::TryLoadResource(screen, {"Orvane", "Prefabs", "View", "Normal", "NoKey"}));
    EXPECT_EQ(Engine::UI::ScreenTemplates::Build(screen), nullptr);
    EXPECT_TRUE(Logged("localizationText \"key\" must name a localization key"));

    Engine::Resources::ClearRoots();
    for (const auto& r : saved) Engine::Resources::AddRoot(r);
    fs::remove_all(root);
}
