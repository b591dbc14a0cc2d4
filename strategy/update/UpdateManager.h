#pragma once

namespace Orvane::Strategy::Update {

// The remote update configuration and its reminders; the update feature fills it.
class UpdateManager {};

}  // namespace Orvane::Strategy::Update
