#include "base/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <mutex>

#include "base/Text.h"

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
    std::recursive_mutex writing;  // a listener may write a line itself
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
    // A line holds what it is given as one line: text that a player sent can neither forge a line nor hide in one.
    const std::string line = Text::EscapeControlCharacters(message);
    // The backend logs from several threads; lines neither interleave nor race on the sink.
    std::lock_guard lock(state.writing);
    if (state.listener) {
        state.listener(level, line);
    }
    if (level >= state.threshold) {
        state.logger->log(ToSpdlog(level), "{}", line);
    }
}

void SetLogListener(LogListener listener) {
    State().listener = listener;
}

void SetLogLevel(LogLevel level) {
    State().threshold = level;
}

}  // namespace tl
