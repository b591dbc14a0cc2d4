#pragma once

#include <string>

namespace Orvane::Storage {

// The country code of the mobile network as the device reports it; may be empty (no SIM).
// On desktop it is the setting ORVANE_NETWORK_COUNTRY, empty when unset.
std::string NetworkCountryCode();

}  // namespace Orvane::Storage
