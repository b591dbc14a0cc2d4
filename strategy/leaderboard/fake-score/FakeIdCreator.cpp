/*
 * Draws random six-character ids and keeps the set of ids already used on a board. A code is
 * handled as a base-36 number, so testing and adding one needs a single probe of a hash table and
 * no text; the characters are written only for a code that was accepted. Ids that do not read as
 * such a code go to a separate set of upper-cased text.
 */
#include "strategy/leaderboard/fake-score/FakeIdCreator.h"

#include <algorithm>
#include <bit>
#include <optional>

#include "engine/Random.h"
#include "framework/localization/TextCase.h"

namespace Orvane::Strategy::Leaderboard::FakeScore {
namespace {

constexpr int Base = static_cast<int>(FakeIdCreator::Characters.size());
constexpr int HalfRange = Base * Base * Base;  // three characters

// Digits follow the order of Characters: '1' is 0, '9' is 8, '0' is 9 and A to Z are 10 to 35. So
// "11111A" gives 10 and "1111A1" gives 360. Another length or character gives no code.
std::optional<std::uint32_t> Code(std::string_view id) {
    if (id.size() != FakeIdCreator::IdLength) return std::nullopt;
    std::uint32_t code = 0;
    for (char c : id) {
        int digit;
        if (c >= '1' && c <= '9') digit = c - '1';
        else if (c == '0') digit = 9;
        else if (c >= 'A' && c <= 'Z') digit = 10 + (c - 'A');
        else if (c >= 'a' && c <= 'z') digit = 10 + (c - 'a');
        else return std::nullopt;
        code = code * Base + static_cast<std::uint32_t>(digit);
    }
    return code;
}

// 36^6 is 2,176,782,336, which fits 32 bits and stays below the Empty marker, so no code can be
// mistaken for a free slot.
constexpr std::uint64_t CodeCount = static_cast<std::uint64_t>(HalfRange) * HalfRange;

void WriteText(std::uint32_t code, std::string& id) {
    // Two halves of three characters each: two short division chains instead of one long one.
    char text[FakeIdCreator::IdLength];
    // Example: code 46657 splits into high 1 and low 1, and each half becomes "112", giving
    // "112112".
    std::uint32_t high = code / HalfRange, low = code % HalfRange;
    for (int i = FakeIdCreator::IdLength / 2 - 1; i >= 0; --i) {
        text[i] = FakeIdCreator::Characters[high % Base];
        text[i + FakeIdCreator::IdLength / 2] = FakeIdCreator::Characters[low % Base];
        high /= Base;
        low /= Base;
    }
    id.assign(text, FakeIdCreator::IdLength);
}

// A uniform draw from 0 to range - 1 out of one 64-bit random number (multiply and shift; the
// bias is below range / 2^64).
std::uint64_t DrawBelow(std::uint64_t range) {
    // The product can need more than 64 bits; its upper 64 bits are the result, which is below
    // range.
    return static_cast<std::uint64_t>((static_cast<unsigned __int128>(Engine::Random::NextU64()) * range) >> 64);
}

}  // namespace

// Gives the slot that holds the code, or the free slot where it belongs. The probe ends only
// because the table always has free slots, and the wrap-around mask needs a power-of-two size.
std::size_t FakeIdSet::Slot(std::uint32_t code) const {
    // Multiplicative hashing: the high bits of the product are the well-mixed ones.
    const int bits = std::countr_zero(slots.size());
    // With 2048 slots bits is 11, so the shift by 21 leaves an index from 0 to 2047.
    std::size_t slot = static_cast<std::size_t>((code * 2654435761u) >> (32 - bits));
    while (slots[slot] != Empty && slots[slot] != code) slot = (slot + 1) & (slots.size() - 1);
    return slot;
}

bool FakeIdSet::AddCode(std::uint32_t code) {
    const std::size_t slot = Slot(code);
    if (slots[slot] == code) return false;
    slots[slot] = code;
    // Grows as soon as more than half the slots are used: the 1025th code turns 2048 slots into
    // 4096.
    if (++codeCount * 2 <= slots.size()) return true;
    std::vector<std::uint32_t> old(slots.size() * 2, Empty);
    old.swap(slots);
    // A code's slot depends on the table size, so each one is placed anew instead of copied
    // across.
    for (auto value : old)
        if (value != Empty) slots[Slot(value)] = value;
    return true;
}

bool FakeIdSet::ContainsCode(std::uint32_t code) const { return slots[Slot(code)] == code; }

void FakeIdSet::Add(std::string_view id) {
    if (auto code = Code(id)) AddCode(*code);
    else others.insert(GameFramework::Localization::ToUpper(id));
}

bool FakeIdSet::Contains(std::string_view id) const {
    if (auto code = Code(id)) return ContainsCode(*code);
    return others.contains(GameFramework::Localization::ToUpper(id));
}

std::string FakeIdCreator::Create(const FakeIdSet& ids) {
    std::string id;
    // Repeats until a free code comes up. The caller must add the result itself, or a later call
    // may return it again.
    while (true) {
        const auto code = static_cast<std::uint32_t>(DrawBelow(CodeCount));
        if (ids.ContainsCode(code)) continue;
        WriteText(code, id);
        return id;
    }
}

std::uint32_t FakeIdCreator::CreateCode(FakeIdSet& ids, int choices, int& choice) {
    const auto range = static_cast<std::uint64_t>(std::max(choices, 1));
    while (true) {
        // One draw serves both results: the remainder is the code and the quotient the choice.
        // With 24 choices, a draw of 5 * CodeCount + 7 gives code 7 and choice 5. Even the largest
        // int for choices keeps the product within 64 bits.
        const std::uint64_t draw = DrawBelow(CodeCount * range);
        const auto code = static_cast<std::uint32_t>(draw % CodeCount);
        if (!ids.AddCode(code)) continue;  // one probe of the table finds and adds
        choice = static_cast<int>(draw / CodeCount);
        return code;
    }
}

void FakeIdCreator::WriteId(std::uint32_t code, std::string& id) { WriteText(code, id); }

}  // namespace Orvane::Strategy::Leaderboard::FakeScore
