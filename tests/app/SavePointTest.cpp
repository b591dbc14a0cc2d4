/*
 * Drives the storage system through the application's pause, resume and shutdown, and looks at
 * what reaches the preference store. An ApplicationController component links the two, so it is
 * created before the storage is initialized. Each test starts from a reset application on virtual
 * time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/StorageFixture.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "framework/behaviour/ApplicationController.h"

namespace {
using Engine::Application;

// The save point as the running app triggers it.
class SavePointTest : public OrvaneTest::StorageFixture {
protected:
    void SetUp() override {
        Engine::Time::SetVirtual(true);
        Application::Reset();
        StorageFixture::SetUp();
    }
    void TearDown() override {
        StorageFixture::TearDown();
        Application::Reset();
    }
};

TEST_F(SavePointTest, PauseAndQuitRecordLeaveTimeAndWriteDirtyRecords) {
    Engine::GameObject::Create("ApplicationController")->AddComponent<GameFramework::ApplicationController>();
    storage->Initialize();
    int leaves = 0;
    storage->SetLeaveTimeUpdater([&] { ++leaves; });
    storage->UserData().Theme().SetIsInitialized(true);

    Application::SetPaused(true);
    EXPECT_EQ(leaves, 1);
    // The commit holds the changed record alone; the clean ones are left out.
    EXPECT_EQ(LastCommit(), std::set<std::string>{"Orvane_User_Theme"});
    EXPECT_EQ(store->GetString("Orvane_User_Theme"), R"({"isInitialized":true,"currentTheme":0})");

    Application::SetPaused(false);  // resuming saves nothing
    EXPECT_EQ(leaves, 1);
    // The list is changed in place, without a setter, and the shutdown must still notice and write
    // it.
    storage->UserData().Guide().GuideComplted().push_back(Orvane::Strategy::Guide::GuideType::Time);
    Application::Shutdown();
    EXPECT_EQ(leaves, 2);
    EXPECT_EQ(store->GetString("Orvane_User_Guide"), R"({"guideCompleted":[2]})");
}

TEST_F(SavePointTest, WithoutApplicationControllerInitializeSaysSo) {
    std::vector<std::string> lines;
    auto previous = Engine::Log::SetSink([&](Engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    storage->Initialize();
    // The sink refers to the local list, so the previous sink returns before that list goes away.
    Engine::Log::SetSink(previous);
    EXPECT_EQ(lines.size(), 1u);
}

}  // namespace
