#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/tools/DateTime.h"
#include "framework/tools/EnumName.h"

namespace GameFramework::Storage {

namespace JsonDetail {
class ObjectWriter;
class ObjectReader;
}  // namespace JsonDetail

// No declared range: every value of the member's type is accepted.
struct NoRange {};

// The values a stored number or enumeration may take, declared beside the member:
//     v("gemBalance", gemBalance, AtLeast(0));
// On a list or dictionary member it applies to every element or value of that type.
template <class T>
struct Range {
    T min;
    T max;

    constexpr bool Contains(T value) const {
        if constexpr (std::is_enum_v<T>) {
            using U = std::underlying_type_t<T>;
            return static_cast<U>(value) >= static_cast<U>(min) && static_cast<U>(value) <= static_cast<U>(max);
        } else {
            return value >= min && value <= max;
        }
    }
};

template <class T>
constexpr Range<T> Within(T min, T max) {
    return Range<T>{min, max};
}

template <class T>
constexpr Range<T> AtLeast(T min) {
    return Range<T>{min, std::numeric_limits<T>::max()};
}

// A stored value that a lenient reading did not take: the member's path in the record
// ("levelDatas.English.Normal.unlockLevel"), why, and whether it was left out of a list or
// dictionary (otherwise the member kept its default).
enum class ReadFault { Unreadable, OutOfRange };

struct ReadProblem {
    std::string member;
    ReadFault fault = ReadFault::Unreadable;
    bool leftOut = false;
};

// A class whose stored members are named once in `template <class V> void Visit(V& v)`.
template <class T>
concept JsonVisitable = requires(T& value, JsonDetail::ObjectWriter& writer, JsonDetail::ObjectReader& reader) {
    value.Visit(writer);
    value.Visit(reader);
};

// The one JSON form of every record: compact text; enumerations as integers; dictionary
// keys as enumeration member names or decimal text; floats as shortest round-trip numbers;
// date-times in their round-trip text. Reading fills the given (default-constructed) value:
// absent members keep their value, unknown members are ignored, lists are appended to and
// dictionary entries set. A value is taken only when it has the member's type and lies in
// the member's declared range.
class JsonSerializer {
public:
    template <class T>
    static std::string Serialize(const T& value);
    // Strict: false on text that is not JSON, on JSON null and on any value not taken.
    template <class T>
    static bool TryDeserialize(std::string_view text, T& value);
    // The same strict reading from an already parsed document.
    template <class T>
    static bool FromJson(const nlohmann::json& json, T& value);
    // Lenient, for stored records: false only when the text is not a JSON object. A member
    // that is not taken keeps its value and a bad list element or dictionary entry is left
    // out; each is listed in `problems` (the first MaxProblems of `problemCount`).
    template <class T>
    static bool TryDeserializeRecord(std::string_view text, T& value, std::vector<ReadProblem>& problems,
                                     std::size_t& problemCount);
    static constexpr std::size_t MaxProblems = 16;
};

namespace JsonDetail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <class K, class V, class H, class E, class A>
struct IsMap<std::unordered_map<K, V, H, E, A>> : std::true_type {};

template <class T>
concept Integer = std::is_integral_v<T> && !std::is_same_v<T, bool>;

void AppendString(std::string& out, std::string_view text);
void AppendFloat(std::string& out, float value);
void AppendDouble(std::string& out, double value);
bool ReadFloating(const nlohmann::json& json, double& value);
// Stored texts nest only a few levels; deeper ones are refused before parsing.
bool IsNestingWithin(std::string_view text, int limit);
inline constexpr int MaxNesting = 64;

template <Integer T>
void AppendInteger(std::string& out, T value) {
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

template <class K>
void AppendKey(std::string& out, const K& key) {
    if constexpr (std::is_enum_v<K>) {
        if constexpr (FrameworkTools::NamedEnum<K>) {
            AppendString(out, FrameworkTools::EnumName(key));
        } else {
            AppendString(out, std::to_string(static_cast<long long>(key)));
        }
    } else if constexpr (Integer<K>) {
        out += '"';
        AppendInteger(out, key);
        out += '"';
    } else {
        static_assert(std::is_convertible_v<const K&, std::string_view>, "unsupported dictionary key type");
        AppendString(out, key);
    }
}

template <class T>
void AppendValue(std::string& out, const T& value);

class ObjectWriter {
public:
    explicit ObjectWriter(std::string& out) : out(out) {}

    template <class T, class B = NoRange>
    void operator()(std::string_view name, const T& field, const B& = {}) {
        if (!first) out += ',';
        first = false;
        AppendString(out, name);
        out += ':';
        AppendValue(out, field);
    }

private:
    std::string& out;
    bool first = true;
};

template <class T>
void AppendValue(std::string& out, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_enum_v<T>) {
        AppendInteger(out, static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (Integer<T>) {
        AppendInteger(out, value);
    } else if constexpr (std::is_same_v<T, float>) {
        AppendFloat(out, value);
    } else if constexpr (std::is_same_v<T, double>) {
        AppendDouble(out, value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        AppendString(out, value);
    } else if constexpr (std::is_same_v<T, System::DateTime>) {
        AppendString(out, value.ToRoundTripString());
    } else if constexpr (std::is_same_v<T, nlohmann::json>) {
        out += value.dump();
    } else if constexpr (IsOptional<T>::value) {
        if (value) {
            AppendValue(out, *value);
        } else {
            out += "null";
        }
    } else if constexpr (IsVector<T>::value) {
        out += '[';
        bool first = true;
        for (const auto& item : value) {
            if (!first) out += ',';
            first = false;
            AppendValue(out, static_cast<const typename T::value_type&>(item));
        }
        out += ']';
    } else if constexpr (IsMap<T>::value) {
        out += '{';
        bool first = true;
        for (const auto& [key, item] : value) {
            if (!first) out += ',';
            first = false;
            AppendKey(out, key);
            out += ':';
            AppendValue(out, item);
        }
        out += '}';
    } else {
        static_assert(JsonVisitable<T>, "type has no JSON form");
        out += '{';
        ObjectWriter writer(out);
        const_cast<T&>(value).Visit(writer);
        out += '}';
    }
}

// Where a reading is: the member path for messages, the problems met so far, and whether a
// bad value fails the whole read (strict) or only drops that value (lenient).
class ReadContext {
public:
    explicit ReadContext(std::vector<ReadProblem>* problems) : problems(problems) {}

    bool Lenient() const { return problems != nullptr; }
    ReadFault Fault() const { return fault; }
    void Fail(ReadFault value) { fault = value; }

    // Notes that the value at the current path (and `suffix` below it) was not taken.
    void Note(std::string_view suffix, bool leftOut) {
        if (problems == nullptr) return;
        ++total;
        if (problems->size() >= MaxProblems) return;
        std::string member = path;
        member += suffix;
        problems->push_back(ReadProblem{std::move(member), fault, leftOut});
    }
    std::size_t Total() const { return total; }
    bool AtTop() const { return path.empty(); }

    // Scopes a member name or an element index onto the path.
    class Step {
    public:
        Step(ReadContext& context, std::string_view part) : context(context), size(context.path.size()) {
            if (!context.Lenient()) return;
            context.path += part;
        }
        ~Step() { context.path.resize(size); }
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

    private:
        ReadContext& context;
        std::size_t size;
    };

    // A damaged record may hold thousands of bad values; the first few are named.
    static constexpr std::size_t MaxProblems = JsonSerializer::MaxProblems;

private:
    std::vector<ReadProblem>* problems;
    std::string path;
    ReadFault fault = ReadFault::Unreadable;
    std::size_t total = 0;
};

template <class K>
bool ReadKey(const std::string& text, K& key) {
    if constexpr (std::is_enum_v<K>) {
        if constexpr (FrameworkTools::NamedEnum<K>) {
            // A number must still name a member of the enumeration.
            if (!FrameworkTools::TryParseEnum(text, key)) return false;
            for (const auto& member : FrameworkTools::EnumMemberTable<K>())
                if (member.value == key) return true;
            return false;
        } else {
            std::underlying_type_t<K> number{};
            auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
            key = static_cast<K>(number);
            return error == std::errc() && end == text.data() + text.size() && !text.empty();
        }
    } else if constexpr (Integer<K>) {
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), key);
        return error == std::errc() && end == text.data() + text.size() && !text.empty();
    } else {
        key = K(text);
        return true;
    }
}

template <Integer T>
bool ReadInteger(const nlohmann::json& json, T& value) {
    if (json.is_number_unsigned()) {
        auto number = json.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return false;
        value = static_cast<T>(number);
        return true;
    }
    if (json.is_number_integer()) {
        auto number = json.get<std::int64_t>();
        if constexpr (std::is_signed_v<T>) {
            if (number < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
                number > static_cast<std::int64_t>(std::numeric_limits<T>::max()))
                return false;
        } else {
            if (number < 0 || static_cast<std::uint64_t>(number) > std::numeric_limits<T>::max()) return false;
        }
        value = static_cast<T>(number);
        return true;
    }
    if (json.is_number_float()) {
        // A whole number written with a fraction part (3.0) still reads as an integer. The
        // range is checked before any conversion (NaN fails both comparisons); max + 1 is a
        // power of two, exact in a double.
        double number = json.get<double>();
        if (!(number >= static_cast<double>(std::numeric_limits<T>::min()) &&
              number < static_cast<double>(std::numeric_limits<T>::max()) + 1.0))
            return false;
        if (number != std::trunc(number)) return false;
        value = static_cast<T>(number);
        return true;
    }
    return false;
}

template <class T, class B>
bool ReadValue(const nlohmann::json& json, T& value, ReadContext& context, const B& bound);

// Reads one scalar into `value` only when it reads and lies within the member's range.
template <class T, class B>
bool ReadScalar(const nlohmann::json& json, T& value, ReadContext& context, const B& bound) {
    T item = value;
    bool ok = false;
    if constexpr (std::is_same_v<T, bool>) {
        ok = json.is_boolean();
        if (ok) item = json.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        // Integers as written; a member name as text is read too.
        if (json.is_string()) {
            if constexpr (FrameworkTools::NamedEnum<T>) ok = FrameworkTools::TryParseEnum(json.get_ref<const std::string&>(), item);
        } else {
            std::underlying_type_t<T> number{};
            ok = ReadInteger(json, number);
            if (ok) item = static_cast<T>(number);
        }
    } else if constexpr (Integer<T>) {
        ok = ReadInteger(json, item);
    } else if constexpr (std::is_floating_point_v<T>) {
        double number = 0;
        ok = ReadFloating(json, number);
        if (ok) item = static_cast<T>(number);
    } else if constexpr (std::is_same_v<T, std::string>) {
        ok = json.is_null() || json.is_string();
        if (json.is_null()) item.clear();
        if (json.is_string()) item = json.get_ref<const std::string&>();
    } else {
        static_assert(std::is_same_v<T, System::DateTime>);
        ok = json.is_string() && System::DateTime::TryParseRoundTrip(json.get_ref<const std::string&>(), item);
    }
    if (!ok) {
        context.Fail(ReadFault::Unreadable);
        return false;
    }
    if constexpr (std::is_same_v<B, Range<T>>) {
        if (!bound.Contains(item)) {
            context.Fail(ReadFault::OutOfRange);
            return false;
        }
    }
    value = std::move(item);
    return true;
}

class ObjectReader {
public:
    ObjectReader(const nlohmann::json& object, ReadContext& context) : object(object), context(context) {}

    template <class T, class B = NoRange>
    void operator()(std::string_view name, T& field, const B& bound = {}) {
        if (!ok) return;
        auto it = object.find(name);
        if (it == object.end()) return;
        ReadContext::Step step(context, separator);
        ReadContext::Step member(context, name);
        if (ReadValue(*it, field, context, bound)) return;
        // Leniently a member that does not read keeps the value it had.
        if (context.Lenient()) {
            context.Note({}, false);
        } else {
            ok = false;
        }
    }

    bool Ok() const { return ok; }
    void SetSeparator(std::string_view value) { separator = value; }

private:
    const nlohmann::json& object;
    ReadContext& context;
    std::string_view separator;
    bool ok = true;
};

template <class T, class B>
bool ReadValue(const nlohmann::json& json, T& value, ReadContext& context, const B& bound) {
    if constexpr (std::is_same_v<T, bool> || std::is_enum_v<T> || Integer<T> || std::is_floating_point_v<T> ||
                  std::is_same_v<T, std::string> || std::is_same_v<T, System::DateTime>) {
        return ReadScalar(json, value, context, bound);
    } else if constexpr (std::is_same_v<T, nlohmann::json>) {
        value = json;
        return true;
    } else if constexpr (IsOptional<T>::value) {
        if (json.is_null()) {
            value.reset();
            return true;
        }
        typename T::value_type item{};
        if (!ReadValue(json, item, context, bound)) return false;
        value = std::move(item);
        return true;
    } else if constexpr (IsVector<T>::value) {
        // A null collection keeps the one the constructor made.
        if (json.is_null()) return true;
        if (!json.is_array()) {
            context.Fail(ReadFault::Unreadable);
            return false;
        }
        T items;
        items.reserve(json.size());
        std::size_t index = 0;
        for (const auto& element : json) {
            typename T::value_type item{};
            bool read = false;
            {
                ReadContext::Step step(context, context.Lenient() ? "[" + std::to_string(index) + "]" : std::string());
                read = ReadValue(element, item, context, bound);
            }
            if (read) {
                items.push_back(std::move(item));
            } else if (context.Lenient()) {
                // A bad element is left out; the rest of the list stays.
                context.Note("[" + std::to_string(index) + "]", true);
            } else {
                return false;
            }
            ++index;
        }
        for (auto& item : items) value.push_back(std::move(item));
        return true;
    } else if constexpr (IsMap<T>::value) {
        if (json.is_null()) return true;
        if (!json.is_object()) {
            context.Fail(ReadFault::Unreadable);
            return false;
        }
        T entries;
        for (const auto& [text, element] : json.items()) {
            typename T::key_type key{};
            typename T::mapped_type item{};
            bool read = false;
            if (ReadKey(text, key)) {
                ReadContext::Step step(context, "." + text);
                read = ReadValue(element, item, context, bound);
            } else {
                context.Fail(ReadFault::Unreadable);
            }
            if (read) {
                entries[key] = std::move(item);
            } else if (context.Lenient()) {
                context.Note("." + text, true);
            } else {
                return false;
            }
        }
        for (auto& [key, item] : entries) value[key] = std::move(item);
        return true;
    } else {
        static_assert(JsonVisitable<T>, "type has no JSON form");
        if (json.is_null()) return true;
        if (!json.is_object()) {
            context.Fail(ReadFault::Unreadable);
            return false;
        }
        ObjectReader reader(json, context);
        reader.SetSeparator(context.AtTop() ? "" : ".");
        value.Visit(reader);
        return reader.Ok();
    }
}

}  // namespace JsonDetail

template <class T>
std::string JsonSerializer::Serialize(const T& value) {
    std::string out;
    out.reserve(256);
    JsonDetail::AppendValue(out, value);
    return out;
}

template <class T>
bool JsonSerializer::FromJson(const nlohmann::json& json, T& value) {
    if (json.is_null()) return false;
    JsonDetail::ReadContext context(nullptr);
    return JsonDetail::ReadValue(json, value, context, NoRange{});
}

template <class T>
bool JsonSerializer::TryDeserialize(std::string_view text, T& value) {
    if (!JsonDetail::IsNestingWithin(text, JsonDetail::MaxNesting)) return false;
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) return false;
    return FromJson(json, value);
}

template <class T>
bool JsonSerializer::TryDeserializeRecord(std::string_view text, T& value, std::vector<ReadProblem>& problems,
                                          std::size_t& problemCount) {
    static_assert(JsonVisitable<T>, "a record is an object with declared members");
    problems.clear();
    problemCount = 0;
    if (!JsonDetail::IsNestingWithin(text, JsonDetail::MaxNesting)) return false;
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return false;
    JsonDetail::ReadContext context(&problems);
    JsonDetail::ReadValue(json, value, context, NoRange{});
    problemCount = context.Total();
    return true;
}

}  // namespace GameFramework::Storage
