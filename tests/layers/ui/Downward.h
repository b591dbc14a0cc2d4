#pragma once

// A screen header that uses core: allowed.
#include "core/Downward.h"
