/*
 * Keeps a window's size, position and fullscreen state in a small JSON file, and works out which
 * portrait part of a window to draw into. Load reads through TryParse and Save writes through
 * ToJson, so the two must agree on keys and ranges. A missing or rejected file yields the default
 * placement, not a failure.
 */
#include "engine/platform/WindowPlacement.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace Engine {

bool WindowPlacement::TryParse(std::string_view text, WindowPlacement& placement, std::string& error) {
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        error = "not a JSON object";
        return false;
    }
    // Filled apart from the caller's value and copied over only at the end. An error found late,
    // such as x without y after a valid width, therefore changes nothing, and Load can return its
    // defaults.
    WindowPlacement read;
    auto size = [&](const char* name, int& out) {
        if (!json.contains(name)) return true;
        const auto& v = json[name];
        // Compared as long long before narrowing, so 5000000000 is refused and not cut down to
        // some other int. A missing key is no error and keeps the default.
        if (!v.is_number_integer() || v.get<long long>() < MinSize || v.get<long long>() > MaxSize) {
            error = std::string(name) + " must be a whole number from " + std::to_string(MinSize) + " to " + std::to_string(MaxSize);
            return false;
        }
        out = v.get<int>();
        return true;
    };
    auto position = [&](const char* name, std::optional<int>& out) {
        if (!json.contains(name)) return true;
        const auto& v = json[name];
        if (!v.is_number_integer() || v.get<long long>() < -MaxSize || v.get<long long>() > MaxSize) {
            error = std::string(name) + " must be a whole number of pixels";
            return false;
        }
        out = v.get<int>();
        return true;
    };
    if (!size("width", read.width) || !size("height", read.height) || !position("x", read.x) || !position("y", read.y)) return false;
    if (read.x.has_value() != read.y.has_value()) {
        error = "x and y go together";
        return false;
    }
    if (json.contains("fullscreen")) {
        if (!json["fullscreen"].is_boolean()) {
            error = "fullscreen must be true or false";
            return false;
        }
        read.fullscreen = json["fullscreen"].get<bool>();
    }
    placement = read;
    return true;
}

std::string WindowPlacement::ToJson() const {
    nlohmann::json json = {{"width", width}, {"height", height}, {"fullscreen", fullscreen}};
    if (x && y) {
        json["x"] = *x;
        json["y"] = *y;
    }
    return json.dump();
}

WindowPlacement WindowPlacement::Load(const std::string& path) {
    WindowPlacement placement;
    std::ifstream file(path, std::ios::binary);
    if (!file) return placement;
    std::stringstream text;
    text << file.rdbuf();
    std::string error;
    if (!TryParse(text.str(), placement, error)) Log::Warning("Window placement " + path + " ignored: " + error);
    return placement;
}

bool WindowPlacement::Save(const std::string& path) const {
    std::string temporary = path + ".tmp";
    {
        // The inner block closes the file before the rename. Writing beside the real file means a
        // failed write leaves the previous placement intact.
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        if (!(file << ToJson()) || !file.flush()) {
            Log::Warning("Window placement not saved: cannot write " + temporary);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        Log::Warning("Window placement not saved: " + ec.message());
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

// A 1920x1080 window is too wide, so the width becomes 1080 * 9 / 16 = 607 and x is (1920 - 607) /
// 2 = 656. At 1080x2640 it is too tall: the height becomes 1080 * 21 / 9 = 2520 and y is 60.
// Shapes in between, such as 1080x1920, are used whole, and an empty window gives a default
// Viewport.
Viewport PortraitViewport(int windowWidth, int windowHeight) {
    if (windowWidth <= 0 || windowHeight <= 0) return {};
    Viewport v{0, 0, windowWidth, windowHeight};
    // Wider than 9:16: bars left and right. Taller than 9:21: bars above and below.
    if (static_cast<long long>(windowWidth) * 16 > static_cast<long long>(windowHeight) * 9) {
        v.width = static_cast<int>(static_cast<long long>(windowHeight) * 9 / 16);
        v.x = (windowWidth - v.width) / 2;
    } else if (static_cast<long long>(windowHeight) * 9 > static_cast<long long>(windowWidth) * 21) {
        v.height = static_cast<int>(static_cast<long long>(windowWidth) * 21 / 9);
        v.y = (windowHeight - v.height) / 2;
    }
    return v;
}

}  // namespace Engine
