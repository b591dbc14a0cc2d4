// The configuration reader on arbitrary text; what it accepts must survive a write and re-read.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/configure/ConfigureManager.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Orvane::Configure::ConfigureManager;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto config = ConfigureManager::FromJson(text);
    if (!config) return 0;
    const auto again = ConfigureManager::FromJson(ConfigureManager::ToJson(*config));
    FUZZ_CHECK(again && *again == *config);
    return 0;
}
