#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <SDL2/SDL.h>
#include <nlohmann/json.hpp>

#include "engine/PreferenceStore.h"
#include "engine/render/ImageDecoder.h"

extern char** environ;

namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The window the game opens, in its own pixels (the default size: nothing remembered yet).
constexpr int WindowWidth = 540;
constexpr int WindowHeight = 960;

std::string Which(const std::string& program) {
    for (const char* dir : {"/usr/bin", "/usr/local/bin", "/bin"}) {
        fs::path path = fs::path(dir) / program;
        if (::access(path.c_str(), X_OK) == 0) return path.string();
    }
    return {};
}

// A child process with extra environment variables; its output goes to `log`.
pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& env, const fs::path& log, int keepFd = -1) {
    std::vector<std::string> environment = env;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        std::string name = entry.substr(0, entry.find('='));
        bool replaced = false;
        for (const auto& mine : env) replaced = replaced || mine.substr(0, mine.find('=')) == name;
        if (!replaced) environment.push_back(entry);
    }
    std::vector<char*> argv, envp;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const auto& e : environment) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    if (keepFd >= 0) posix_spawn_file_actions_adddup2(&actions, keepFd, 3);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Waits up to `limit` for the child; its exit code, or -1 when it had to be killed.
int Wait(pid_t pid, std::chrono::milliseconds limit) {
    auto end = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (std::chrono::steady_clock::now() < end) {
        if (::waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::this_thread::sleep_for(50ms);
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    return -1;
}

// The game on a virtual X server, driven through the real window with xdotool.
class RealWindow : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("orvane-window-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::string xvfb = Which("Xvfb");
        xdotool = Which("xdotool");
        if (xvfb.empty() || xdotool.empty())
            GTEST_SKIP() << "Xvfb or xdotool is not installed (scripts/packages.txt lists both; scripts/test.sh installs them)";
        // Xvfb picks a free display and writes its number to the pipe.
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        xvfbPid = Spawn({xvfb, "-displayfd", "3", "-screen", "0", "1280x1280x24", "-nolisten", "tcp"}, {}, dir / "xvfb.log", fds[1]);
        ::close(fds[1]);
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        char c = 0;
        while (xvfbPid > 0 && ::poll(&p, 1, 10000) > 0 && ::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        ::close(fds[0]);
        if (number.empty()) GTEST_SKIP() << "Xvfb did not start a display (see its output in " << (dir / "xvfb.log") << ")";
        display = ":" + number;
    }

    void TearDown() override {
        if (gamePid > 0) {
            ::kill(gamePid, SIGKILL);
            ::waitpid(gamePid, nullptr, 0);
        }
        if (xvfbPid > 0) {
            ::kill(xvfbPid, SIGTERM);
            Wait(xvfbPid, 5000ms);
        }
        if (!HasFailure()) fs::remove_all(dir);
    }

    int Xdotool(const std::string& args) {
        std::string command = "DISPLAY=" + display + " '" + xdotool + "' " + args + " >>'" + (dir / "xdotool.log").string() + "' 2>&1";
        return std::system(command.c_str());
    }

    void StartGame() {
        gamePid = Spawn({std::string(ORVANE_TEST_BINARY_DIR) + "/orvane", "--data-dir", (dir / "data").string()},
                        {"DISPLAY=" + display, "LC_ALL=C", "SDL_AUDIODRIVER=dummy", "ORVANE_NETWORK_COUNTRY=", "ORVANE_GAME_SERVER=",
                         "ORVANE_CONNECTION_CHECK_URL="},
                        dir / "game.log");
        ASSERT_GT(gamePid, 0);
    }

    // The game's window id, once it is mapped.
    std::string WaitForWindow() {
        fs::path out = dir / "window-id";
        std::string command = "DISPLAY=" + display + " timeout 30 '" + xdotool +
                              "' search --sync --onlyvisible --name '^Orvane Bible Quiz$' >'" + out.string() + "' 2>/dev/null";
        if (std::system(command.c_str()) != 0) return {};
        std::ifstream file(out);
        std::string id;
        file >> id;
        return id;
    }

    // Presses F12 and returns the screenshot the game wrote (empty surface if none came).
    Engine::Render::SurfacePtr Screenshot() {
        fs::path shots = dir / "data" / "screenshots";
        std::size_t before = fs::exists(shots) ? std::distance(fs::directory_iterator(shots), fs::directory_iterator()) : 0;
        Xdotool("key F12");
        fs::path file = shots / ("screenshot-" + std::to_string(before + 1) + ".png");
        for (int i = 0; i < 40 && !fs::exists(file); ++i) std::this_thread::sleep_for(100ms);
        std::this_thread::sleep_for(200ms);  // written whole
        std::ifstream in(file, std::ios::binary);
        std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        lastShot = file;
        if (bytes.empty()) return {};
        return Engine::Render::ImageDecoder::Decode(std::span<const unsigned char>(bytes), file.string());
    }

    static SDL_Color Pixel(SDL_Surface* s, int x, int y) {
        Uint32 value = 0;
        std::memcpy(&value, static_cast<const unsigned char*>(s->pixels) + y * s->pitch + x * 4, 4);
        SDL_Color c{};
        SDL_GetRGBA(value, s->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }
    static bool Near(SDL_Color a, SDL_Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 24; }

    // The four option buttons are up: their right ends (clear of the words) show one fill.
    bool OptionsShown(SDL_Surface* s) {
        if (!s || s->w != WindowWidth || s->h != WindowHeight) return false;
        SDL_Color first = Pixel(s, OptionX, OptionY[0]);
        for (int y : OptionY)
            if (!Near(Pixel(s, OptionX, y), first)) return false;
        return first.r > 200 && first.g > 200;
    }

    nlohmann::json Stored(const std::string& key) const {
        auto store = Engine::PreferenceStore::OpenSqlite((dir / "data" / "prefs.sqlite3").string());
        return nlohmann::json::parse(store->GetString(key, "null"), nullptr, false);
    }

    // Where the option buttons are in the window: the game screen's layout (1080 x 1920) halved.
    static constexpr int OptionX = 480;
    static constexpr int OptionY[4] = {502, 587, 672, 757};

    fs::path dir;
    fs::path lastShot;
    std::string xdotool;
    std::string display;
    pid_t xvfbPid = -1;
    pid_t gamePid = -1;
};

TEST_F(RealWindow, APointerClickAndAKeyAnswerInTheWindowAndTheProgressIsSavedOnClose) {
    StartGame();
    std::string window = WaitForWindow();
    ASSERT_FALSE(window.empty()) << "no game window appeared; game output in " << (dir / "game.log");

    // A new player goes straight into the first level once the loading screen is done.
    Engine::Render::SurfacePtr shot;
    for (int i = 0; i < 60 && !OptionsShown(shot.get()); ++i) {
        std::this_thread::sleep_for(500ms);
        shot = Screenshot();
    }
    ASSERT_TRUE(OptionsShown(shot.get())) << "the game screen never showed its options; last screenshot " << lastShot;
    std::this_thread::sleep_for(2s);  // the screen takes touches once its opening has played

    // The first question of a new player has its answer first, lifted above its guide step's
    // dimmer: the pointer picks it.
    ASSERT_EQ(Xdotool("mousemove --window " + window + " 270 " + std::to_string(OptionY[0]) + " click 1"), 0);
    // The next question slides in with two guide steps (the countdown, the three questions):
    // Enter presses their OK.
    std::this_thread::sleep_for(4s);
    for (int step = 0; step < 2; ++step) {
        ASSERT_EQ(Xdotool("key Return"), 0);
        std::this_thread::sleep_for(2500ms);
    }
    // A key answers the second question (right or wrong, it is counted).
    ASSERT_EQ(Xdotool("key b"), 0);
    std::this_thread::sleep_for(1500ms);

    // A real picture of the window: its size, and far more than a few flat colours.
    shot = Screenshot();
    ASSERT_NE(shot, nullptr) << "F12 wrote no screenshot";
    EXPECT_EQ(shot->w, WindowWidth);
    EXPECT_EQ(shot->h, WindowHeight);
    std::set<Uint32> colours;
    for (int y = 0; y < shot->h; y += 3)
        for (int x = 0; x < shot->w; x += 3) {
            SDL_Color c = Pixel(shot.get(), x, y);
            colours.insert((c.r << 16) | (c.g << 8) | c.b);
        }
    EXPECT_GT(colours.size(), 500u) << lastShot;

    // Closing the session (SIGTERM, as a desktop logout does) quits cleanly and saves.
    ::kill(gamePid, SIGTERM);
    int code = Wait(gamePid, 20000ms);
    gamePid = -1;
    EXPECT_EQ(code, 0);

    auto player = Stored("Orvane_User_Player");
    ASSERT_TRUE(player.is_object()) << player;
    const auto& normal = player["levelDatas"]["English"]["Normal"];
    EXPECT_GE(normal.value("unlockQuestion", 0), 1) << "the clicked answer counts: " << normal;
    EXPECT_GE(player.value("gemBalance", 0), 302) << "a right answer pays two gems";
    bool secondCounted = normal.value("unlockQuestion", 0) == 2 ||
                         (normal.contains("unlockQuestionFailCount") && normal["unlockQuestionFailCount"].value("1", 0) >= 1);
    EXPECT_TRUE(secondCounted) << "the key's answer counts: " << normal;

    // The window's size and place are kept for the next start.
    std::ifstream placement(dir / "data" / "window.json");
    auto json = nlohmann::json::parse(placement, nullptr, false);
    ASSERT_TRUE(json.is_object());
    EXPECT_EQ(json.value("width", 0), WindowWidth);
    EXPECT_EQ(json.value("height", 0), WindowHeight);
    EXPECT_FALSE(json.value("fullscreen", true));
}

}  // namespace
