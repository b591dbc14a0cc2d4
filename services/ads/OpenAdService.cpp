/*
 * Simulates an app-open advert whose fetch outcome comes from an environment variable, read anew
 * at each fetch. Showing opens the overlay in its unrewarded form with empty callbacks, so only
 * the returned bool tells the caller how it went.
 */
#include "services/ads/OpenAdService.h"

#include <cstdlib>
#include <string>

#include "engine/Log.h"
#include "services/ads/AdOverlay.h"
#include "engine/WorkerPool.h"

namespace Orvane::Ads {
namespace {

class LocalOpenAdService final : public OpenAdService {
public:
    void Fetch(std::function<void(bool)> onFetched) override {
        const char* value = std::getenv("ORVANE_OPEN_AD");
        const std::string setting = value ? value : "loaded";
        if (setting == "none") return;
        if (setting != "loaded" && setting != "error")
            Engine::Log::Warning("ORVANE_OPEN_AD is not loaded/none/error; an advert loads");
        const bool loaded = setting != "error";
        // The task captures the callback and the flag but not the service, so the service may be
        // gone when it runs.
        Engine::WorkerPool::Submit([onFetched = std::move(onFetched), loaded] {
            if (onFetched) onFetched(loaded);
        });
    }
    bool Show() override { return AdOverlay::OpenInBackground(false, {}, {}); }
};

}  // namespace

std::unique_ptr<OpenAdService> OpenAdService::CreateLocal() { return std::make_unique<LocalOpenAdService>(); }

}  // namespace Orvane::Ads
