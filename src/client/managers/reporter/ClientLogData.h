#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>

#include "base/Value.h"

namespace tl {

/// What a client report says of an error: its numeric id and its stack text.
struct ClientLogError {
    /// The error's numeric id; 0 for an object that names none.
    int32_t errorId = 0;
    /// The stack trace of an error, or the text form of anything else.
    std::string stackText;
};

/// A client log report: a JSON object with a level, the scene context, the error and the user-action log. Reports
/// are composed and not delivered: `Send` discards them.
class ClientLogData final {
public:
    static constexpr const char* LOG_VERSION = "1.0.0";
    static constexpr size_t MAX_STACK_TRACE_LENGTH = 2000;

    /// An "ERROR" report carrying the message.
    static Value LogExternally(const std::string& message, const std::optional<ClientLogError>& error = std::nullopt);
    static Value SendException(const ClientLogError& error);
    static Value SendCrash();
    static Value SendNativeCrash(const std::string& message, const std::string& stack);
    static Value SendInfo(const std::string& message);
    static Value SendDebug(const std::string& message);

    /// The report as it would go out, composed from the current scene and the user-action log.
    static Value Compose(const char* level, const std::optional<std::string>& message,
                         const std::optional<ClientLogError>& error, const std::optional<std::string>& stack);

private:
    /// Delivery: none in this system; the composed report is dropped.
    static Value Send(Value report);
};

}  // namespace tl
