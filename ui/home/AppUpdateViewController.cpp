/*
 * Shapes the update notice from the update type, which is read once at initialization. A forced
 * update hides the later button and ignores the back key, while a suggested one adds to a stored
 * reminder count. A tap on the update button turns the configured app id into a store page and
 * opens it.
 */
#include "ui/home/AppUpdateViewController.h"

#include <string>

#include "app/SystemManager.h"
#include "app/storage/StorageSystem.h"
#include "engine/Log.h"
#include "engine/platform/UrlOpener.h"
#include "services/links/ExternalLinks.h"
#include "strategy/StrategyManager.h"
#include "strategy/ads/AdsController.h"

namespace Orvane::UI::View {

void AppUpdateViewController::BindTemplate(Engine::UI::TemplateBinding& binding) {
    PopupViewController::BindTemplate(binding);
    later = binding.Find("ButtonLater");
    binding.Handler("OnClickUpdate", [this] { OnClickUpdate(); });
}

void AppUpdateViewController::OnInitialize() {
    PopupViewController::OnInitialize();
    auto* strategy = SystemManager::Strategy();
    // Without the strategy manager isForce keeps its initial false, so the back key still reaches
    // the base class.
    if (!strategy) return;
    using Strategy::Update::UpdateType;
    const UpdateType type = strategy->Update().GetUpdateType();
    isForce = type == UpdateType::ForceUpdate;
    if (auto* button = later.Get(); button && isForce) button->SetActive(false);
    // One initialization adds one, so a stored 2 becomes 3; a forced notice leaves the count
    // alone.
    if (type == UpdateType::SuggestUpdate)
        if (auto* storage = SystemManager::Storage()) {
            auto& other = storage->UserData().Other();
            other.SetAppUpdateRemindCount(other.AppUpdateRemindCount() + 1);
        }
    strategy->Update().SetShowUpdate();
}

void AppUpdateViewController::OnEscapeKeyDown() {
    if (!isForce) PopupViewController::OnEscapeKeyDown();
}

void AppUpdateViewController::OnClickUpdate() {
    auto* strategy = SystemManager::Strategy();
    const auto* config = strategy ? &strategy->Update().GetUpdateConfig() : nullptr;
    // The configuration is an optional: without a manager or a value the id is empty, and the
    // check below returns before anything opens.
    const std::string appId = config && config->has_value() ? (*config)->Update.NewAppID : std::string();
    const std::string page = Links::StorePage(Links::StoreUrlPattern(), appId);
    if (appId.empty() || page.empty()) {
        Engine::Log::Error("AppUpdate: no store page for the app '" + appId + "'; ORVANE_STORE_URL must be a web address with {0} for the app");
        return;
    }
    // Comes after the page check, so a tap that opens nothing does not cancel the next
    // interstitial.
    if (auto* ads = SystemManager::Ads()) ads->CancelNextInterstitial();
    Engine::UrlOpener::Open(page);
}

}  // namespace Orvane::UI::View
