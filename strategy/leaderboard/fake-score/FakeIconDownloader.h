#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "strategy/leaderboard/ScoreInfo.h"
#include "strategy/leaderboard/fake-score/FakeIconType.h"

namespace Orvane::Strategy::Leaderboard::FakeScore {

// The flag picture of a simulated entry; never makes a screen wait.
class FakeIconDownloader final : public IconDownloaderBase {
public:
    class Request final : public IconRequestBase {
    public:
        explicit Request(std::optional<Icon> icon) : icon(std::move(icon)) {}
        bool keepWaiting() const override { return false; }
        std::optional<Icon> GetIcon() const override { return icon; }

    private:
        std::optional<Icon> icon;
    };

    // The picture is taken from the flag set at construction.
    FakeIconDownloader(FakeIconType iconType, std::optional<Icon> icon) : iconType(iconType), icon(std::move(icon)) {}

    FakeIconType IconType() const { return iconType; }
    std::shared_ptr<IconRequestBase> GetIconRequest() override { return std::make_shared<Request>(icon); }

private:
    FakeIconType iconType;
    std::optional<Icon> icon;
};

}  // namespace Orvane::Strategy::Leaderboard::FakeScore
