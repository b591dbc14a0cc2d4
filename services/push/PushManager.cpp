/*
 * Takes the strip from its configuration to its clicks. Start launches LoadConfig, which settles
 * on one configuration and goes on to DownLoadAssets when the server answered, else straight to
 * LoadAssets; that one publishes the tiles and starts Retry while something is still lacking.
 * IsPushLoaded and Push read what these routines left in pushConfig, installedList and assetDic,
 * and Push records its tiles in showedDic. Worker jobs get copies and hand their result back
 * through a Job, so the manager's members need no lock. Reports pass through one queue, which
 * SendReports empties at a steady pace.
 */
#include "services/push/PushManager.h"

#include <algorithm>
#include <atomic>
#include <span>
#include <cstdlib>
#include <sstream>

#include "app/SystemManager.h"
#include "app/storage/StorageSystem.h"
#include "engine/DataDirectory.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/WorkerPool.h"
#include "engine/net/HttpRequest.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScreenTemplate.h"
#include "framework/storage/Resources.h"
#include "framework/tools/EnumName.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/gameserver/GameServer.h"
#include "services/links/ExternalLinks.h"
#include "services/push/PushPanelCtrl.h"

namespace Orvane::PushUtil {
namespace {

// Work handed to the worker pool; the main thread looks at `result` once `done` is set.
template <typename T>
struct Job {
    // Written with release after `result` and read with acquire in Finished, so whoever sees true
    // also sees the complete result without a lock.
    std::atomic<bool> done{false};
    T result{};
};

// The pool's closure and the caller share ownership of the job, so it stays alive even if the
// waiting routine is gone before the work ends. `work` has to return normally: `done` is set only
// after it does, and a routine waiting on the job would otherwise never resume.
template <typename T, typename F>
std::shared_ptr<Job<T>> OffMainThread(F work) {
    auto job = std::make_shared<Job<T>>();
    Engine::WorkerPool::Submit([job, work = std::move(work)]() mutable {
        job->result = work();
        job->done.store(true, std::memory_order_release);
    });
    return job;
}

template <typename T>
Engine::WaitUntil Finished(const std::shared_ptr<Job<T>>& job) {
    return Engine::WaitUntil([job] { return job->done.load(std::memory_order_acquire); });
}

Engine::WaitUntil Finished(const std::shared_ptr<Engine::HttpRequest>& request) {
    return Engine::WaitUntil([request] { return request->IsDone(); });
}

// The configuration of one attempt: the server's answer when it reads as a configuration (it
// then replaces the cached copy), else the cached copy.
struct Resolved {
    std::optional<PushConfig> config;
    bool fromServer = false;
};

// Runs on a worker, so it uses only its arguments and no manager state. A null `serverText` means
// the request failed, and the cached copy is tried at once.
Resolved Resolve(const PushCache& cache, const std::string* serverText) {
    Resolved resolved;
    std::string error;
    if (serverText) {
        resolved.config = PushConfig::Parse(*serverText, error);
        if (resolved.config) {
            resolved.fromServer = true;
            // Written only after the text has parsed, so an unreadable answer never replaces a
            // good copy. The result of the write is not needed: this attempt already has its
            // configuration in memory.
            cache.WriteConfig(*serverText);
            return resolved;
        }
        Engine::Log::Warning("PushManager: the server's configuration is unreadable (" + error + "); the cached copy is kept");
    }
    if (auto text = cache.ReadConfig()) {
        resolved.config = PushConfig::Parse(*text, error);
        if (!resolved.config) Engine::Log::Warning("PushManager: the cached configuration is unreadable (" + error + ")");
    }
    return resolved;
}

// Desktop stand-in of the device's app list: ORVANE_INSTALLED_APPS, package names separated
// by commas.
bool IsPackageInstalled(const std::string& packageName) {
    // An unset variable means that no app counts as installed.
    const char* setting = std::getenv("ORVANE_INSTALLED_APPS");
    if (!setting) return false;
    std::stringstream list(setting);
    // Names are compared exactly and blanks are not trimmed: "a.b,c.d" holds both names, but in
    // "a.b, c.d" the second one is " c.d" and does not match "c.d".
    for (std::string name; std::getline(list, name, ',');)
        if (name == packageName) return true;
    return false;
}

// The store page of an app, through the desktop's link handler.
void OpenStorePage(const std::string& packageName) {
    const std::string page = Links::StorePage(Links::StoreUrlPattern(), packageName);
    if (page.empty()) {
        Engine::Log::Error("PushManager: no store page for '" + packageName + "'; ORVANE_STORE_URL must be a web address with {0} for the app");
        return;
    }
    Engine::UrlOpener::Open(page);
}

}  // namespace

// Only a placeholder; Start puts the real cache in its place before LoadConfig copies it.
PushManager::PushManager() : cache(std::string()) {}

PushManager* PushManager::Instance() {
    PushManager* manager = Find();
    if (!manager) Engine::Log::Error("未实例化PushManager，请在启动场景挂载PushMananger预置体");
    return manager;
}

const char* PushManager::ReportName(PushState state) {
    switch (state) {
        case PushState::Show: return "PushShow";
        case PushState::Click: return "PushClick";
        case PushState::Installed: return "PushInstalled";
    }
    return "PushShow";
}

void PushManager::Start() {
    cache = PushCache(Engine::DataDirectory::Path());
    // An address set before the object first runs takes precedence over the game server's.
    if (serverURL.empty()) serverURL = GameServer::Url(ServerPath);
    // The strip itself is built at its first show, once the UI's component types are known.
    StartCoroutine(LoadConfig());
}

void PushManager::OnDestroy() {
    // The strip is built under the canvas, not under this object, so it has to be destroyed
    // separately.
    if (auto* panel = ppc.Get()) Engine::Destroy(panel->Owner());
}

Engine::Routine PushManager::LoadConfig() {
    // Stays set through the downloads and loads that follow; LoadAssets clears it, or the early
    // return below when there is no configuration.
    busy = true;
    // Without a server address the request gets an empty URL; its failure is then expected and not
    // logged, and the cached copy is used.
    const std::string configURL = serverURL.empty() ? std::string() : serverURL + "PushConfig";
    std::shared_ptr<Engine::HttpRequest> request = Engine::HttpRequest::Get(configURL, configTimeOut);
    co_await Finished(request);
    const bool answered = request->Succeeded();
    if (!answered && !configURL.empty()) Engine::Log::Info("PushManager: configuration request failed: " + request->Error());
    // Parsing and the cache file are the worker's: a large answer never holds a frame.
    PushCache files = cache;
    // The closure holds `request` as well as the copied cache, because Resolve receives a pointer
    // into the request's text.
    auto job = OffMainThread<Resolved>([files, request, answered] {
        return Resolve(files, answered ? &request->Text() : nullptr);
    });
    co_await Finished(job);
    std::optional<PushConfig> parsed = std::move(job->result.config);
    const bool success = job->result.fromServer;
    // Last resort: neither the server nor the cache gave a configuration, so the packaged one is
    // read. `success` stays false for it.
    if (!parsed) {
        GameFramework::Storage::TextAsset text;
        std::string error;
        if (GameFramework::Storage::Resources::TryLoadResource(text, {"Orvane", "Configs", "PushConfig"}))
            parsed = PushConfig::Parse(text.text, error);
        if (!parsed) Engine::Log::Error("PushManager: no configuration (the packaged one is missing or unreadable: " + error + ")");
    }
    Engine::Log::Info(std::string("『PushManager』Json pull State:") + (success ? "True" : "False"));
    // Starts as true only for a server answer, and DownLoadAssets lowers it on a failure. An
    // attempt that ran on the cached or packaged configuration is therefore tried again later even
    // if all its tiles load.
    isAllAssetLoad = success;
    // The attempt ends here with pushConfig and the tiles of an earlier attempt left as they were.
    if (!parsed) {
        busy = false;
        co_return;
    }
    // Done before InstallCheck, so that this app itself is not counted in pushCount.
    if (eliminateSelf) std::erase_if(parsed->PushList, [this](const PushItem& item) { return item.packageName == appPackageName; });
    pushConfig = std::move(parsed);
    // Has to follow the assignment of pushConfig, which it reads, and precede the loads, whose
    // tiles are filtered by installedList.
    InstallCheck();
    if (success) {
        co_await DownLoadAssets();
    } else {
        co_await LoadAssets();
    }
}

// Brings the stored install states up to date and works out which apps are not to be advertised. A
// state only moves from 1 to 2: an app that is removed again keeps 2 and is not reported a second
// time when it comes back.
void PushManager::InstallCheck() {
    auto& prefs = Engine::PreferenceStore::Current();
    installedList.clear();
    for (const PushItem& item : pushConfig->PushList) {
        const std::string key = InstallKey(item.packageName);
        const bool installed = IsPackageInstalled(item.packageName);
        // On first sight the state is recorded without a report, since an app that was already
        // there was not installed because of the strip.
        if (!prefs.HasKey(key)) {
            prefs.SetInt(key, installed ? 2 : 1);
        } else if (prefs.GetInt(key) == 1 && installed) {
            prefs.SetInt(key, 2);
            Report(PushState::Installed, item.packageName);
        }
        // An installed app is left out unless the configuration or its own entry allows it. With 5
        // entries of which 2 are left out, pushCount becomes 3.
        if (!pushConfig->PushMode_Install && prefs.GetInt(key) == 2 && !item.PushMode_Install) installedList.insert(item.packageName);
    }
    pushCount = static_cast<int>(pushConfig->PushList.size()) - static_cast<int>(installedList.size());
}

Engine::Routine PushManager::DownLoadAssets() {
    PushCache files = cache;
    auto listing = OffMainThread<std::map<std::string, std::uint64_t>>([files] { return files.ListAssets(); });
    co_await Finished(listing);
    Engine::Log::Info("Start DownLoad Asset");
    // A copy, so the loop's references stay valid across the waits whatever happens to pushConfig.
    const std::vector<PushItem> items = pushConfig->PushList;
    for (const PushItem& item : items) {
        auto cached = listing->result.find(item.packageName);
        // The size alone decides whether a file is current: for an assetSize of 5000, a cached
        // file of 5000 bytes is kept and one of 4096 is fetched again.
        if (cached != listing->result.end() && cached->second == item.assetSize) continue;
        const std::string path = files.AssetPath(item.packageName);
        Engine::Log::Info("DownLoad Asset:" + item.packageName);
        auto request = Engine::HttpRequest::Get(serverURL + item.packageName, assetTimeOut, PushConfig::MaxAssetBytes);
        co_await Finished(request);
        bool ok = request->Succeeded();
        if (ok) {
            // The closure keeps the request alive while its text is being written, and takes its
            // own copy of the name.
            auto write = OffMainThread<bool>([files, request, name = item.packageName] { return files.WriteAsset(name, request->Text()); });
            co_await Finished(write);
            ok = write->result;
        } else {
            Engine::Log::Info("PushManager: " + item.packageName + ": " + request->Error());
        }
        // One failure marks the attempt as incomplete but does not stop the loop, so the remaining
        // packages are still fetched. A body that arrived but could not be written counts as a
        // failure too.
        if (!ok) isAllAssetLoad = false;
        Engine::Log::Info(std::string("DownLoad ") + (ok ? "True" : "False") + ":" + path);
    }
    // Runs even after failures, so the packages that are in the cache still become tiles.
    co_await LoadAssets();
}

// Collects the tiles in a local map and swaps it in at the end. While the routine waits between
// files, Push and IsPushLoaded go on seeing the previous complete set.
Engine::Routine PushManager::LoadAssets() {
    PushCache files = cache;
    std::map<std::string, Tile> loaded;
    const std::vector<PushItem> items = pushConfig->PushList;
    for (const PushItem& item : items) {
        // Reading and decoding are the worker's; the texture is made here, on the main thread.
        auto decode = OffMainThread<Engine::Render::SurfacePtr>([files, name = item.packageName] {
            auto bytes = files.ReadAsset(name, PushConfig::MaxAssetBytes);
            if (!bytes) return Engine::Render::SurfacePtr();
            // A package is a PNG picture; anything else (an SVG, a page) is not decoded.
            static constexpr std::string_view pngSignature("\x89PNG\r\n\x1a\n", 8);
            // A body shorter than eight bytes, even an empty one, simply compares as different
            // here; no separate length check is needed.
            if (bytes->compare(0, pngSignature.size(), pngSignature) != 0) {
                Engine::Log::Warning("PushManager: package " + name + " is not a PNG picture; it has no tile");
                return Engine::Render::SurfacePtr();
            }
            return Engine::Render::ImageDecoder::Decode(std::as_bytes(std::span(bytes->data(), bytes->size())), name);
        });
        co_await Finished(decode);
        if (!decode->result) continue;
        Tile tile;
        // Without a renderer the tile keeps an empty sprite but is still entered in the map, so
        // the counts work the same in a headless run.
        if (auto* renderer = Engine::UI::Screen::Renderer())
            tile.sprite = Engine::Render::Sprite::FromTexture(renderer->CreateTexture(decode->result.get(), item.packageName));
        loaded[item.packageName] = std::move(tile);
        Engine::Log::Info("LoadAsset:" + item.packageName);
    }
    assetDic = std::move(loaded);
    isLoadOver = true;
    busy = false;
    // Started as a routine of its own rather than awaited, so this attempt ends now and IsBusy()
    // is false during the pause.
    if (!isAllAssetLoad) StartCoroutine(Retry());
}

Engine::Routine PushManager::Retry() {
    const int taken = DownLoadTimes--;
    if (taken < 0) co_return;
    co_await Engine::WaitRealSeconds(Interval);
    // Repeats the whole chain from the configuration on. Packages that arrived earlier have the
    // right size in the cache and are not requested again.
    StartCoroutine(LoadConfig());
}

bool PushManager::AllShown() const { return ShowedCount() >= pushCount; }

// Predicts the outcome of Push without building anything: tiles already on the strip plus those
// Push would add. The count must exceed minPushCount, so with a minimum of 3 three tiles give
// false and four give true.
bool PushManager::IsPushLoaded() const {
    if (!isLoadOver || !pushConfig || pushCount < pushConfig->minPushCount) return false;
    int available = 0;
    if (!AllShown())
        for (const PushItem& item : pushConfig->PushList)
            available += assetDic.count(item.packageName) && !showedDic.count(item.packageName) && !installedList.count(item.packageName);
    return available + ShowedCount() > pushConfig->minPushCount;
}

// Adds the tiles that are loaded but not yet on the strip, then shows it if there are enough.
// Tiles from earlier calls are kept and reused, so a repeated call adds only what has been loaded
// since.
int PushManager::Push() {
    if (!isLoadOver || !pushConfig || pushCount < pushConfig->minPushCount) return -1;
    // Built on demand. If it cannot be built, for example because there is no canvas, the answer
    // is -1 and the next call tries again.
    if (!ppc) CreatePanel();
    PushPanelCtrl* panel = ppc.Get();
    if (!panel) return -1;
    if (!AllShown()) {
        for (const PushItem& item : pushConfig->PushList) {
            const std::string& name = item.packageName;
            auto tile = assetDic.find(name);
            if (tile == assetDic.end() || showedDic.count(name) || installedList.count(name)) continue;
            // The click handler belongs to the tile and may outlive the manager, so it holds a
            // weak reference and does nothing once the manager is gone.
            Engine::WeakRef<PushManager> self(this);
            Engine::GameObject* copy = panel->AddTile(name, tile->second.sprite, [self, name] {
                if (auto* manager = self.Get()) manager->OpenPackage(name);
            });
            if (copy) showedDic[name] = copy;
        }
    }
    // ShowedPackages returns a separate list of names, so moving tiles inside the loop does not
    // disturb the iteration.
    for (const std::string& name : ShowedPackages()) {
        auto* tile = showedDic[name].Get();
        if (tile && pushConfig->PushMode_random) PushPanelCtrl::MoveTile(*tile, Engine::Random::Range(0, ShowedCount()));
        Report(PushState::Show, name);
    }
    // The same strict comparison as in IsPushLoaded; the two have to stay in step.
    const bool show = ShowedCount() > pushConfig->minPushCount;
    if (show) panel->Resize(GetPanelSettingData());
    panel->Owner()->SetActive(show);
    return show ? ShowedCount() : -1;
}

void PushManager::Pull() {
    // Only hides the panel. The tiles and showedDic stay for the next Push.
    if (auto* panel = ppc.Get()) panel->Owner()->SetActive(false);
}

std::vector<std::string> PushManager::ShowedPackages() const {
    // showedDic is sorted by name, so the order on the strip is recovered from the sibling
    // indices. Tiles whose object no longer exists are left out.
    std::vector<std::pair<std::size_t, std::string>> order;
    for (const auto& [name, tile] : showedDic)
        if (auto* object = tile.Get()) order.emplace_back(object->SiblingIndex(), name);
    std::sort(order.begin(), order.end());
    std::vector<std::string> names;
    for (auto& [index, name] : order) names.push_back(std::move(name));
    return names;
}

// Starts from the template's sizes and replaces single groups in the server mode. A height or cell
// size must be above 0, and a cell needs both sides: 200 by 0 keeps the template's cell. Spacing
// may be 0, so only a negative value is turned down.
PanelSettingData PushManager::GetPanelSettingData() const {
    PanelSettingData data = ppc ? ppc->DesignedSizes() : PanelSettingData{};
    data.sizeMode = sizeMode;
    if (sizeMode == SizeMode::Server && pushConfig) {
        const PanelSetting& server = pushConfig->panelSetting;
        if (server.PanelHeight > 0) data.panelHeight = server.PanelHeight;
        if (server.ItemWidth > 0 && server.ItemHeight > 0) data.cellSize = {server.ItemWidth, server.ItemHeight};
        if (server.SpacingWidth >= 0 && server.SpaceHeight >= 0) data.cellSpacing = {server.SpacingWidth, server.SpaceHeight};
    }
    return data;
}

void PushManager::OpenPackage(const std::string& packageName) {
    OpenStorePage(packageName);
    Report(PushState::Click, packageName);
}

void PushManager::Report(PushState state, const std::string& packageName) {
    // Makes room before adding, so the queue never exceeds its limit: with 64 waiting, a new
    // report pushes out the oldest.
    if (queue.size() >= MaxQueuedReports) {
        Engine::Log::Warning("PushManager: too many reports waiting; the oldest is dropped");
        queue.pop_front();
    }
    queue.emplace_back(state, packageName);
    // One sender serves the whole queue and ends when it is empty; starting a second one would
    // break the pause between reports.
    if (!Engine::Routines::IsRunning(reportRoutine)) reportRoutine = StartCoroutine(SendReports());
}

// Waits before each report, not after it. With an interval of 5 seconds, three reports queued
// together leave after about 5, 10 and 15 seconds.
Engine::Routine PushManager::SendReports() {
    while (!queue.empty()) {
        co_await Engine::WaitRealSeconds(reportInterval);
        // The queue is looked at again because other code may have run during the wait.
        if (queue.empty()) break;
        auto [state, packageName] = std::move(queue.front());
        queue.pop_front();
        Engine::Log::Info(std::string("PushState:") + ReportName(state) + ":" + packageName);
        if (SystemManager::Current()) SystemManager::Analytics().LogPushState(ReportName(state), packageName);
    }
}

void PushManager::CreatePanel() {
    if (!canvas) canvas = Engine::Scene::Find(canvasTag);
    if (!canvas) return;
    auto theme = Strategy::Theme::ThemeType::Normal;
    // Without storage the Normal theme stays chosen; the theme's name is also the folder of its
    // template.
    if (auto* storage = SystemManager::Storage()) theme = storage->UserData().Theme().CurrentTheme();
    GameFramework::Storage::TextAsset text;
    const std::string themeName = FrameworkTools::EnumName(theme);
    if (!GameFramework::Storage::Resources::TryLoadResource(text, {"Orvane", "Prefabs", "Push", themeName, "PushPanel"})) {
        Engine::Log::Error("PushManager: the strip template Orvane/Prefabs/Push/" + themeName + "/PushPanel is missing");
        return;
    }
    auto screen = Engine::UI::ScreenTemplates::Parse(text.text, "PushPanel");
    Engine::GameObject* root = screen ? Engine::UI::ScreenTemplates::Build(*screen, canvas.Get()) : nullptr;
    auto* panel = root ? root->GetComponent<PushPanelCtrl>() : nullptr;
    if (!panel) {
        // A tree without the controller would otherwise stay on the canvas with nothing referring
        // to it.
        if (root) Engine::DestroyImmediate(root);
        Engine::Log::Error("PushManager: the strip template has no PushPanelCtrl");
        return;
    }
    // Stays hidden until Push has counted its tiles.
    root->SetActive(false);
    ppc = panel;
}

void PushManager::ThemeChanged() {
    // Read before the old panel is destroyed, since the visibility is lost with it.
    const bool shown = ppc && ppc->Owner()->ActiveSelf();
    if (auto* panel = ppc.Get()) Engine::DestroyImmediate(panel->Owner());
    // The old tiles went with the panel. Left in place, their entries would still count in
    // ShowedCount and keep Push from adding tiles to the new one.
    showedDic.clear();
    CreatePanel();
    // Fills the new panel from assetDic, so a change of theme needs no download.
    if (shown) Push();
}

}  // namespace Orvane::PushUtil
