#pragma once

#include <functional>
#include <memory>

namespace Orvane::Ads {

// The app-open advert network: fetches one advert; the answer may come on any thread.
class OpenAdService {
public:
    virtual ~OpenAdService() = default;
    // `onFetched(true)` when an advert is ready to show; false when none could be had.
    virtual void Fetch(std::function<void(bool loaded)> onFetched) = 0;
    // Shows the fetched advert over the game; false when it cannot show.
    virtual bool Show() = 0;

    // The desktop stand-in: ORVANE_OPEN_AD = "loaded" (default: an advert loads, answered from
    // a worker thread), "none" (no fill: the network never answers) or "error" (a load error).
    static std::unique_ptr<OpenAdService> CreateLocal();
};

}  // namespace Orvane::Ads
