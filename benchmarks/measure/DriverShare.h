#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>

namespace tl::measure {

/// How much of one thread's processor time went to the GL driver, from a sampling profile of it: perf samples the
/// thread's processor clock with its call stacks, and a sample counts for the driver when any frame of its stack lies
/// in Mesa's or LLVM's libraries or in code that llvmpipe compiled at run time (which lives in no file). The rest,
/// the game and what it called itself (the C and C++ libraries, SDL, X, the kernel), is the game's own.
class DriverShare final {
public:
    /// Samples thread `threadId` for `seconds` into `profile`, with the thread's switches on and off the processor
    /// (`OffProcessorTime`); false with the reason when perf cannot.
    static bool Record(pid_t threadId, double seconds, const std::filesystem::path& profile, std::string& error);
    /// The driver's part of the profile's samples, from 0 to 1; none when it holds none.
    static std::optional<double> Of(const std::filesystem::path& profile, std::string& error);

    /// Whether a shared object of the profile belongs to the GL driver.
    static bool IsDriverObject(const std::string& objectName);
};

}  // namespace tl::measure
