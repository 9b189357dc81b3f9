#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tl::test {

/// The real tessaloom-backend program, started with arguments, its standard output read line by line.
class BackendProcess final {
public:
    /// `errorLog`, when given, receives what the program writes to standard error: its log.
    explicit BackendProcess(const std::vector<std::string>& arguments, const std::filesystem::path& errorLog = {});
    ~BackendProcess();
    BackendProcess(const BackendProcess&) = delete;
    BackendProcess& operator=(const BackendProcess&) = delete;

    /// The program beside the test program (both are built into build/<preset>/bin).
    static std::filesystem::path ProgramPath();

    /// The next line of standard output, or nothing at its end or after `timeoutMs`.
    std::optional<std::string> ReadLine(int timeoutMs);
    /// Everything else that it writes until it closes its output.
    std::string ReadRest(int timeoutMs);
    void Signal(int signalNumber);
    pid_t pid() const { return mPid; }
    /// Waits for the program's end; its exit status, or nothing when it was still running after `timeoutMs`.
    std::optional<int> WaitForExit(int timeoutMs);

private:
    pid_t mPid = -1;
    int mOutput = -1;
    std::string mPending;
    bool mExited = false;
};

}  // namespace tl::test
