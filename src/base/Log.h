#pragma once

#include <fmt/format.h>

#include <string_view>

namespace tl {

enum class LogLevel { Debug, Info, Warn, Error, Fatal };

/// Writes one line to the program's log (standard error, with time and level).
void WriteLog(LogLevel level, std::string_view message);

/// Hears every line written, before it is printed: tests fail on errors through it. One listener at a time.
using LogListener = void (*)(LogLevel level, std::string_view message);
void SetLogListener(LogListener listener);

/// Lines below this level are not written. Debug builds start at Debug, release builds at Info.
void SetLogLevel(LogLevel level);

template <class... Args>
void LogDebug(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogWarn(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Warn, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace tl
