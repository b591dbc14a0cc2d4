#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace Orvane::Strategy::Leaderboard::FakeScore {

// The ids on one board, compared ignoring letter case.
class FakeIdSet {
public:
    FakeIdSet() : slots(2048, Empty) {}
    void Add(std::string_view id);
    bool Contains(std::string_view id) const;
    // A six-character code of digits and letters as a number, case ignored.
    // True when the code was not in the set yet.
    bool AddCode(std::uint32_t code);
    bool ContainsCode(std::uint32_t code) const;

private:
    static constexpr std::uint32_t Empty = 0xFFFFFFFFu;
    std::size_t Slot(std::uint32_t code) const;

    // Codes in an open-addressing table kept at most half full; other ids as upper-cased text.
    std::vector<std::uint32_t> slots;
    std::size_t codeCount = 0;
    std::unordered_set<std::string> others;
};

// Codes of six characters, each one of 1-9, 0 and A-Z.
class FakeIdCreator {
public:
    static constexpr int IdLength = 6;
    static constexpr std::string_view Characters = "1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZ";

    // A code not yet in `ids` (not added to it).
    static std::string Create(const FakeIdSet& ids);
    // A code not yet in `ids`, added to it, as a number; `choice` gets a uniform draw from 0
    // to choices - 1 taken from the same random number.
    static std::uint32_t CreateCode(FakeIdSet& ids, int choices, int& choice);
    // Writes the six characters of a code.
    static void WriteId(std::uint32_t code, std::string& id);
};

}  // namespace Orvane::Strategy::Leaderboard::FakeScore
