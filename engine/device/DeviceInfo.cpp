/*
 * Describes the machine from uname and, for the model, from the product name that Linux shows in
 * sysfs.
 */
#include "engine/device/DeviceInfo.h"

#include <sys/utsname.h>

#include <fstream>

namespace Engine {
namespace {

std::string Trimmed(std::string text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

std::string DeviceInfo::OperatingSystem() {
    utsname name{};
    if (::uname(&name) != 0) return "Unknown";
    return std::string(name.sysname) + " " + name.release;
}

std::string DeviceInfo::Model() {
    std::ifstream product("/sys/devices/virtual/dmi/id/product_name");
    std::string line;
    // A file that cannot be opened, a failed read and a blank line all lead on to uname's machine
    // field, such as x86_64.
    if (product && std::getline(product, line) && !Trimmed(line).empty()) return Trimmed(line);
    utsname name{};
    if (::uname(&name) != 0) return "Unknown";
    return name.machine;
}

}  // namespace Engine
