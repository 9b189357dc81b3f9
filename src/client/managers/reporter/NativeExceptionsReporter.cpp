/*
 * Hooks the process's terminate handler so that an unhandled failure is logged before the process
 * ends. Init stores the handler it replaces, the crash report chains to it, and Clean puts it
 * back.
 */
#include "client/managers/reporter/NativeExceptionsReporter.h"

#include <exception>

#include "base/Log.h"
#include "client/app/UserActionsHistory.h"
#include "client/config/OSConfig.h"

namespace tl {
namespace {

std::terminate_handler& PreviousTerminateHandler() {
    static std::terminate_handler previous = nullptr;
    return previous;
}

bool& CrashReporterInstalled() {
    static bool installed = false;
    return installed;
}

[[noreturn]] void ReportNativeCrash() {
    LogError("crash: unhandled failure (user \"{}\", site \"{}\"); last actions: {}",
             ErrorReporterUserContext::pCurrentUserName, ErrorReporterUserContext::pCurrentSite,
             UserActionsHistory::GetData());
    if (std::terminate_handler previous = PreviousTerminateHandler()) {
        previous();
    }
    // Reached when there was no earlier handler or it returned; a terminate handler must not
    // return.
    std::abort();
}

}  // namespace

void ErrorReporterUserContext::CleanData() {
    pCurrentUserName.clear();
    pCurrentSite.clear();
}

void NativeExceptionsReporter::Init() {
    // A second installation would store ReportNativeCrash as its own predecessor, and a crash
    // would then call it without end.
    if (!OSConfig::IsRunningAmbrel() || CrashReporterInstalled()) {
        return;
    }
    PreviousTerminateHandler() = std::set_terminate(&ReportNativeCrash);
    CrashReporterInstalled() = true;
}

void NativeExceptionsReporter::Clean() {
    if (!CrashReporterInstalled()) {
        return;
    }
    std::set_terminate(PreviousTerminateHandler());
    PreviousTerminateHandler() = nullptr;
    CrashReporterInstalled() = false;
}

}  // namespace tl
