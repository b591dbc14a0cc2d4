/*
 * Asks the platform for the country code on each call, keeping no copy.
 */
#include "records/NetworkCountry.h"

#include "framework/platform/PlatformUtility.h"

namespace Orvane::Storage {

std::string NetworkCountryCode() { return GameFramework::Platform::PlatformUtility::GetISOCountryCode(); }

}  // namespace Orvane::Storage
