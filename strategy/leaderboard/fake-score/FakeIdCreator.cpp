#include "strategy/leaderboard/fake-score/FakeIdCreator.h"

#include <optional>

#include "engine/Random.h"
#include "framework/tools/TextCase.h"

namespace Orvane::Strategy::Leaderboard::FakeScore {
namespace {

constexpr int Base = static_cast<int>(FakeIdCreator::Characters.size());
constexpr int HalfRange = Base * Base * Base;  // three characters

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

void AppendCharacters(std::string& id, int value) {
    char part[3];
    for (int i = 2; i >= 0; --i) {
        part[i] = FakeIdCreator::Characters[value % Base];
        value /= Base;
    }
    id.append(part, 3);
}

}  // namespace

void FakeIdSet::Add(std::string_view id) {
    if (auto code = Code(id)) codes.insert(*code);
    else others.insert(FrameworkTools::ToUpperInvariant(id));
}

bool FakeIdSet::Contains(std::string_view id) const {
    if (auto code = Code(id)) return codes.contains(*code);
    return others.contains(FrameworkTools::ToUpperInvariant(id));
}

std::string FakeIdCreator::Create(const FakeIdSet& ids) {
    // Each half is three independent uniform characters.
    while (true) {
        std::string id;
        id.reserve(IdLength);
        AppendCharacters(id, Engine::Random::Range(0, HalfRange));
        AppendCharacters(id, Engine::Random::Range(0, HalfRange));
        if (!ids.Contains(id)) return id;
    }
}

}  // namespace Orvane::Strategy::Leaderboard::FakeScore
