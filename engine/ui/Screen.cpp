/*
 * Keeps the drawing state the UI shares in one static object: the borrowed renderer, fonts,
 * caches, atlases and clear colour. Attaching a renderer drops what was made for the old one,
 * while fonts and the raster store carry over. A sprite name resolves to a whole texture or, with
 * a '#', to an entry in an atlas. A frame draws the canvases, then the keyboard focus, then ends
 * the text cache's frame; screenshots run that same path between their own begin and save.
 */
#include "engine/ui/Screen.h"

#include <cmath>
#include <future>
#include <map>
#include <memory>
#include <set>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/WorkerPool.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/KeyboardFocus.h"

namespace Engine::UI {
namespace {
struct State {
    Render::Renderer* renderer = nullptr;
    // Declared before texts, which is built from it: members are destroyed in reverse order, so
    // the text cache goes first.
    std::unique_ptr<Render::FontLibrary> fonts;
    std::future<std::unique_ptr<Render::FontLibrary>> fontsAhead;  // being built on a worker
    std::unique_ptr<Render::TextCache> texts;
    std::unique_ptr<Render::TextureCache> textures;
    std::shared_ptr<Render::RasterStore> rasters;
    std::map<std::string, Render::SpriteAtlas, std::less<>> atlases;
    std::set<std::string, std::less<>> reported;
    Color clear = Color::FromRgba8(18, 20, 28);
    unsigned generation = 1;
    bool hookInstalled = false;
};

State& S() {
    static State state;
    return state;
}

// Logs a sprite problem once per name.
bool Missing(std::string_view name, const std::string& why) {
    auto& s = S();
    // insert tells whether the name is new, so repeats stay silent until Attach clears the set.
    // The result is false in both cases, so callers can return it directly.
    if (s.reported.insert(std::string(name)).second) Log::Warning("Sprite '" + std::string(name) + "': " + why);
    return false;
}

Render::TextureCache::Fetch FetchOf(std::string path) {
    return [path = std::move(path)] { return Resources::LoadBytes(path); };
}

// "Dir/Atlas.png" -> "Dir/Atlas.json"; a path without extension gets one.
std::string SidecarOf(std::string_view path) {
    std::size_t slash = path.rfind('/');
    std::size_t dot = path.rfind('.');
    // The dot must come after the last slash: in "My.Dir/Atlas" it belongs to the folder, so the
    // result is "My.Dir/Atlas.json".
    std::string_view stem = (dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash)) ? path.substr(0, dot) : path;
    return std::string(stem) + ".json";
}
}  // namespace

void Screen::Attach(Render::Renderer* renderer) {
    auto& s = S();
    if (s.renderer == renderer) return;
    s.texts.reset();
    s.textures.reset();
    // Atlases were parsed around textures of the old cache, so they go with it.
    s.atlases.clear();
    s.reported.clear();
    s.renderer = renderer;
    ++s.generation;
    if (renderer) {
        s.textures = std::make_unique<Render::TextureCache>(*renderer);
        s.textures->UseStore(s.rasters);
    }
}

Render::Renderer* Screen::Renderer() { return S().renderer; }

Vector2 Screen::Size() {
    auto* r = S().renderer;
    return r ? Vector2(static_cast<float>(r->Width()), static_cast<float>(r->Height())) : Vector2();
}

unsigned Screen::Generation() { return S().generation; }

void Screen::PrepareFonts() {
    auto& s = S();
    if (s.fonts || s.fontsAhead.valid()) return;
    // std::promise can only be moved; the shared pointer makes the task copyable and keeps the
    // promise alive until the worker has set it.
    auto made = std::make_shared<std::promise<std::unique_ptr<Render::FontLibrary>>>();
    s.fontsAhead = made->get_future();
    WorkerPool::Submit([made] { made->set_value(std::make_unique<Render::FontLibrary>()); });
}

Render::FontLibrary& Screen::Fonts() {
    auto& s = S();
    // get blocks until the worker is done and leaves the future invalid, so a prepared library is
    // taken over just once.
    if (!s.fonts && s.fontsAhead.valid()) s.fonts = s.fontsAhead.get();
    if (!s.fonts) s.fonts = std::make_unique<Render::FontLibrary>();
    return *s.fonts;
}

Render::TextCache* Screen::Texts() {
    auto& s = S();
    // Made on first use, so attaching a renderer does not wait for the fonts.
    if (!s.texts && s.renderer) s.texts = std::make_unique<Render::TextCache>(*s.renderer, Fonts());
    return s.texts.get();
}
Render::TextureCache* Screen::Textures() { return S().textures.get(); }

void Screen::KeepRastersIn(const std::string& folder) {
    auto& s = S();
    s.rasters = folder.empty() ? nullptr : std::make_shared<Render::RasterStore>(folder);
    if (s.textures) s.textures->UseStore(s.rasters);
}

bool Screen::TryLoadSprite(std::string_view name, Vector2 pixelSize, Render::Sprite& sprite) {
    sprite = {};
    auto& s = S();
    if (!s.textures) return false;
    std::size_t hash = name.find('#');
    // Without a '#', hash is npos and substr returns the whole name. "Icons.png#star" gives
    // "Icons.png" here and "star" as the entry.
    std::string_view path = name.substr(0, hash);
    if (path.empty() || !Resources::IsSafePath(path)) return Missing(name, "not a resource path");
    if (hash != std::string_view::npos) {
        std::string_view entry = name.substr(hash + 1);
        auto it = s.atlases.find(path);
        if (it == s.atlases.end()) {
            Render::SpriteAtlas atlas;
            auto texture = s.textures->GetOrLoad(path, FetchOf(std::string(path)));
            std::string sidecar = SidecarOf(path);
            auto json = texture ? Resources::LoadText(sidecar) : std::nullopt;
            if (texture && !json) Log::Warning("Sprite atlas '" + std::string(path) + "' has no " + sidecar);
            if (texture && json) Render::SpriteAtlas::TryParse(*json, texture, path, atlas);
            // Stored even when loading failed, so a bad atlas is not read again for each of its
            // sprites; it stays until Attach changes the renderer.
            it = s.atlases.emplace(std::string(path), std::move(atlas)).first;
        }
        if (!it->second.TryGetSprite(entry, sprite)) return Missing(name, "no such sprite in the atlas");
        return true;
    }
    // 31.2 becomes 32; zero, negative and NaN sizes become 0, which asks for the image's own size.
    int w = pixelSize.x > 0 ? static_cast<int>(std::ceil(pixelSize.x)) : 0;
    int h = pixelSize.y > 0 ? static_cast<int>(std::ceil(pixelSize.y)) : 0;
    auto texture = s.textures->GetOrLoad(path, FetchOf(std::string(path)), w, h);
    if (!texture) return false;  // the cache has said why, once
    sprite = Render::Sprite::FromTexture(std::move(texture));
    return true;
}

Color Screen::ClearColor() { return S().clear; }
void Screen::SetClearColor(Color color) { S().clear = color; }

void Screen::DrawUI() {
    auto& s = S();
    if (!s.renderer) return;
    CanvasSystem::Draw(*s.renderer);
    KeyboardFocus::Draw(*s.renderer);
    // Comes after both draws, and is tested only now because drawing may have just made the cache.
    if (s.texts) s.texts->EndFrame();
}

bool Screen::SaveScreenshot(const std::string& path) {
    auto& s = S();
    if (!s.renderer) {
        Log::Error("Screenshot " + path + ": nothing is drawn in this run");
        return false;
    }
    s.renderer->BeginFrame(s.clear);
    DrawUI();
    // Must come before ReleasePixels; the result is kept so that the pixels are released after a
    // failed save too.
    bool saved = s.renderer->SaveScreenshot(path);
    // Offscreen pixels are needed only while a screenshot is taken.
    s.renderer->ReleasePixels();
    if (!saved) {
        Log::Error("Screenshot " + path + ": the " + s.renderer->BackendName() + " renderer could not write it");
        return false;
    }
    return true;
}

void Screen::InstallRenderHook() {
    auto& s = S();
    // A second hook would draw every frame twice. Reset leaves the flag set, since the hook stays
    // in place and DrawUI does nothing without a renderer.
    if (s.hookInstalled) return;
    s.hookInstalled = true;
    // Windowed runs draw every frame; headless runs draw only for screenshots.
    Application::Hook(FramePhase::Render).Add([] {
        if (Application::CurrentPlatform()) DrawUI();
    });
}

void Screen::Reset() {
    Attach(nullptr);
    S().clear = Color::FromRgba8(18, 20, 28);
}

}  // namespace Engine::UI
