#pragma once

#include <charconv>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace FrameworkTools {

// One member of an enumeration's name table.
template <class E>
struct EnumMember {
    E value;
    std::string_view name;
};

// An enumeration gets member names by declaring, in its own namespace, a function
//     std::span<const FrameworkTools::EnumMember<E>> EnumMembers(E);
// that returns its table in declaration order (found by argument-dependent lookup).
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { EnumMembers(e) } -> std::convertible_to<std::span<const EnumMember<E>>>;
};

template <NamedEnum E>
std::span<const EnumMember<E>> EnumMemberTable() {
    return EnumMembers(E{});
}

// The member's name; a value outside the table gives its decimal number.
template <NamedEnum E>
std::string EnumName(E value) {
    for (const auto& member : EnumMemberTable<E>())
        if (member.value == value) return std::string(member.name);
    return std::to_string(static_cast<long long>(value));
}

// Reads a member name (exact spelling) or a decimal number.
template <NamedEnum E>
bool TryParseEnum(std::string_view text, E& value) {
    for (const auto& member : EnumMemberTable<E>()) {
        if (member.name == text) {
            value = member.value;
            return true;
        }
    }
    std::underlying_type_t<E> number{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error == std::errc() && end == text.data() + text.size() && !text.empty()) {
        value = static_cast<E>(number);
        return true;
    }
    value = E{};
    return false;
}

}  // namespace FrameworkTools
