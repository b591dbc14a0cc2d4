#pragma once

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/PreferenceStore.h"

namespace OrvaneTest {

// Runs the game executable headless in a temp folder of its own; collects its exit code and
// output, and reads the save file it leaves.
class HeadlessGame : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("orvane-run-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Runs `orvane --headless --data-dir data ARGS` in the folder.
    int Run(const std::string& args) {
        // The machine's locale and network country stay out of the run, and nothing goes out
        // to the network.
        std::string command = "cd '" + dir.string() + "' && LC_ALL=C ORVANE_ADS='" + adverts + "' ORVANE_NETWORK_COUNTRY= ORVANE_GAME_SERVER= ORVANE_OPEN_AD=none "
                              "ORVANE_CONNECTION_CHECK_URL= " + environment + " '" +
                              std::string(ORVANE_TEST_BINARY_DIR) + "/orvane' --headless --data-dir data " + args + " 2>&1";
        output.clear();
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe) return -1;
        std::array<char, 4096> buffer{};
        while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) output += buffer.data();
        int status = ::pclose(pipe);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    void WriteScript(const std::string& text) { std::ofstream(dir / "script.txt") << text; }
    // A player past every guide step, for runs that are not about the guide.
    void StoreGuidesDone() {
        std::filesystem::create_directories(dir / "data");
        auto store = Engine::PreferenceStore::OpenSqlite((dir / "data" / "prefs.sqlite3").string());
        store->SetString("Orvane_User_Guide", R"({"guideCompleted":[0,1,2,3,4,5,6,7]})");
        store->Save();
    }
    // Contrast groups where the source button opens the Bible page after a video (free for the
    // first passage) and rows of the Bible's books expand in place.
    void StorePageGroups() {
        std::filesystem::create_directories(dir / "data");
        auto store = Engine::PreferenceStore::OpenSqlite((dir / "data" / "prefs.sqlite3").string());
        store->SetString("Orvane_User_Contrast", R"({"isInitialize":true,"isBibleTipContrastUser":true,"bibleTipType":2,)"
                                                 R"("isCollectContrastUser":true,"collectType":1})");
        store->Save();
    }
    // A record as the save file holds it after the run (null when absent).
    nlohmann::json Stored(const std::string& key) const {
        auto store = Engine::PreferenceStore::OpenSqlite((dir / "data" / "prefs.sqlite3").string());
        return nlohmann::json::parse(store->GetString(key, "null"), nullptr, false);
    }

    std::filesystem::path dir;
    std::string output;
    // What the local advert networks answer (ORVANE_ADS): no advert fills unless a test asks.
    std::string adverts = "banner=nofill,inter=nofill,reward=nofill,rewardinter=nofill,native=nofill";
    // More settings for the run ("NAME=value ..."), after the ones above.
    std::string environment;
};

// A new player's first question opens with its guide steps; this closes them with their OK.
inline constexpr const char* CloseGuide =
    "expect-view Guide\n"
    "close-guide\n";

// A picture with real content: a PNG far larger than a flat fill of the screen would be.
inline bool IsRealPicture(const std::filesystem::path& png) {
    std::error_code error;
    if (!std::filesystem::exists(png, error) || std::filesystem::file_size(png, error) < 20000) return false;
    std::ifstream file(png, std::ios::binary);
    char magic[4] = {};
    file.read(magic, 4);
    return std::string(magic + 1, 3) == "PNG";
}

// The countdown number on the timer of `view`, from a dump of the UI tree (-1 when none shows).
inline int ShownNumber(const std::string& tree, const std::string& view = "Game") {
    const std::string mark = view + "/Timer/Number[";
    int number = -1;
    for (std::size_t at = tree.find(mark); at != std::string::npos; at = tree.find(mark, at + 1)) {
        const std::size_t line = tree.find('\n', at);
        const std::size_t quote = tree.find("Text \"", at);
        if (quote < line) number = std::stoi(tree.substr(quote + 6));
    }
    return number;
}

}  // namespace OrvaneTest
