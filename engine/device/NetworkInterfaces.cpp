/*
 * Walks the list from getifaddrs and stops at the first IPv4 or IPv6 entry whose interface is up,
 * running and not loopback.
 */
#include "engine/device/NetworkInterfaces.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/Log.h"

namespace Engine {

bool NetworkInterfaces::HasActiveConnection() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        Log::Error(std::string("Network interfaces cannot be read: ") + std::strerror(errno));
        return false;
    }
    bool active = false;
    for (const ifaddrs* entry = list; entry && !active; entry = entry->ifa_next) {
        // An entry may come without an address, so the pointer is tested before the family is read
        // through it.
        if (!entry->ifa_addr) continue;
        const int family = entry->ifa_addr->sa_family;
        if (family != AF_INET && family != AF_INET6) continue;
        const unsigned flags = entry->ifa_flags;
        active = (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    return active;
}

}  // namespace Engine
