/*
 * Runs short text scripts against the engine and compares the error, frame count, clock and
 * callback order they leave, then checks how the command line is parsed. A script goes through
 * TryParse and then Run, and both report through one string in which empty means success. The
 * clock, the frame counter and the application state are shared by the whole process, so the
 * fixture pins the clock before a test and releases it afterwards, and a test that runs several
 * scripts resets the application between them.
 */
#include <gtest/gtest.h>
#include <unistd.h>
#include <fstream>
#include <filesystem>

#include <string>
#include <vector>

#include "../engine/EngineFixture.h"
#include "engine/DeviceClock.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/headless/LaunchOptions.h"
#include "engine/headless/Script.h"

using namespace Engine;

namespace {

class Script : public EngineTest {
protected:
    // With the offset and the clock both at zero, local time equals UTC and the results do not
    // vary with the machine's time zone.
    void SetUp() override {
        EngineTest::SetUp();
        ScriptCommands::RegisterBuiltins();
        DeviceClock::SetFixedUtcOffset(0);
        DeviceClock::SetVirtualUtc(0);
    }
    // The clock overrides are static and would otherwise carry over into later tests of the same
    // process.
    void TearDown() override {
        DeviceClock::SetFixedUtcOffset(std::nullopt);
        DeviceClock::UseRealClock();
        EngineTest::TearDown();
    }
    // Parses and runs; returns the error ("" on success).
    static std::string RunScript(const std::string& text) {
        std::vector<ScriptLine> lines;
        std::string error;
        // The "parse " prefix lets a test tell which of the two stages rejected the script.
        if (!HeadlessScript::TryParse(text, lines, error)) return "parse " + error;
        if (!HeadlessScript::Run(lines, "s.txt", error)) return error;
        return "";
    }
    static std::int64_t Local(const char* iso) {
        std::int64_t micros = 0;
        // EXPECT is used because ASSERT cannot appear in a function that returns a value.
        EXPECT_TRUE(TryParseDateTime(iso, micros)) << iso;
        return micros;
    }
};

TEST_F(Script, ErrorsNameTheFileAndLine) {
    struct Case {
        const char* script;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"frames 1\n\n# note\nfoo 3\n", "s.txt:4: unknown command 'foo'"},
        {"frames\n", "s.txt:1: frames takes 1 argument, not 0"},
        {"frames 1\nframes -2\n", "s.txt:2: frames needs a whole number of frames, not '-2'"},
        {"frames 1.5\n", "s.txt:1: frames needs a whole number of frames, not '1.5'"},
        {"wait soon\n", "s.txt:1: wait needs seconds, not 'soon'"},
        {"sleep 90\n", "s.txt:1: sleep needs 0 to 60 seconds, not '90'"},
        {"key power\n", "s.txt:1: unknown key 'power'"},
        {"clock 2023-02-29T10:00:00\n", "s.txt:1: clock needs YYYY-MM-DDTHH:MM:SS or +N followed by d, h, m or s, not '2023-02-29T10:00:00'"},
        {"clock +3w\n", "s.txt:1: clock needs YYYY-MM-DDTHH:MM:SS or +N followed by d, h, m or s, not '+3w'"},
        {"background now\n", "s.txt:1: background takes 0 arguments, not 1"},
        {"frames 1\nkey \"back\n", "parse 2: unclosed quote"},
    };
    for (const auto& c : cases) {
        Application::Reset();
        EXPECT_EQ(RunScript(c.script), c.error) << c.script;
    }
}

TEST_F(Script, AnUnknownCommandStopsTheRunBeforeAnythingRuns) {
    EXPECT_EQ(RunScript("frames 10\nbogus\n"), "s.txt:2: unknown command 'bogus'");
    // The valid first line would have made this 10 if names were checked only as each line was
    // reached.
    EXPECT_EQ(Time::FrameCount(), 0);
}

TEST_F(Script, CommandsDriveFramesTimeClockKeysAndTheAppState) {
    // Keys and application callbacks go into one list, so their order relative to each other is
    // tested as well.
    struct Watcher : Component {
        std::vector<std::string> seen;
        void Update() override {
            if (Input::GetKeyDown(Key::Escape)) seen.push_back("back@" + std::to_string(Time::FrameCount()));
        }
        void OnApplicationPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
        void OnApplicationFocus(bool focused) override { seen.push_back(focused ? "focus" : "blur"); }
    };
    auto* watcher = GameObject::Create("w")->AddComponent<Watcher>();
    // A date sets the clock and a + moves it on. From 28 February 2024 one day leads to the 29th,
    // and 90 seconds more cross into 1 March, 00:00:30; the 33 frames add another 0.55 seconds.
    std::string error = RunScript(
        "clock 2024-02-28T23:59:00\n"
        "frames 2\n"
        "wait 0.5   # thirty frames\n"
        "key back\n"
        "background\n"
        "foreground\n"
        "clock +1d\n"
        "clock +90s\n");
    ASSERT_EQ(error, "");
    // Two frames, then 30 for half a second at 60 frames a second, then one for the key. The
    // background, foreground and clock lines add none.
    EXPECT_EQ(Time::FrameCount(), 33);
    EXPECT_EQ(watcher->seen, (std::vector<std::string>{"back@33", "pause", "blur", "resume", "focus"}));
    // 33 frames of virtual time moved the clock too.
    EXPECT_EQ(DeviceClock::NowLocalMicros(), Local("2024-02-29T23:59:00") + 90 * 1000000 + 33 * 1000000 / 60);
}

TEST_F(Script, QuitEndsTheScriptAndModulesAddCommands) {
    std::vector<std::string> seen;
    // The command holds seen by reference, so it must not be called once this test has ended. It
    // records the name before comparing it, which is why the failing view is in the list too.
    ScriptCommands::Register("expect-view", [&](ScriptCall& call) {
        if (!call.ExpectArgs(1, 1)) return;
        seen.push_back(call.Arg(0));
        if (call.Arg(0) != "Home") call.Fail("expected view '" + call.Arg(0) + "', found 'Home'");
    });
    EXPECT_EQ(RunScript("expect-view Home\nexpect-view \"Game Over\"\n"), "s.txt:2: expected view 'Game Over', found 'Home'");
    EXPECT_EQ(seen, (std::vector<std::string>{"Home", "Game Over"}));

    Application::Reset();
    EXPECT_EQ(RunScript("frames 2\nquit\nframes 100\n"), "");
    // The count stays at 2 instead of reaching 102, because quit drops the lines after it.
    EXPECT_EQ(Time::FrameCount(), 2);
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST(LaunchOptions, ParsesTheCommandLineAndRejectsBadValues) {
    // The program name goes in front, since argument 0 is not an option. The list is taken by
    // value, so the insertion leaves the caller's row unchanged.
    auto parse = [](std::vector<const char*> args, LaunchOptions& options, std::string& error) {
        args.insert(args.begin(), "orvane");
        return LaunchOptions::TryParse(static_cast<int>(args.size()), args.data(), options, error);
    };
    LaunchOptions options;
    std::string error;
    // The script and the resource folder must exist.
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("orvane-options-" + std::to_string(::getpid()));
    fs::create_directories(dir / "r");
    std::ofstream(dir / "s.txt") << "frames 1\n";
    // These strings must outlive the argument lists below, which hold pointers into them.
    const std::string script = (dir / "s.txt").string();
    const std::string resources = (dir / "r").string();
    // A destructor does the cleaning so that the folder also goes when an ASSERT leaves the test
    // early.
    struct Cleanup {
        fs::path dir;
        ~Cleanup() { fs::remove_all(dir); }
    } cleanup{dir};
    ASSERT_TRUE(parse({"--headless", "--data-dir", "d", "--frames", "12", "--script", script.c_str(), "--clock", "2024-01-31T08:05:09",
                       "--seed", "77", "--resources", resources.c_str(), "--screen", "1080x2340"},
                      options, error))
        << error;
    EXPECT_TRUE(options.headless);
    // Unlike the script and the resources, the data folder is accepted without existing.
    EXPECT_EQ(options.dataDir, "d");
    EXPECT_EQ(options.frames, 12);
    EXPECT_EQ(options.scriptFile, script);
    EXPECT_EQ(options.seed, 77u);
    EXPECT_EQ(options.resourcesDir, resources);
    EXPECT_EQ(options.screenWidth, 1080);
    EXPECT_EQ(options.screenHeight, 2340);
    // 2024-01-31 is day 19753 since 1970-01-01.
    EXPECT_EQ(options.clockLocalMicros, (19753LL * 86400 + 8 * 3600 + 5 * 60 + 9) * 1000000);

    // Some rows pair a good path with the wrong option: a folder as the script, a file as the
    // resources. The rows with only --script or --screen use values accepted above and fail
    // without --headless beside them.
    const std::vector<std::vector<const char*>> bad = {
        {"--frames"},
        {"--headless", "--frames", "-1"},
        {"--headless", "--frames", "ten"},
        {"--headless", "--clock", "2024-13-01T00:00:00"},
        {"--headless", "--clock", "2024-01-01 00:00:00"},
        {"--headless", "--seed", "x"},
        {"--fast"},
        {"--script", script.c_str()},
        {"--headless", "--script", resources.c_str()},
        {"--headless", "--script", "missing.txt"},
        {"--headless", "--resources", "missing-folder"},
        {"--headless", "--resources", script.c_str()},
        {"--headless", "--screen", "1080"},
        {"--headless", "--screen", "1080x"},
        {"--headless", "--screen", "10x1920"},
        {"--headless", "--screen", "1080x99999"},
        {"--screen", "1080x2340"},
    };
    for (const auto& args : bad) EXPECT_FALSE(parse(args, options, error)) << args.back();

    // A message quotes no more than the first 200 characters of a bad argument.
    const std::string longArgument = "--" + std::string(100000, 'x');
    EXPECT_FALSE(parse({longArgument.c_str()}, options, error));
    EXPECT_LT(error.size(), 300u);
    // Two dashes and 198 letters make up the 200 quoted characters.
    EXPECT_NE(error.find(std::string(198, 'x')), std::string::npos);
}

}  // namespace
