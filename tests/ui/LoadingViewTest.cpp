#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../app/GameFixture.h"
#include "app/SystemManager.h"
#include "app/UISystemManager.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "framework/ui/ProgressBar.h"
#include "ui/view/ViewElementSystem.h"

namespace {
using Orvane::UI::View::ViewType;

class LoadingViewTest : public OrvaneTest::GameFixture {
protected:
    static Orvane::UI::View::ViewElementSystem& View() { return *Orvane::SystemManager::UI()->View(); }
    static Engine::GameObject* Loading() { return Engine::Scene::Find("Canvas/GameLayer/ViewLayer/Loading"); }
};

TEST_F(LoadingViewTest, AFirstLaunchFillsTheBarForwardAnimatesTheTextAndChangesToHome) {
    Launch();
    ASSERT_EQ(View().CurrentViewType(), ViewType::Loading);
    Engine::GameObject* loading = Loading();
    ASSERT_NE(loading, nullptr);
    auto* text = loading->FindChild("TextLoading")->GetComponent<Engine::UI::Text>();
    auto* bar = loading->FindChild("ProgressBar")->GetComponent<GameFramework::UI::ProgressBar>();
    Engine::WeakRef<Engine::GameObject> alive(loading);

    std::vector<std::string> texts;
    float last = 0;
    bool forward = true;
    // 60 frames a second of virtual time.
    for (int frame = 0; frame < 60 * 3 && alive && View().CurrentViewType() == ViewType::Loading; ++frame) {
        if (texts.empty() || texts.back() != text->GetText()) texts.push_back(text->GetText());
        forward = forward && bar->Progress() >= last - 1e-6f;
        last = bar->Progress();
        Engine::Application::RunFrame();
    }
    EXPECT_TRUE(forward);
    // The logo move (0.5 s wait and 0.5 s move) and the final fill: home after about 1.25 s.
    EXPECT_NE(View().CurrentViewType(), ViewType::Loading);
    EXPECT_GE(Engine::Time::FrameCount(), 70);
    EXPECT_LE(Engine::Time::FrameCount(), 100);
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0], "Loading.");
    EXPECT_EQ(texts[1], "Loading..");
}

}  // namespace
