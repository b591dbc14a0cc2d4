#pragma once

#include <cstdlib>

#include "engine/Log.h"

// The readers log every rejected input; fuzzing would drown in those lines.
inline void SilenceLog() {
    Engine::Log::SetSink([](Engine::LogLevel, std::string_view) {});
}

// A broken invariant: stop so that libFuzzer keeps the input.
#define FUZZ_CHECK(condition) \
    do {                      \
        if (!(condition)) std::abort(); \
    } while (false)
