#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/render/Sprite.h"
#include "framework/behaviour/SingletonBehaviour.h"
#include "services/push/PushCache.h"
#include "services/push/PushConfig.h"

namespace Engine {
class GameObject;
class HttpRequest;
}  // namespace Engine

namespace Orvane::PushUtil {

class PushPanelCtrl;

enum class SizeMode : int { Auto = 0, Custom = 1, Server = 2 };

// Strip and tile sizes for the panel, from the size mode.
struct PanelSettingData {
    SizeMode sizeMode = SizeMode::Auto;
    float panelHeight = 0;
    Engine::Vector2 cellSize;
    Engine::Vector2 cellSpacing;
};

// The strip of tiles that advertises the publisher's other apps. A scene object that lives
// for the whole run; the ads controller asks it whether enough tiles are ready, shows the strip
// and hides it again.
//
// The configuration comes from the game server (the address setting, under ServerPath) and
// falls back to the cached copy, then to the packaged one. Each advertised app has a package
// on the server: a PNG picture of its tile, cached in the data directory. Requests run on
// their own threads and every file is read, written and decoded by the worker pool; the
// routines here only look at finished results once a frame, so a frame never waits on the
// network or the disk.
class PushManager : public GameFramework::SingletonBehaviour<PushManager> {
public:
    // Where the configuration and the packages lie on the game server.
    static constexpr const char* ServerPath = "/WordServer/CrossPromote_Dev4ED/";
    // Reports waiting to be sent; past this the oldest is dropped.
    static constexpr std::size_t MaxQueuedReports = 64;
    // Report states.
    enum class PushState : int { Show = 0, Click = 1, Installed = 2 };

    PushManager();
    PushManager(const PushManager& other) = delete;

    // The registered manager; logs an error and answers nothing when there is none.
    static PushManager* Instance();
    // The registered manager, quietly empty when there is none.
    static PushManager* Find() { return SingletonBehaviour<PushManager>::Instance(); }

    // True when Push() would show the strip now.
    bool IsPushLoaded() const;
    // Shows the strip; the number of tiles shown, or -1 when it is not shown.
    int Push();
    // Hides the strip if it is shown.
    void Pull();
    // Number of tiles in the current strip.
    int ShowedCount() const { return static_cast<int>(showedDic.size()); }

    // The sizing of the strip panel: the template's, or the configuration's in the server
    // size mode when it gives them.
    PanelSettingData GetPanelSettingData() const;
    // The canvas the strip lies under (empty when there is none).
    Engine::GameObject* GetCanvas() const { return canvas.Get(); }
    // Builds the strip again in the new theme's template (empty when it was not shown).
    void ThemeChanged();

    // Settings (before the object first runs).
    // Empty: the game server's address setting followed by ServerPath.
    std::string serverURL;
    // Time limits of a configuration request and of a package request, in seconds.
    double configTimeOut = 4;
    double assetTimeOut = 8;
    // Retries after an attempt that did not get everything, and the pause between them.
    int DownLoadTimes = 4;
    double Interval = 45;
    // Seconds between two reports.
    double reportInterval = 5;
    // Auto and Custom keep the sizes of the strip's template (where its designer sets them);
    // Server takes the configuration's.
    SizeMode sizeMode = SizeMode::Auto;
    bool eliminateSelf = true;
    std::string appPackageName = "com.orvane.biblequiz";
    // The canvas the strip goes under, by scene path.
    std::string canvasTag = "Canvas";

    // State, for tests and the headless script.
    bool IsLoadOver() const { return isLoadOver; }
    bool IsAllAssetLoad() const { return isAllAssetLoad; }
    int PushCount() const { return pushCount; }
    const std::optional<PushConfig>& Config() const { return pushConfig; }
    const std::set<std::string>& InstalledList() const { return installedList; }
    bool IsLoaded(const std::string& packageName) const { return assetDic.count(packageName) > 0; }
    std::size_t QueuedReports() const { return queue.size(); }
    // Package names of the tiles on the strip, in their order there.
    std::vector<std::string> ShowedPackages() const;
    // Whether a configuration attempt, its downloads or loads are under way.
    bool IsBusy() const { return busy; }
    // The tile's click: opens the store page of the app and reports the click.
    void OpenPackage(const std::string& packageName);
    // The preference key of an app's install state (1 not installed, 2 installed). Prefixed,
    // so that no package name can name another record.
    static std::string InstallKey(const std::string& packageName) { return "PushInstalled_" + packageName; }
    // The event name of a report state.
    static const char* ReportName(PushState state);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    struct Tile {
        Engine::Render::Sprite sprite;
    };

    Engine::Routine LoadConfig();
    Engine::Routine DownLoadAssets();
    Engine::Routine LoadAssets();
    Engine::Routine Retry();
    Engine::Routine SendReports();
    void InstallCheck();
    void Report(PushState state, const std::string& packageName);
    void CreatePanel();
    bool AllShown() const;

    PushCache cache;
    std::optional<PushConfig> pushConfig;
    std::map<std::string, Tile> assetDic;
    std::map<std::string, Engine::WeakRef<Engine::GameObject>> showedDic;
    std::vector<std::string> showedOrder;
    std::set<std::string> installedList;
    Engine::WeakRef<Engine::GameObject> canvas;
    Engine::WeakRef<PushPanelCtrl> ppc;
    bool isLoadOver = false;
    bool isAllAssetLoad = false;
    bool busy = false;
    int pushCount = 0;
    std::deque<std::pair<PushState, std::string>> queue;
    Engine::RoutineHandle reportRoutine;
};

}  // namespace Orvane::PushUtil
