#pragma once

#include <string>

namespace tl {

/// The user context that crash and error reports carry: the login being attempted.
class ErrorReporterUserContext final {
public:
    static inline std::string pCurrentUserName;
    static inline std::string pCurrentSite;
    static void CleanData();
};

/// Installs the native crash reporter on installed editions: an unhandled failure is logged with the user context
/// and the user-action log before the process ends.
class NativeExceptionsReporter final {
public:
    static void Init();
    static void Clean();
};

}  // namespace tl
