#pragma once

#include <memory>
#include <string>

#include "../EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

// A fresh engine with helpers to build small UI trees.
class UiEngineTest : public EngineTest {
protected:
    void TearDown() override {
        EngineTest::TearDown();
        Engine::UI::Screen::Attach(nullptr);
        offscreen.reset();
    }

    // A root canvas fitted to a target of `size` pixels (no scaler: one unit per pixel).
    Engine::UI::RectTransform* MakeCanvas(Engine::Vector2 size = {1000, 2000}, int order = 0, const std::string& name = "Canvas") {
        auto* rt = Engine::UI::RectTransform::Create(name);
        auto* canvas = rt->Owner()->AddComponent<Engine::UI::Canvas>();
        canvas->SetSortingOrder(order);
        canvas->FitScreen(size);
        return rt;
    }

    // A node with anchors, pivot, size delta and anchored position.
    static Engine::UI::RectTransform* Node(const std::string& name, Engine::UI::RectTransform* parent, Engine::Vector2 anchorMin,
                                           Engine::Vector2 anchorMax, Engine::Vector2 pivot, Engine::Vector2 sizeDelta,
                                           Engine::Vector2 position = {}) {
        auto* rt = Engine::UI::RectTransform::Create(name, parent ? parent->Owner() : nullptr);
        rt->SetAnchors(anchorMin, anchorMax);
        rt->SetPivot(pivot);
        rt->SetSizeDelta(sizeDelta);
        rt->SetAnchoredPosition(position);
        return rt;
    }

    // A plain coloured rectangle of `size` centred at `position` (relative to the parent's centre).
    static Engine::UI::Image* Box(const std::string& name, Engine::UI::RectTransform* parent, Engine::Vector2 size,
                                  Engine::Vector2 position = {}, Engine::Color color = Engine::Color::White()) {
        auto* rt = Node(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, position);
        auto* image = rt->Owner()->AddComponent<Engine::UI::Image>();
        image->SetColor(color);
        return image;
    }

    // Draws the UI into an offscreen software target from now on.
    Engine::Render::Renderer& AttachOffscreen(int width, int height) {
        offscreen = Engine::Render::SdlRenderer::CreateOffscreen(width, height);
        Engine::UI::Screen::Attach(offscreen.get());
        return *offscreen;
    }

    std::unique_ptr<Engine::Render::SdlRenderer> offscreen;
};
