/*
 * Loads files through asynchronous requests while the test thread runs frames, and checks the
 * content, or the empty result for names that are absent or lead out of the root. The fixture
 * replaces the global resource roots with one temporary folder holding a single text file and
 * restores them afterwards. Requests are awaited either by Finish, which drives frames from
 * outside, or by a coroutine on a component.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <unistd.h>

#include "EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"

using namespace Engine;

namespace {
namespace fs = std::filesystem;

class ResourceLoad : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The roots are shared by the whole process, so they are kept here for TearDown to put
        // back.
        savedRoots = Resources::Roots();
        root = fs::temp_directory_path() / ("orvane-res-" + std::to_string(::getpid()));
        fs::create_directories(root / "Orvane" / "Configs");
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // test asks for it.
        std::ofstream(root / "Orvane" / "Configs" / "Config.txt") << "hello";
        Resources::ClearRoots();
        Resources::AddRoot(root.string());
    }
    void TearDown() override {
        Resources::ClearRoots();
        for (const auto& r : savedRoots) Resources::AddRoot(r);
        fs::remove_all(root);
        EngineTest::TearDown();
    }
    template <typename R>
    static void Finish(const R& request) {
        // Gives up silently after 2000 frames, at least 0.4 seconds of sleeping, so callers check
        // IsDone themselves.
        for (int i = 0; i < 2000 && !request.IsDone(); ++i) {
            Application::RunFrame();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
    fs::path root;
    std::vector<std::string> savedRoots;
};

TEST_F(ResourceLoad, AsyncLoadsCompleteOnTheMainThreadWithContentOrEmpty) {
    // Text is asked for without the extension and still finds Config.txt; the bytes below name the
    // file in full.
    auto text = Resources::LoadTextAsync("Orvane/Configs/Config");
    auto bytes = Resources::LoadBytesAsync("Orvane/Configs/Config.txt");
    auto missing = Resources::LoadTextAsync("Orvane/Configs/Nope");
    auto escaping = Resources::LoadTextAsync("../etc/passwd");
    Finish(text);
    Finish(bytes);
    Finish(missing);
    Finish(escaping);
    ASSERT_TRUE(text.IsDone());
    EXPECT_EQ(text.Result(), "hello");
    ASSERT_TRUE(bytes.Result().has_value());
    EXPECT_EQ(bytes.Result()->size(), 5u);
    EXPECT_TRUE(missing.IsDone());
    EXPECT_FALSE(missing.Result().has_value());
    EXPECT_FALSE(escaping.Result().has_value());
}

TEST_F(ResourceLoad, ARoutineWaitsForALoad) {
    struct Loader : Component {
        std::string got;
        void Start() override {
            // The pointer is a parameter, not a capture: parameters are copied into the
            // coroutine's frame, while captures would die with the temporary lambda at the first
            // wait.
            StartCoroutine([](Loader* self) -> Routine {
                auto request = Resources::LoadTextAsync("Orvane/Configs/Config");
                co_await request;
                // A failed load leaves a visible word, so the loop below ends at once instead of
                // using up its frames on an empty string.
                self->got = request.Result().value_or("missing");
            }(this));
        }
    };
    auto* loader = GameObject::Create("loader")->AddComponent<Loader>();
    for (int i = 0; i < 2000 && loader->got.empty(); ++i) {
        Application::RunFrame();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    EXPECT_EQ(loader->got, "hello");
}

TEST_F(ResourceLoad, UnloadUnusedAssetsAsksTheCachesAndFinishesNextFrame) {
    int asked = 0;
    auto subscription = Resources::OnUnloadUnused().Subscribe([&] { ++asked; });
    auto operation = Resources::UnloadUnusedAssets();
    // Must still be waiting before a frame has run, even with nothing slow to do.
    EXPECT_TRUE(operation.keepWaiting());
    Application::RunFrame();
    EXPECT_TRUE(operation.IsDone());
    EXPECT_EQ(asked, 1);
}

}  // namespace
