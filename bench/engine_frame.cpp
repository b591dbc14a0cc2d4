#include <benchmark/benchmark.h>

#include <memory>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace {
using namespace Engine;

struct Spinner : Component {
    float angle = 0;
    void Update() override { angle += Time::DeltaTime(); }
};

struct Label : Component {
    int value = 0;
};

// One frame of a scene of `n` objects in a tree (ten children per node), each with a component.
void BM_FrameWithObjects(benchmark::State& state) {
    Time::SetVirtual(true);
    Application::Reset();
    const int n = static_cast<int>(state.range(0));
    std::vector<GameObject*> nodes{GameObject::Create("root")};
    for (int i = 1; i < n; ++i) {
        auto* node = GameObject::Create("node", nodes[static_cast<std::size_t>(i - 1) / 10]);
        node->AddComponent<Spinner>();
        nodes.push_back(node);
    }
    for (auto _ : state) Application::RunFrame();
    state.SetItemsProcessed(state.iterations() * n);
    Application::Reset();
}
BENCHMARK(BM_FrameWithObjects)->Arg(1000)->Arg(10000);

// Copying a screen-sized template (`n` nodes with two components each) into the scene and
// destroying the copy.
void BM_InstantiateAndDestroy(benchmark::State& state) {
    Time::SetVirtual(true);
    Application::Reset();
    const int n = static_cast<int>(state.range(0));
    auto prefab = GameObject::CreateTemplate("Screen");
    std::vector<GameObject*> nodes{prefab.get()};
    for (int i = 1; i < n; ++i) {
        auto* node = GameObject::Create("node", nodes[static_cast<std::size_t>(i - 1) / 4]);
        node->AddComponent<Label>();
        node->AddComponent<Spinner>();
        nodes.push_back(node);
    }
    for (auto _ : state) {
        GameObject* copy = Instantiate(*prefab);
        DestroyImmediate(copy);
        Application::RunFrame();
    }
    state.SetItemsProcessed(state.iterations() * n);
    Application::Reset();
}
BENCHMARK(BM_InstantiateAndDestroy)->Arg(200)->Arg(2000);

}  // namespace
