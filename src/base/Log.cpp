#include "base/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace tl {
namespace {

struct LogState {
    LogListener listener = nullptr;
#ifdef NDEBUG
    LogLevel threshold = LogLevel::Info;
#else
    LogLevel threshold = LogLevel::Debug;
#endif
    std::shared_ptr<spdlog::logger> logger;
};

LogState& State() {
    static auto* state = [] {
        auto* made = new LogState();
        made->logger = spdlog::stderr_color_st("tessaloom");
        made->logger->set_pattern("%H:%M:%S.%e %^%l%$ %v");
        made->logger->set_level(spdlog::level::trace);
        return made;
    }();
    return *state;
}

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    switch (level) {
    case LogLevel::Debug:
        return spdlog::level::debug;
    case LogLevel::Info:
        return spdlog::level::info;
    case LogLevel::Warn:
        return spdlog::level::warn;
    case LogLevel::Error:
        return spdlog::level::err;
    case LogLevel::Fatal:
        return spdlog::level::critical;
    }
    return spdlog::level::info;
}

}  // namespace

void WriteLog(LogLevel level, std::string_view message) {
    LogState& state = State();
    if (state.listener) {
        state.listener(level, message);
    }
    if (level >= state.threshold) {
        state.logger->log(ToSpdlog(level), "{}", message);
    }
}

void SetLogListener(LogListener listener) {
    State().listener = listener;
}

void SetLogLevel(LogLevel level) {
    State().threshold = level;
}

}  // namespace tl
