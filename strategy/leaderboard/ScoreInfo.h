#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Orvane::Strategy::Leaderboard {

// A picture of a board entry: the resource path of its image. Screens load and draw it.
using Icon = std::string;

// A wait object for an entry's picture: a screen routine waits while keepWaiting() is true.
class IconRequestBase {
public:
    virtual ~IconRequestBase() = default;
    virtual bool keepWaiting() const = 0;
    // Empty when there is no picture.
    virtual std::optional<Icon> GetIcon() const = 0;
};

// The source of an entry's picture.
class IconDownloaderBase {
public:
    virtual ~IconDownloaderBase() = default;
    virtual std::shared_ptr<IconRequestBase> GetIconRequest() = 0;
};

// One entry of any board.
struct ScoreInfo {
    std::string id;
    std::string userName;
    int rank = 0;
    int value = 0;
    std::shared_ptr<IconDownloaderBase> iconDownloader;

    ScoreInfo() = default;
    ScoreInfo(std::string id, std::string userName, int rank, int value, std::shared_ptr<IconDownloaderBase> iconDownloader)
        : id(std::move(id)), userName(std::move(userName)), rank(rank), value(value), iconDownloader(std::move(iconDownloader)) {}
    ScoreInfo(std::string id, int rank, int value, std::shared_ptr<IconDownloaderBase> iconDownloader)
        : id(id), userName(std::move(id)), rank(rank), value(value), iconDownloader(std::move(iconDownloader)) {}

    // A copy that shares the icon downloader.
    ScoreInfo Clone() const { return *this; }
};

}  // namespace Orvane::Strategy::Leaderboard
