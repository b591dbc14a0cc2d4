/*
 * Fills in the region from the mobile network when a record is constructed.
 */
#include "records/VersionData.h"

#include "records/NetworkCountry.h"

namespace Orvane::Storage::StorageDatas::ApplicationDatas {

VersionData::VersionData() : region(NetworkCountryCode()) {}

}  // namespace Orvane::Storage::StorageDatas::ApplicationDatas
