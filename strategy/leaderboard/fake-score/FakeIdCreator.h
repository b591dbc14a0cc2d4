#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>

namespace Orvane::Strategy::Leaderboard::FakeScore {

// The ids on one board, compared ignoring letter case.
class FakeIdSet {
public:
    FakeIdSet() { codes.reserve(1024); }
    void Add(std::string_view id);
    bool Contains(std::string_view id) const;

private:
    // Six-character codes of digits and letters, as numbers; other ids as upper-cased text.
    std::unordered_set<std::uint32_t> codes;
    std::unordered_set<std::string> others;
};

// Codes of six characters, each one of 1-9, 0 and A-Z.
class FakeIdCreator {
public:
    static constexpr int IdLength = 6;
    static constexpr std::string_view Characters = "1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZ";

    // A code not yet in `ids` (not added to it).
    static std::string Create(const FakeIdSet& ids);
};

}  // namespace Orvane::Strategy::Leaderboard::FakeScore
