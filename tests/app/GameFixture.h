/*
 * Prepares a closed world for tests that run the whole game: a folder under the temp directory, an
 * in-memory preference store, fixed platform answers and an encrypted configuration. SetUp puts
 * all of this in place before a test starts the app, because start-up runs in the first frame of
 * Launch and reads what it finds then. The Write helpers add files below the same folder, so a
 * test writes its levels or Bible first and launches afterwards. TearDown takes the global state
 * back, since the resource roots, the current store, the overrides and the environment variables
 * are shared by the whole process.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../engine/EngineFixture.h"
#include "game/MainController.h"
#include "game/MainScene.h"
#include "app/configure/ConfigureManager.h"
#include "app/storage/SafetyUtils.h"
#include "engine/Application.h"
#include "engine/DataDirectory.h"
#include "engine/PreferenceStore.h"
#include "engine/Resources.h"
#include "framework/localization/Language.h"
#include "framework/platform/DesktopUtility.h"
#include "services/consent/ConsentInformation.h"

namespace OrvaneTest {

// The game's start-up over a resource root and an in-memory preference store of its own.
// The machine's answers are fixed: locale "C", no network country, no internet.
class GameFixture : public EngineTest {
protected:
    using Language = GameFramework::Localization::Language;

    void SetUp() override {
        EngineTest::SetUp();
        // The process id and the test name make the folder unique, so test processes running side
        // by side do not delete each other's files.
        root = std::filesystem::temp_directory_path() /
               ("orvane-game-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A crashed run never reaches TearDown, and process ids are reused, so the folder may
        // already hold old files.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        Engine::Resources::ClearRoots();
        Engine::Resources::AddRoot(root.string());
        // The packaged screen templates and sprites.
        Engine::Resources::AddRoot(ORVANE_SOURCE_DIR "/resources");
        Engine::PreferenceStore::SetCurrent(Engine::PreferenceStore::CreateInMemory());
        // Files the game writes (reminder schedule, service stand-ins) stay in the test's folder.
        previousDataDir = Engine::DataDirectory::Path();
        Engine::DataDirectory::Set((root / "data").string());
        auto& overrides = GameFramework::Platform::DesktopUtility::CurrentOverrides();
        // The whole struct is reset before three fields are set, so an override another test left
        // in a different field does not survive.
        overrides = {};
        overrides.locale = "C";
        overrides.networkCountry = "";
        overrides.internet = false;
        // No game server and no connection check address: nothing leaves the machine.
        ::unsetenv("ORVANE_GAME_SERVER");
        ::setenv("ORVANE_CONNECTION_CHECK_URL", "", 1);
        ::unsetenv("ORVANE_OPEN_AD");
        Orvane::Consent::ConsentInformation::Reset();
        Orvane::Consent::ConsentInformation::SetOutcome(Orvane::Consent::ConsentInformation::Outcome::Obtained);
        // Comes last because it writes below root, which must exist by then.
        WriteConfig(Language::English, {Language::English, Language::French, Language::Korean});
    }

    void TearDown() override {
        // The application is reset first, while the store, the resource roots and the folder it
        // worked with are still in place.
        Engine::Application::Reset();
        Orvane::Consent::ConsentInformation::Reset();
        GameFramework::Platform::DesktopUtility::CurrentOverrides() = {};
        ::unsetenv("ORVANE_GAME_SERVER");
        ::unsetenv("ORVANE_CONNECTION_CHECK_URL");
        ::unsetenv("ORVANE_OPEN_AD");
        Engine::PreferenceStore::SetCurrent(nullptr);
        Engine::Resources::ClearRoots();
        Engine::DataDirectory::Set(previousDataDir);
        std::filesystem::remove_all(root);
        EngineTest::TearDown();
    }

    // Builds the scene and runs the first frame, in which start-up happens.
    Orvane::MainController* Launch() {
        Orvane::BuildMainScene();
        Engine::Application::RunFrame();
        return Orvane::MainController::Instance();
    }
    // Quits the running app (its quit save point runs); the store stays, as on a device.
    void Close() {
        Engine::Application::Shutdown();
        Engine::Application::Reset();
    }

    // Missing parent folders are made on the way, and an existing file is replaced. Binary mode
    // matters for enciphered content, which must arrive byte for byte.
    void WriteFile(const std::filesystem::path& relative, const std::string& bytes) {
        std::filesystem::create_directories((root / relative).parent_path());
        std::ofstream(root / relative, std::ios::binary) << bytes;
    }

    // A test may call this again before Launch to replace the configuration from SetUp. The helper
    // returns void because ASSERT_TRUE needs that; a failure there leaves only this helper, not
    // the test that called it.
    void WriteConfig(Language defaultLanguage, const std::vector<Language>& languages) {
        using namespace Orvane::Configure;
        std::vector<LanguageConfigure> entries;
        for (Language language : languages) {
            const std::string name(GameFramework::Localization::ToString(language));
            // The name serves for both name fields, and its first two letters for the short code:
            // English gives "En".
            entries.emplace_back(GameFramework::Localization::LanguageInfo(language, name, name, name.substr(0, 2), false), 0);
        }
        const GameConfigure config(LocalizationConfigure(defaultLanguage, entries), std::nullopt);
        std::string base64;
        ASSERT_TRUE(Orvane::Storage::SafetyUtils::TryEncryptText(ConfigureManager::ToJson(config),
                                                                 Orvane::Storage::SafetyUtils::SecretKey(), base64));
        WriteFile("Orvane/Configs/Config.txt", base64);
    }

    // A level file of `levels` levels of three questions, enciphered as packaged.
    void WriteLevelFile(Language language, int levels) {
        // Level 2 with q = 1 gives the row "2,John 1:2,Q2.1 {0},a,b,c,d": seven fields to match
        // the header, with "a" as the right answer. Zero levels leave the header alone.
        std::string table = "level,source,question,answer,wrong1,wrong2,wrong3\n";
        for (int level = 1; level <= levels; ++level)
            for (int q = 0; q < 3; ++q)
                table += std::to_string(level) + ",John 1:" + std::to_string(q + 1) + ",Q" + std::to_string(level) + "." +
                         std::to_string(q) + " {0},a,b,c,d\n";
        std::vector<unsigned char> cipher;
        const std::vector<unsigned char> plain(table.begin(), table.end());
        ASSERT_TRUE(Orvane::Storage::SafetyUtils::TryEncrypt(plain, Orvane::Storage::SafetyUtils::SecretKey(), cipher));
        WriteLevelBytes(language, std::string(cipher.begin(), cipher.end()));
    }
    // Writes the bytes as given, without enciphering, so a test can also supply content that
    // WriteLevelFile would not produce.
    void WriteLevelBytes(Language language, const std::string& bytes) {
        WriteFile("Orvane/Levels/" + std::string(GameFramework::Localization::ToString(language)) + "/Normal/Level.bytes", bytes);
    }
    void WriteBible(Language language, const std::string& json) {
        WriteFile("Orvane/Bibles/" + std::string(GameFramework::Localization::ToString(language)) + "/Bible.json", json);
    }
    // John 1 has three verses here, which match the sources John 1:1 to John 1:3 that
    // WriteLevelFile gives its questions.
    static std::string SmallBible() {
        return R"({"testaments":[{"name":"New","books":[{"name":"John","chapters":[{"verses":["In the beginning.","With God.","All things."]}]}]}]})";
    }

    std::filesystem::path root;
    std::string previousDataDir;
};

}  // namespace OrvaneTest
