#pragma once

namespace Engine {

// Facts about the machine's network interfaces.
class NetworkInterfaces {
public:
    // True when some interface other than loopback is up, running and has an address.
    // A failed query logs its reason and gives false.
    static bool HasActiveConnection();
};

}  // namespace Engine
