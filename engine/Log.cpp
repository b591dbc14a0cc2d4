/*
 * Filters messages by level, then passes each one to the installed sink or, without one, to
 * stderr. A single mutex covers both the output and the sink swap, so lines do not interleave and
 * a sink is not replaced while it runs.
 */
#include "engine/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace Engine {
namespace {
std::mutex& LogMutex() {
    static std::mutex m;
    return m;
}
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
std::atomic<int> minimumLevel{static_cast<int>(LogLevel::Info)};
}  // namespace

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view text) {
    if (static_cast<int>(level) < minimumLevel.load(std::memory_order_relaxed)) return;
    std::lock_guard lock(LogMutex());
    if (auto& sink = CurrentSink()) {
        // Runs with the mutex held, and std::mutex is not recursive, so a sink must not log or
        // call SetSink itself.
        sink(level, text);
        return;
    }
    std::fprintf(stderr, "[%s] %.*s\n", ToString(level), static_cast<int>(text.size()), text.data());
}

void Log::SetMinimumLevel(LogLevel level) { minimumLevel.store(static_cast<int>(level)); }

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(LogMutex());
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

}  // namespace Engine
