/*
 * Runs the push manager against a local HTTP server, with a temporary data directory and a
 * preference store in memory, and watches its tiles, requests, files and reports. A test publishes
 * a configuration and packages with Serve, calls Launch to run frames until the first attempt has
 * ended, looks at the results, and calls Close to end the run. Files, store and server outlast
 * Close, so a second Launch behaves like the next start of the game. The last test gives
 * configuration texts straight to the parser.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "../engine/EngineFixture.h"
#include "../engine/LocalHttpServer.h"
#include "engine/DataDirectory.h"
#include "engine/GameObject.h"
#include "engine/MainThread.h"
#include "engine/PreferenceStore.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/WorkerPool.h"
#include "engine/net/HttpRequest.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/render/ImageDecoder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "services/push/PushConfig.h"
#include "services/push/PushManager.h"
#include "support/TilePicture.h"
#include "ui/view/ViewComponents.h"

namespace {
namespace fs = std::filesystem;
using Orvane::PushUtil::PushConfig;
using Orvane::PushUtil::PushManager;
using OrvaneTest::LocalHttpServer;

// A file that cannot be opened reads as an empty string, so a missing file shows up as a
// difference in the comparisons.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A small PNG, as a package holds.
const std::string& TilePicture() {
    static const std::string bytes = TestSupport::TilePicture();
    return bytes;
}

// The size is what the configuration claims, which a test may set apart from the number of bytes
// the server really sends.
struct App {
    std::string name;
    std::size_t size;
    bool pushModeInstall = false;
};

// With the default minimum of 2, at least three tiles must load before the strip appears. Random
// mode is off, and the tests expect the tiles in list order.
std::string ConfigText(const std::vector<App>& apps, int minPushCount = 2, bool pushModeInstall = false) {
    nlohmann::json list = nlohmann::json::array();
    for (const App& app : apps)
        list.push_back({{"packageName", app.name}, {"assetSize", app.size}, {"PushMode_Install", app.pushModeInstall}});
    return nlohmann::json{{"PushList", list}, {"minPushCount", minPushCount}, {"PushMode_random", false},
                          {"PushMode_Install", pushModeInstall}}
        .dump();
}

// Every file under `folder` with its content, but the strip's cache.
std::map<std::string, std::string> FilesOutsideTheCache(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string relative = fs::relative(entry.path(), folder).string();
        // The package folder and the saved configuration are what the manager is meant to write,
        // so they stay out of the comparison.
        if (relative.rfind("data/PushAsset", 0) == 0 || relative == "data/PushConfig") continue;
        // Folders are recorded too, so that even an empty one created elsewhere makes two
        // snapshots differ.
        files[relative] = entry.is_regular_file() ? ReadAll(entry.path()) : "<dir>";
    }
    return files;
}

// A manager over a local game server, a data directory and a preference store of its own.
class PushManagerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::MainThread::SetCurrentThread();
        root = fs::temp_directory_path() / ("orvane-push-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "data");
        // The data directory is a setting of the whole process, so the earlier value is kept for
        // TearDown to put back.
        previousDataDir = Engine::DataDirectory::Path();
        Engine::DataDirectory::Set((root / "data").string());
        Engine::Resources::ClearRoots();
        Engine::Resources::AddRoot(ORVANE_SOURCE_DIR "/resources");
        // The store lives in memory until TearDown, so install marks written in one launch are
        // there in the next.
        Engine::PreferenceStore::SetCurrent(Engine::PreferenceStore::CreateInMemory());
        Orvane::UI::View::RegisterViewComponents();
        ::unsetenv("ORVANE_INSTALLED_APPS");
        ::unsetenv("ORVANE_STORE_URL");
        // A path without a route answers 404, so a package that a test does not serve fails to
        // download.
        server = std::make_unique<LocalHttpServer>(404, "missing");
    }
    void TearDown() override {
        // The order matters: the run ends and the workers finish first, and only then do the
        // server, the store and the folder go, since a running download could still be using them.
        Engine::Application::Reset();
        Engine::WorkerPool::WaitIdle();
        server.reset();
        ::unsetenv("ORVANE_INSTALLED_APPS");
        Engine::PreferenceStore::SetCurrent(nullptr);
        Engine::Resources::ClearRoots();
        Engine::DataDirectory::Set(previousDataDir);
        fs::remove_all(root);
        EngineTest::TearDown();
    }

    static std::string Path(const std::string& file) { return std::string(PushManager::ServerPath) + file; }
    void Serve(const std::string& file, std::string body, int status = 200) { server->Route(Path(file), {status, std::move(body)}); }
    void ServeApps(const std::vector<App>& apps, int minPushCount = 2) {
        Serve("PushConfig", ConfigText(apps, minPushCount));
        for (const App& app : apps) Serve(app.name, TilePicture());
    }
    // Compares whole request lines, so a request for a longer name or with a query is not counted.
    int Requests(const std::string& file) {
        int count = 0;
        for (const auto& line : server->Requests()) count += line == "GET " + Path(file) + " HTTP/1.1";
        return count;
    }

    // Runs frames until `done` holds (false after ten seconds of waiting).
    static bool RunUntil(const std::function<bool()>& done) {
        // Downloads take real time while frames are run by hand, so the limit uses the steady
        // clock, and the short sleep leaves the server and the workers time to get on.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            Engine::Application::RunFrame();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    // A scene with a canvas and a manager, run until its first attempt has loaded the tiles.
    PushManager& Launch(int retries = 0) {
        // A canvas already in the scene is used again, so calling this twice does not create a
        // second one.
        if (!Engine::Scene::Find("Canvas")) {
            Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
            canvas->AddComponent<Engine::UI::RectTransform>();
            canvas->AddComponent<Engine::UI::Canvas>();
        }
        manager = Engine::GameObject::Create("PushManager")->AddComponent<PushManager>();
        // No frame has run since the component was added, so the address, timeouts and retry
        // settings are in place before the first attempt uses them.
        manager->serverURL = server->Address() + PushManager::ServerPath;
        manager->configTimeOut = 1;
        manager->assetTimeOut = 1;
        manager->DownLoadTimes = retries;
        manager->Interval = 0.1;
        manager->reportInterval = 5;
        // An idle manager ends the wait as well as a finished load, because an attempt that failed
        // with retries left need not count as over. The frame count keeps the idle moment before
        // the first attempt from ending the wait too early.
        EXPECT_TRUE(RunUntil([this] { return manager->IsLoadOver() || (!manager->IsBusy() && Engine::Time::FrameCount() > 2); }));
        return *manager;
    }
    // Ends the run, as closing the game does; the files and the store stay.
    void Close() {
        Engine::Application::Reset();
        Engine::WorkerPool::WaitIdle();
        // References returned by an earlier Launch must not be used after this either; launch
        // again to get a new one.
        manager = nullptr;
    }
    fs::path Cache() const { return root / "data" / "PushAsset"; }

    fs::path root;
    std::string previousDataDir;
    std::unique_ptr<LocalHttpServer> server;
    PushManager* manager = nullptr;
};

// The minimum is 2 and must be exceeded: three loaded tiles give a strip of 3, while two give -1
// although both have loaded. The second case starts with the cache that the first one left.
TEST_F(PushManagerTest, TheStripShowsOnlyWhenMoreTilesThanTheMinimumAreLoaded) {
    const std::size_t size = TilePicture().size();
    struct Case {
        std::vector<App> apps;
        int shown;
    } cases[] = {
        {{{"com.example.one", size}, {"com.example.two", size}, {"com.example.three", size}}, 3},
        {{{"com.example.one", size}, {"com.example.two", size}}, -1},
    };
    for (const Case& c : cases) {
        ServeApps(c.apps);
        PushManager& push = Launch();
        ASSERT_TRUE(push.IsLoadOver());
        EXPECT_TRUE(push.IsAllAssetLoad());
        EXPECT_EQ(push.IsPushLoaded(), c.shown > 0);
        EXPECT_EQ(push.Push(), c.shown) << c.apps.size() << " apps";
        if (c.shown > 0) {
            EXPECT_EQ(push.ShowedPackages(), (std::vector<std::string>{"com.example.one", "com.example.two", "com.example.three"}));
            ASSERT_NE(Engine::Scene::Find("Canvas/PushPanel"), nullptr);
            EXPECT_TRUE(Engine::Scene::Find("Canvas/PushPanel")->ActiveInHierarchy());
            EXPECT_EQ(push.Push(), c.shown) << "a second show adds no tile twice";
            // A tile's tap opens the app's store page and queues a click report.
            const std::size_t reports = push.QueuedReports();
            // Each tile is an object under Grid that carries its package name, which is how the
            // test finds the one to press.
            auto* button = Engine::Scene::Find("Canvas/PushPanel/Grid/com.example.two")->GetComponent<Engine::UI::Button>();
            ASSERT_NE(button, nullptr);
            button->Press();
            ASSERT_FALSE(Engine::UrlOpener::OpenedLinks().empty());
            EXPECT_EQ(Engine::UrlOpener::OpenedLinks().back(), "https://orvane.example/store/com.example.two");
            EXPECT_EQ(push.QueuedReports(), reports + 1);
            // A theme change builds the strip again, showing the same tiles.
            push.ThemeChanged();
            EXPECT_EQ(push.ShowedPackages(), (std::vector<std::string>{"com.example.one", "com.example.two", "com.example.three"}));
            ASSERT_NE(Engine::Scene::Find("Canvas/PushPanel"), nullptr);
            EXPECT_TRUE(Engine::Scene::Find("Canvas/PushPanel")->ActiveInHierarchy());
            push.Pull();
            EXPECT_FALSE(Engine::Scene::Find("Canvas/PushPanel")->ActiveInHierarchy());
        }
        // Whether or not the strip appeared, the packages and the configuration must be stored
        // byte for byte as they were served.
        for (const App& app : c.apps) EXPECT_EQ(ReadAll(Cache() / app.name), TilePicture());
        EXPECT_EQ(ReadAll(root / "data" / "PushConfig"), ConfigText(c.apps));
        Close();
    }
    EXPECT_TRUE(logged.empty()) << logged.front();
}

// One package is cached whole, one is a byte short and one is absent, which gives 0, 1 and 1
// requests. The short one must also be replaced on disk, not just loaded.
TEST_F(PushManagerTest, ACachedPackageIsReusedOnlyWhenItsSizeMatches) {
    const std::size_t size = TilePicture().size();
    ServeApps({{"com.example.one", size}, {"com.example.two", size}, {"com.example.three", size}});
    fs::create_directories(Cache());
    std::ofstream(Cache() / "com.example.one", std::ios::binary) << TilePicture();
    std::ofstream(Cache() / "com.example.two", std::ios::binary) << TilePicture().substr(0, size - 1);
    PushManager& push = Launch();
    EXPECT_EQ(Requests("com.example.one"), 0);
    EXPECT_EQ(Requests("com.example.two"), 1) << "a cut package is downloaded again";
    EXPECT_EQ(Requests("com.example.three"), 1);
    EXPECT_EQ(ReadAll(Cache() / "com.example.two"), TilePicture());
    EXPECT_EQ(push.Push(), 3);
}

// Goes through the sources in turn: the server, then the copies that an earlier run cached, then
// the configuration in the resources folder.
TEST_F(PushManagerTest, WithoutTheServerTheCachedConfigurationAndPackagesAreUsedThenThePackagedOne) {
    const std::size_t size = TilePicture().size();
    const std::vector<App> apps = {{"com.example.one", size}, {"com.example.two", size}, {"com.example.three", size}};
    ServeApps(apps);
    Launch();
    Close();
    // The new server starts with no recorded requests, so the zero counts below concern the
    // offline launch alone. Launch reads the address again, so the manager is pointed at this
    // server.
    server = std::make_unique<LocalHttpServer>(503, "down");
    PushManager& offline = Launch();
    EXPECT_FALSE(offline.IsAllAssetLoad());
    EXPECT_EQ(offline.Push(), 3) << "the tiles come from the cache";
    for (const App& app : apps) EXPECT_EQ(Requests(app.name), 0);
    Close();

    // Removing the data folder takes the cached configuration with it and leaves just the packaged
    // one, whose list is empty, so Push returns -1.
    fs::remove_all(root / "data");
    fs::create_directories(root / "data");
    PushManager& fresh = Launch();
    ASSERT_TRUE(fresh.Config().has_value()) << "the packaged configuration";
    EXPECT_TRUE(fresh.Config()->PushList.empty());
    EXPECT_EQ(fresh.Push(), -1);
}

// The first attempt fails on one package out of three, and with only two tiles the strip stays
// hidden. Once the route is added, a retry completes the set without a new launch.
TEST_F(PushManagerTest, AFailedAttemptIsRetriedUntilTheRetriesRunOut) {
    const std::size_t size = TilePicture().size();
    Serve("PushConfig", ConfigText({{"com.example.one", size}, {"com.example.two", size}, {"com.example.three", size}}));
    Serve("com.example.one", TilePicture());
    Serve("com.example.two", TilePicture());
    PushManager& push = Launch(2);
    EXPECT_FALSE(push.IsAllAssetLoad()) << "the third package is missing";
    EXPECT_EQ(push.Push(), -1);
    Serve("com.example.three", TilePicture());
    ASSERT_TRUE(RunUntil([&] { return push.IsAllAssetLoad() && push.IsLoadOver() && !push.IsBusy(); }));
    EXPECT_EQ(push.Push(), 3);
    // One request belongs to the failed attempt and one to the retry that succeeded, so the
    // configuration is fetched again each time.
    EXPECT_EQ(Requests("PushConfig"), 2);

    // Retries run out: one first attempt and `retries + 1` more, then nothing.
    Close();
    server = std::make_unique<LocalHttpServer>(503, "down");
    PushManager& failing = Launch(1);
    // With retries set to 1 that makes 1 + 2 = 3 requests.
    ASSERT_TRUE(RunUntil([&] { return Requests("PushConfig") >= 3 && !failing.IsBusy(); }));
    // Several retry intervals later, no request has followed.
    for (int i = 0; i < 40; ++i) {
        Engine::Application::RunFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_FALSE(failing.IsBusy());
    EXPECT_EQ(Requests("PushConfig"), 3);
}

// The first launch marks the apps that are not installed with 1. Then two of them appear as
// installed: com.example.one leaves the strip, while com.example.kept stays because its entry sets
// PushMode_Install. That leaves 4 - 1 = 3 tiles, and the mark of com.example.one has moved on to
// 2.
TEST_F(PushManagerTest, AnAppInstalledBetweenLaunchesIsReportedOnceAndNoLongerShown) {
    const std::size_t size = TilePicture().size();
    ServeApps({{"com.example.one", size}, {"com.example.two", size}, {"com.example.three", size}, {"com.example.kept", size, true}});
    Launch();
    EXPECT_EQ(Engine::PreferenceStore::Current().GetInt(PushManager::InstallKey("com.example.one")), 1);
    Close();

    ::setenv("ORVANE_INSTALLED_APPS", "com.example.one,com.example.kept", 1);
    // The second round finds the installs already recorded. Its strip must be the same, but with
    // no reports queued, where the first round queued one for each of the two apps.
    for (int launch = 0; launch < 2; ++launch) {
        PushManager& push = Launch();
        EXPECT_EQ(push.InstalledList(), (std::set<std::string>{"com.example.one"}));
        EXPECT_EQ(push.PushCount(), 3);
        EXPECT_EQ(push.QueuedReports(), launch == 0 ? 2u : 0u) << "each new install is reported once, launch " << launch;
        EXPECT_EQ(push.Push(), 3);
        EXPECT_EQ(push.ShowedPackages(), (std::vector<std::string>{"com.example.two", "com.example.three", "com.example.kept"}));
        Close();
    }
    EXPECT_EQ(Engine::PreferenceStore::Current().GetInt(PushManager::InstallKey("com.example.one")), 2);
}

TEST_F(PushManagerTest, ReportsLeaveOneAtATimeAndTheQueueIsBounded) {
    const std::size_t size = TilePicture().size();
    ServeApps({{"com.example.one", size}, {"com.example.two", size}, {"com.example.three", size}});
    PushManager& push = Launch();
    std::vector<std::pair<double, std::string>> sent;
    // Replaces the log sink to note when each report leaves. Warnings must still go to `logged`,
    // because the Logged check at the end looks for one.
    Engine::Log::SetSink([&](Engine::LogLevel level, std::string_view text) {
        if (text.rfind("PushState:", 0) == 0) sent.emplace_back(Engine::Time::RealtimeSinceStartup(), std::string(text));
        if (level >= Engine::LogLevel::Warning) logged.emplace_back(text);
    });
    // Launch set a report interval of 5 seconds, so the three reports leave about 5, 10 and 15
    // seconds after the show, within the 16 that are run. The small tolerance below allows for
    // rounding in the time values.
    const double start = Engine::Time::RealtimeSinceStartup();
    EXPECT_EQ(push.Push(), 3);
    EXPECT_EQ(push.QueuedReports(), 3u);
    while (Engine::Time::RealtimeSinceStartup() < start + 16) Engine::Application::RunFrame();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].second, "PushState:PushShow:com.example.one");
    EXPECT_EQ(sent[2].second, "PushState:PushShow:com.example.three");
    EXPECT_GE(sent[0].first - start, 5.0 - 1e-6);
    EXPECT_GE(sent[1].first - sent[0].first, 5.0 - 1e-6);
    EXPECT_GE(sent[2].first - sent[1].first, 5.0 - 1e-6);

    // Forty more shows raise reports faster than they can leave, as no frame runs in between. The
    // queue has to stop exactly at its limit and log that it did.
    for (int i = 0; i < 40; ++i) push.Push();
    EXPECT_EQ(push.QueuedReports(), PushManager::MaxQueuedReports);
    EXPECT_TRUE(Logged("too many reports waiting"));
}

// A server that sends what it likes: nothing changes outside the cache folder, no name reaches
// another record, and frames go on while it stalls.
TEST_F(PushManagerTest, AHostileServerChangesNothingOutsideTheCacheAndNeverHoldsAFrame) {
    // Goes through four launches over one data folder: odd names in the list, packages that are
    // too big or not pictures, a web page in place of the configuration, and a server that does
    // not answer. Each launch starts from what the one before it cached, so their order matters.
    const std::size_t size = TilePicture().size();
    // This file and the preference record below exist beforehand, so that overwriting either of
    // them would be noticed.
    std::ofstream(root / "data" / "keep.txt") << "player data";
    Engine::PreferenceStore::Current().SetString("Orvane_User_Other", "record");
    const std::string goodConfig = ConfigText({{"com.example.one", size}, {"com.example.two", size}, {"com.example.three", size}});

    // Names that try to leave the folder or to be a record's key.
    nlohmann::json hostile = nlohmann::json::parse(goodConfig);
    for (const char* name : {"../evil", "..", ".", "a/b", "..%2Fevil", "/etc/passwd", "", "\u00e9t\u00e9"})
        hostile["PushList"].push_back({{"packageName", name}, {"assetSize", size}});
    // This name is a well-formed package name, so the entry is kept. The point is where its
    // install mark goes: under InstallKey, not over the record that has the same name.
    hostile["PushList"].push_back({{"packageName", "Orvane_User_Other"}, {"assetSize", size}});
    hostile["PushList"].push_back({{"packageName", "com.example.half"}, {"assetSize", 1234.5}});
    Serve("PushConfig", hostile.dump());
    // The server also offers files under the names that should be refused, so that a request for
    // one would succeed and leave something to find.
    for (const char* name : {"com.example.one", "com.example.two", "com.example.three", "Orvane_User_Other", "../evil", "evil"})
        Serve(name, TilePicture());
    // Taken before the first launch and compared again after the last one, so it covers the whole
    // test.
    const auto before = FilesOutsideTheCache(root);
    PushManager& push = Launch();
    std::vector<std::string> names;
    for (const auto& item : push.Config()->PushList) names.push_back(item.packageName);
    // Four names remain: the three ordinary ones and the one that equals a record's key. The eight
    // odd names and the entry with a size of 1234.5 are left out.
    EXPECT_EQ(names, (std::vector<std::string>{"com.example.one", "com.example.two", "com.example.three", "Orvane_User_Other"}));
    EXPECT_EQ(Engine::PreferenceStore::Current().GetString("Orvane_User_Other"), "record");
    EXPECT_EQ(Engine::PreferenceStore::Current().GetInt(PushManager::InstallKey("Orvane_User_Other")), 1);
    EXPECT_EQ(push.Push(), 4);
    EXPECT_EQ(FilesOutsideTheCache(root), before);
    EXPECT_FALSE(fs::exists(root / "evil"));
    Close();

    // A 50 MB package is cut off at the size cap and leaves no file behind; a page in place of
    // a picture gives no tile.
    const std::string page = "<html><body>Not found</body></html>";
    Serve("com.example.big", std::string(50 * 1024 * 1024, 'x'));
    Serve("com.example.page", page);
    // The claimed size of the big package is far below the 50 MB served. The page's claimed size
    // matches its bytes exactly, so the size check lets it through and the picture check has to
    // refuse it.
    Serve("PushConfig", ConfigText({{"com.example.one", size}, {"com.example.big", 2000000}, {"com.example.page", page.size()}}));
    PushManager& big = Launch();
    EXPECT_FALSE(big.IsAllAssetLoad());
    EXPECT_FALSE(big.IsLoaded("com.example.big"));
    // Neither the finished file nor the partial ".download" file may stay, or a later launch could
    // find a piece of the package.
    EXPECT_FALSE(fs::exists(Cache() / "com.example.big"));
    EXPECT_FALSE(fs::exists(Cache() / "com.example.big.download"));
    EXPECT_TRUE(big.IsLoaded("com.example.one"));
    EXPECT_FALSE(big.IsLoaded("com.example.page"));
    EXPECT_TRUE(Logged("com.example.page is not a PNG picture"));
    Close();

    // HTML in place of the configuration: the cached configuration stays and is used.
    const std::string lastGood = ReadAll(root / "data" / "PushConfig");
    Serve("PushConfig", "<html><body>Sign in to the hotel network</body></html>");
    PushManager& html = Launch();
    EXPECT_FALSE(html.IsAllAssetLoad());
    EXPECT_EQ(ReadAll(root / "data" / "PushConfig"), lastGood);
    ASSERT_TRUE(html.Config().has_value());
    // The three entries are one, big and page, from the launch before; the unreadable answer must
    // not replace the saved file.
    EXPECT_EQ(html.Config()->PushList.size(), 3u);
    EXPECT_TRUE(Logged("the server's configuration is unreadable"));
    Close();

    // A server that never answers: frames run on while the request waits, then it gives up.
    server->Route(Path("PushConfig"), {200, "", true});
    // Builds the scene by hand because Launch returns only when the attempt has ended, which would
    // leave no waiting frames to count.
    Engine::GameObject::Create("Canvas")->AddComponent<Engine::UI::RectTransform>();
    manager = Engine::GameObject::Create("PushManager")->AddComponent<PushManager>();
    manager->serverURL = server->Address() + PushManager::ServerPath;
    manager->configTimeOut = 1;
    manager->DownLoadTimes = 0;
    const auto framesBefore = Engine::Time::FrameCount();
    int framesWhileWaiting = 0;
    ASSERT_TRUE(RunUntil([&] {
        // Counts the frames during which a request is open and the manager is busy. If the request
        // held the main thread, hardly any such frame would be seen.
        if (Engine::HttpRequest::PendingCount() > 0 && manager->IsBusy()) ++framesWhileWaiting;
        return manager->IsLoadOver();
    }));
    EXPECT_GT(framesWhileWaiting, 10);
    EXPECT_GT(Engine::Time::FrameCount() - framesBefore, framesWhileWaiting);
    EXPECT_EQ(manager->Config()->PushList.size(), 3u) << "the cached configuration";
    EXPECT_EQ(FilesOutsideTheCache(root), before);
}

// Each entry is wrapped in a configuration of its own. A bad entry is dropped while the rest still
// parses, so the result has a value with zero or one item. 1234.0 counts as whole and is kept,
// 1234.5 is not, and 3000000000, more than a 32-bit int can hold, is left out.
TEST(PushConfigTest, EntriesWithUnsafeNamesOrSizesThatAreNotWholeBytesAreLeftOut) {
    struct Case {
        const char* entry;
        bool kept;
    } cases[] = {
        {R"({"packageName": "com.example.app_2", "assetSize": 1234})", true},
        {R"({"packageName": "com.example.app", "assetSize": 1234.0})", true},
        {R"({"packageName": "com.example.app", "assetSize": 1234.5})", false},
        {R"({"packageName": "com.example.app", "assetSize": -1})", false},
        {R"({"packageName": "com.example.app", "assetSize": 3000000000})", false},
        {R"({"packageName": "com.example.app", "assetSize": "12"})", false},
        {R"({"packageName": "com.example.app"})", false},
        {R"({"packageName": "../app", "assetSize": 12})", false},
        {R"({"packageName": "..", "assetSize": 12})", false},
        {R"({"packageName": ".hidden", "assetSize": 12})", false},
        {R"({"packageName": "a b", "assetSize": 12})", false},
        {R"({"packageName": "a\\b", "assetSize": 12})", false},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto config = PushConfig::Parse(std::string(R"({"PushList": [)") + c.entry + "]}", error);
        ASSERT_TRUE(config.has_value()) << c.entry << ": " << error;
        EXPECT_EQ(config->PushList.size(), c.kept ? 1u : 0u) << c.entry;
    }
    // Unlike a bad entry, a wrong type in the structure refuses the whole text: a list that is an
    // object, an item that is a number, a count or a height given as a string. Each refusal must
    // also fill in the error text.
    const char* rejected[] = {"<html></html>", "[]", "", R"({"PushList": {}})", R"({"minPushCount": "2"})",
                              R"({"PushList": [3]})", R"({"PanelSetting": {"PanelHeight": "tall"}})"};
    for (const char* text : rejected) {
        std::string error;
        EXPECT_FALSE(PushConfig::Parse(text, error).has_value()) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

}  // namespace
