#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tl::test {

/// The whole environment that a program is started with, and the PATH that it is found on, taken from this process's
/// environment at one moment. The C library's environment is not safe to read while another thread changes it (a
/// test's `setenv`, the client turning in the test's process): a start from a thread of the harness's own uses an
/// environment taken beforehand, on the thread that may change it, and reads nothing of the process's.
class ProgramEnvironment final {
public:
    /// This process's environment as it stands now, with `extra` set over it.
    ProgramEnvironment(const std::map<std::string, std::string>& extra = {});

    /// This environment with `extra` set over it; reads nothing of the process's.
    ProgramEnvironment with(const std::map<std::string, std::string>& extra) const;
    /// Where `program` lies: itself when it names a folder, otherwise the first executable file of that name in the
    /// folders of this environment's PATH (the system's default folders when it has none), as a shell looks; none
    /// when no folder holds one.
    std::optional<std::filesystem::path> find(const std::filesystem::path& program) const;
    /// NAME=VALUE, a variable an entry.
    const std::vector<std::string>& variables() const { return mVariables; }

private:
    std::vector<std::string> mVariables;
};

}  // namespace tl::test
