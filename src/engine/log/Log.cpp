/*
 * Hands each message first to the live captures, which form a stack linked through previous_, then
 * to a standard-error logger if its level passes g_level. A capture pushes itself on construction
 * and restores its predecessor on destruction. Captures must therefore end in the reverse order of
 * their making, as nested scopes do.
 */
#include "engine/log/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace engine {

namespace {
LogCapture* g_capture = nullptr;
LogLevel g_level = LogLevel::Info;

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return spdlog::level::debug;
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warning: return spdlog::level::warn;
        case LogLevel::Error: return spdlog::level::err;
    }
    return spdlog::level::info;
}
}  // namespace

void Log::Write(LogLevel level, const std::string& message) {
    for (LogCapture* c = g_capture; c != nullptr; c = c->previous_) c->lines_.push_back(message);
    // The test comes after the captures are fed, so with the default Info a Debug message is still
    // captured, though not printed.
    if (level < g_level) return;
    // Standard output belongs to the program's results (the headless runner's JSON line).
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto l = spdlog::stderr_color_st("tamblin");
        // spdlog's own default would hold back Debug lines; lowering it leaves g_level as the one
        // threshold.
        l->set_level(spdlog::level::debug);
        l->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        return l;
    }();
    // The text goes in as an argument, so braces inside it are not read as a format.
    logger->log(ToSpd(level), "{}", message);
}

void Log::SetLevel(LogLevel level) { g_level = level; }

LogCapture::LogCapture() : previous_(g_capture) { g_capture = this; }

LogCapture::~LogCapture() { g_capture = previous_; }

bool LogCapture::Contains(const std::string& fragment) const {
    for (const auto& line : lines_) {
        if (line.find(fragment) != std::string::npos) return true;
    }
    return false;
}

}  // namespace engine
