/*
 * A new version record takes its region from NetworkCountryCode() once, at construction.
 */
#include "app/records/VersionData.h"

#include "app/records/NetworkCountry.h"

namespace Orvane::Storage::StorageDatas::ApplicationDatas {

VersionData::VersionData() : region(NetworkCountryCode()) {}

}  // namespace Orvane::Storage::StorageDatas::ApplicationDatas
