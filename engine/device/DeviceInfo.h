#pragma once

#include <string>

namespace Engine {

// What the machine says about itself, for reports the player sends.
class DeviceInfo {
public:
    // The operating system's name and release ("Linux 6.1.0"); "Unknown" when it cannot tell.
    static std::string OperatingSystem();
    // The machine's product name when the firmware gives one, otherwise its architecture.
    static std::string Model();
};

}  // namespace Engine
