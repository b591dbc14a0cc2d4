/*
 * Loads an enciphered configuration from a resource file and checks that it supplies the default
 * language of the settings. Each test gets a temporary resource root of its own, writes Config.txt
 * there and calls LoadGameConfigure, which returns nothing when a step fails. The resource roots
 * and the log sink are global, so TearDown clears the roots and puts the old sink back.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/StorageFixture.h"
#include "app/configure/ConfigureManager.h"
#include "app/storage/SafetyUtils.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace {
namespace fs = std::filesystem;
using GameFramework::Localization::Language;
using Orvane::Storage::SafetyUtils;
using Orvane::Storage::StorageSystem;

// Portuguese is not the built-in default, so the value can only come from this document.
const char* configJson = R"({"localization":{"default language":"Portuguese","language list":[]}})";

class GameConfigureLoadTest : public OrvaneTest::StorageFixture {
protected:
    void SetUp() override {
        StorageFixture::SetUp();
        // The process id and the test name keep tests that run at the same time out of each
        // other's directory.
        root = fs::temp_directory_path() /
               ("orvane-config-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A directory left by an earlier run could hold a Config.txt, which would spoil the test
        // for a missing file.
        fs::remove_all(root);
        fs::create_directories(root / "Orvane" / "Configs");
        Engine::Resources::ClearRoots();
        Engine::Resources::AddRoot(root.string());
        // The failures provoked here would otherwise fill the test output with log lines.
        previousSink = Engine::Log::SetSink([](Engine::LogLevel, std::string_view) {});
    }
    void TearDown() override {
        Engine::Log::SetSink(previousSink);
        Engine::Resources::ClearRoots();
        fs::remove_all(root);
        // The base goes last, the reverse of SetUp.
        StorageFixture::TearDown();
    }
    void PutConfig(const std::string& text) { std::ofstream(root / "Orvane" / "Configs" / "Config.txt") << text; }

    fs::path root;
    Engine::Log::Sink previousSink;
};

TEST_F(GameConfigureLoadTest, DecipheredConfigurationGivesTheSettingsDefaultLanguage) {
    std::string base64;
    ASSERT_TRUE(SafetyUtils::TryEncryptText(configJson, SafetyUtils::SecretKey(), base64));
    // The line break at the end of the file must not disturb deciphering.
    PutConfig(base64 + "\n");
    auto config = StorageSystem::LoadGameConfigure();
    ASSERT_TRUE(config.has_value());
    EXPECT_EQ(config->Localization().DefaultLanguage(), Language::Portuguese);

    Orvane::Configure::ConfigureManager manager(*config);
    // The configuration is set before the language is first read, so the settings can take their
    // default from it.
    Orvane::SystemManager::SetConfigure(&manager);
    EXPECT_EQ(storage->UserData().Settings().Language(), Language::Portuguese);
    EXPECT_EQ(store->GetString("Orvane_User_Settings"),
              R"({"language":2,"musicEnable":true,"soundEnable":true,"noticationEnable":true})");
}

// Three failures in turn: no file, text that cannot be deciphered, and text that deciphers well
// but is not JSON.
TEST_F(GameConfigureLoadTest, MissingOrUnreadableConfigurationGivesNothing) {
    EXPECT_FALSE(StorageSystem::LoadGameConfigure().has_value());
    PutConfig("not enciphered at all");
    EXPECT_FALSE(StorageSystem::LoadGameConfigure().has_value());
    std::string base64;
    ASSERT_TRUE(SafetyUtils::TryEncryptText("{ not json", SafetyUtils::SecretKey(), base64));
    PutConfig(base64);
    EXPECT_FALSE(StorageSystem::LoadGameConfigure().has_value());
}

}  // namespace
