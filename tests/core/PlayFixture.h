#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/GameSystemManager.h"
#include "app/SystemManager.h"
#include "ui/UISystemManager.h"
#include "core/notification/NotificationController.h"
#include "app/storage/SafetyUtils.h"
#include "app/storage/StorageSystem.h"
#include "core/collection/LevelCollectionManager.h"
#include "core/game/GameManager.h"
#include "core/player/PlayerManager.h"
#include "engine/Application.h"
#include "engine/DataDirectory.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "framework/behaviour/ApplicationController.h"
#include "strategy/StrategyManager.h"
#include "ui/view/ViewElementSystem.h"

namespace OrvaneTest {

// A running system manager over an in-memory store and a temporary resource root holding a
// configuration with English only, an English level file of `FileLevelCount()` levels of three
// questions (each citing "John 3:16") and, when `BibleJson()` gives one, an English Bible.
// Question q of level l reads "Q<l>-<q>", its answer "A<l>-<q>".
class PlayFixture : public ::testing::Test {
protected:
    using GameMode = Orvane::Game::GameMode;

    // Levels in the English file; the collection holds whole chapters of four.
    virtual int FileLevelCount() const { return 8; }
    // The English Bible as packaged JSON; none when empty.
    virtual std::string BibleJson() const { return {}; }
    // The configuration's strategy section (the daily reward table) as JSON; none when empty.
    virtual std::string StrategyConfigJson() const { return {}; }
    // Further packaged text files: (path under the resource root, content).
    virtual std::vector<std::pair<std::string, std::string>> ExtraFiles() const { return {}; }

    void SetUp() override {
        namespace fs = std::filesystem;
        Engine::Time::SetVirtual(true);
        Engine::Application::Reset();
        Engine::Random::Seed(7);
        previousSink = Engine::Log::SetSink([this](Engine::LogLevel level, std::string_view text) {
            if (level >= Engine::LogLevel::Warning) logged.emplace_back(text);
        });
        root = fs::temp_directory_path() /
               ("orvane-play-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        WriteResources();
        Engine::Resources::ClearRoots();
        Engine::Resources::AddRoot(root.string());
        // The packaged screen templates and sprites.
        Engine::Resources::AddRoot(ORVANE_SOURCE_DIR "/resources");
        Engine::PreferenceStore::SetCurrent(Engine::PreferenceStore::CreateInMemory());
        // The reminder schedule and other written files stay in the test's folder.
        previousDataDir = Engine::DataDirectory::Path();
        Engine::DataDirectory::Set((root / "data").string());
        Launch();
    }

    void TearDown() override {
        systemManager.reset();
        Engine::PreferenceStore::SetCurrent(nullptr);
        Engine::Resources::ClearRoots();
        Engine::Application::Reset();
        Engine::Log::SetSink(previousSink);
        Engine::DataDirectory::Set(previousDataDir);
        std::filesystem::remove_all(root);
    }

    // Builds and initialises the managers and loads the English collection, as a launch does:
    // the application controller (owner of the load routines) and the notification controller
    // (keeper of the reminder's hint word) are in the scene first.
    void Launch() {
        Engine::GameObject::Create("ApplicationController")->AddComponent<GameFramework::ApplicationController>();
        Engine::GameObject::Create("NotificationController")->AddComponent<Orvane::NotificationController>();
        systemManager = std::make_unique<Orvane::SystemManager>();
        systemManager->Initialize();
        bool loaded = false;
        Orvane::SystemManager::GameSystem()->Level().StartLoadLevelCollection({GameFramework::Localization::Language::English},
                                                                               [&] { loaded = true; });
        for (int frame = 0; frame < 600 && !loaded; ++frame) Engine::Application::RunFrame();
        ASSERT_TRUE(loaded);
    }

    // The app goes to the background and is stopped; the next launch reads the same store.
    void Relaunch() {
        Engine::Application::SetPaused(true);
        systemManager.reset();
        Engine::Application::Reset();
        Launch();
    }

    static Orvane::Player::PlayerManager& Player() { return *Orvane::SystemManager::Player(); }
    static Orvane::Game::GameManager& Game() { return Orvane::SystemManager::GameSystem()->Game(); }
    static Orvane::Strategy::StrategyManager& Strategy() { return *Orvane::SystemManager::Strategy(); }
    static Orvane::UI::View::ViewElementSystem& View() { return *Orvane::SystemManager::UI()->View(); }
    static Orvane::Player::PlayerManager::LevelData& Normal() { return Player().GetLevelData(GameMode::Normal); }

    // Position of the answer (or of a wrong option) among the options as shown.
    static int AnswerIndex(bool answer) {
        const auto& options = Game().Options();
        for (std::size_t i = 0; i < options.size(); ++i)
            if (options[i]->IsAnswer() == answer) return static_cast<int>(i);
        return -1;
    }
    static void Answer(bool right) { Game().SelectOption(right, AnswerIndex(right)); }

    bool Logged(const std::string& part) const {
        for (const auto& line : logged)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> logged;

private:
    void WriteResources() {
        namespace fs = std::filesystem;
        using Orvane::Storage::SafetyUtils;
        fs::create_directories(root / "Orvane" / "Configs");
        fs::create_directories(root / "Orvane" / "Levels" / "English" / "Normal");
        const std::string config = std::string(R"({"localization":{"default language":"English","language list":[{"language info":{
            "language":"English","english name":"English","display name":"English",
            "two letter ISO language name":"en","is right to left":false},"level count":0}]})") +
                                   (StrategyConfigJson().empty() ? std::string() : ",\"\":" + StrategyConfigJson()) + "}";
        std::string base64;
        ASSERT_TRUE(SafetyUtils::TryEncryptText(config, SafetyUtils::SecretKey(), base64));
        std::ofstream(root / "Orvane" / "Configs" / "Config.txt") << base64;

        std::string table = "Level,Reference,Question,Answer,Wrong1,Wrong2,Wrong3\n";
        for (int level = 1; level <= FileLevelCount(); ++level) {
            for (int question = 0; question < 3; ++question) {
                std::string id = std::to_string(level - 1) + "-" + std::to_string(question);
                table += std::to_string(level) + ",John 3:16,Q" + id + ",A" + id + ",B" + id + ",C" + id + ",D" + id + "\n";
            }
        }
        std::vector<unsigned char> bytes;
        ASSERT_TRUE(SafetyUtils::TryEncrypt({reinterpret_cast<const unsigned char*>(table.data()), table.size()},
                                            SafetyUtils::SecretKey(), bytes));
        std::ofstream level(root / "Orvane" / "Levels" / "English" / "Normal" / "Level.bytes", std::ios::binary);
        level.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));

        for (const auto& [path, content] : ExtraFiles()) {
            fs::create_directories((root / path).parent_path());
            std::ofstream(root / path, std::ios::binary) << content;
        }
        if (const std::string bible = BibleJson(); !bible.empty()) {
            fs::create_directories(root / "Orvane" / "Bibles" / "English");
            std::ofstream(root / "Orvane" / "Bibles" / "English" / "Bible.json") << bible;
        }
    }

    std::filesystem::path root;
    std::string previousDataDir;
    Engine::Log::Sink previousSink;
    std::unique_ptr<Orvane::SystemManager> systemManager;
};

}  // namespace OrvaneTest
