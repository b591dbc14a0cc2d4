#pragma once

#include <charconv>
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
// dictionary entries set. A member of the wrong type fails the whole read.
class JsonSerializer {
public:
    template <class T>
    static std::string Serialize(const T& value);
    // False on text that is not JSON, on JSON null and on members of the wrong type.
    template <class T>
    static bool TryDeserialize(std::string_view text, T& value);
    // The same reading from an already parsed document.
    template <class T>
    static bool FromJson(const nlohmann::json& json, T& value);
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

    template <class T>
    void operator()(std::string_view name, const T& field) {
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

template <class K>
bool ReadKey(const std::string& text, K& key) {
    if constexpr (std::is_enum_v<K>) {
        if constexpr (FrameworkTools::NamedEnum<K>) {
            return FrameworkTools::TryParseEnum(text, key);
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
        // A whole number written with a fraction part (3.0) still reads as an integer.
        double number = json.get<double>();
        if (number != static_cast<double>(static_cast<long long>(number))) return false;
        if (number < static_cast<double>(std::numeric_limits<T>::min()) ||
            number > static_cast<double>(std::numeric_limits<T>::max()))
            return false;
        value = static_cast<T>(number);
        return true;
    }
    return false;
}

template <class T>
bool ReadValue(const nlohmann::json& json, T& value);

class ObjectReader {
public:
    explicit ObjectReader(const nlohmann::json& object) : object(object) {}

    template <class T>
    void operator()(std::string_view name, T& field) {
        if (!ok) return;
        auto it = object.find(name);
        if (it == object.end()) return;
        if (!ReadValue(*it, field)) ok = false;
    }

    bool Ok() const { return ok; }

private:
    const nlohmann::json& object;
    bool ok = true;
};

template <class T>
bool ReadValue(const nlohmann::json& json, T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) return false;
        value = json.get<bool>();
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        // Integers as written; a member name as text is read too.
        if (json.is_string()) {
            if constexpr (FrameworkTools::NamedEnum<T>) return FrameworkTools::TryParseEnum(json.get_ref<const std::string&>(), value);
            return false;
        }
        std::underlying_type_t<T> number{};
        if (!ReadInteger(json, number)) return false;
        value = static_cast<T>(number);
        return true;
    } else if constexpr (Integer<T>) {
        return ReadInteger(json, value);
    } else if constexpr (std::is_floating_point_v<T>) {
        double number = 0;
        if (!ReadFloating(json, number)) return false;
        value = static_cast<T>(number);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (json.is_null()) {
            value.clear();
            return true;
        }
        if (!json.is_string()) return false;
        value = json.get_ref<const std::string&>();
        return true;
    } else if constexpr (std::is_same_v<T, System::DateTime>) {
        return json.is_string() && System::DateTime::TryParseRoundTrip(json.get_ref<const std::string&>(), value);
    } else if constexpr (std::is_same_v<T, nlohmann::json>) {
        value = json;
        return true;
    } else if constexpr (IsOptional<T>::value) {
        if (json.is_null()) {
            value.reset();
            return true;
        }
        typename T::value_type item{};
        if (!ReadValue(json, item)) return false;
        value = std::move(item);
        return true;
    } else if constexpr (IsVector<T>::value) {
        // A null collection keeps the one the constructor made.
        if (json.is_null()) return true;
        if (!json.is_array()) return false;
        for (const auto& element : json) {
            typename T::value_type item{};
            if (!ReadValue(element, item)) return false;
            value.push_back(std::move(item));
        }
        return true;
    } else if constexpr (IsMap<T>::value) {
        if (json.is_null()) return true;
        if (!json.is_object()) return false;
        for (const auto& [text, element] : json.items()) {
            typename T::key_type key{};
            if (!ReadKey(text, key)) return false;
            typename T::mapped_type item{};
            if (!ReadValue(element, item)) return false;
            value[key] = std::move(item);
        }
        return true;
    } else {
        static_assert(JsonVisitable<T>, "type has no JSON form");
        if (json.is_null()) return true;
        if (!json.is_object()) return false;
        ObjectReader reader(json);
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
    return JsonDetail::ReadValue(json, value);
}

template <class T>
bool JsonSerializer::TryDeserialize(std::string_view text, T& value) {
    if (!JsonDetail::IsNestingWithin(text, JsonDetail::MaxNesting)) return false;
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) return false;
    return FromJson(json, value);
}

}  // namespace GameFramework::Storage
