/*
 * Reads the country code from the environment at each call; getenv gives null for an unset
 * variable, which becomes an empty string.
 */
#include "app/records/NetworkCountry.h"

#include <cstdlib>

namespace Orvane::Storage {

std::string NetworkCountryCode() {
    const char* value = std::getenv("ORVANE_NETWORK_COUNTRY");
    return value != nullptr ? std::string(value) : std::string();
}

}  // namespace Orvane::Storage
