#include "measure/DriverShare.h"

#include <fstream>
#include <regex>
#include <string>

#include "support/play/LoggedProgram.h"

namespace tl::measure {
namespace {

constexpr const char* PERF = "/usr/bin/perf";
/// Samples a second, each with its call stack unwound from a copy of the thread's stack: enough for a fraction within
/// a percent or two over a measured stay, and a profile of tens of megabytes.
constexpr const char* SAMPLE_RATE = "500";
constexpr const char* CALL_GRAPH = "dwarf,16384";
constexpr int REPORT_TIMEOUT_MS = 120000;
constexpr int EXTRA_RECORD_MS = 30000;

/// Mesa's libraries, LLVM, and llvmpipe's compiled shaders: anonymous memory, which it describes in a perf map.
const std::regex& DriverObjects() {
    static const std::regex objects(
        R"(libgallium|swrast|_dri\.so|libGL|libEGL|libglapi|libLLVM|libgbm|libdrm|\[unknown\]|//anon|\[JIT\]|perf-[0-9]+\.map|memfd:)");
    return objects;
}

}  // namespace

bool DriverShare::Record(pid_t threadId, double seconds, const std::filesystem::path& profile, std::string& error) {
    test::LoggedProgram perf(PERF,
                             {"record", "-e", "cpu-clock", "-F", SAMPLE_RATE, "--call-graph", CALL_GRAPH,
                              "--switch-events", "-t", std::to_string(threadId), "-o", profile.string(), "--", "sleep",
                              std::to_string(seconds)},
                             {}, profile.string() + ".log");
    const std::optional<int> status = perf.WaitForExit(static_cast<int>(seconds * 1000) + EXTRA_RECORD_MS);
    if (status != 0) {
        error = "perf record failed: " + perf.Tail(5);
        return false;
    }
    return true;
}

std::optional<double> DriverShare::Of(const std::filesystem::path& profile, std::string& error) {
    // Each sample is its call stack, a line per frame ending in the frame's shared object, then a blank line.
    const std::filesystem::path stacks = profile.string() + ".stacks";
    test::LoggedProgram script(PERF, {"script", "-i", profile.string(), "-F", "ip,dso"}, {}, stacks);
    if (script.WaitForExit(REPORT_TIMEOUT_MS) != 0) {
        error = "perf script failed: " + script.Tail(5);
        return std::nullopt;
    }
    // A sample spent in the driver has a driver frame anywhere on its stack: the C library's copies and the
    // kernel's work that the driver asked for count for the driver, those that the game asked for for the game.
    int samples = 0;
    int inDriver = 0;
    bool open = false;
    bool driverFrame = false;
    std::ifstream file(stacks);
    for (std::string text; std::getline(file, text);) {
        if (text.find_first_not_of(" \t") == std::string::npos) {
            if (open) {
                ++samples;
                inDriver += driverFrame ? 1 : 0;
            }
            open = false;
            driverFrame = false;
            continue;
        }
        open = true;
        const size_t object = text.rfind('(');
        driverFrame = driverFrame || (object != std::string::npos && IsDriverObject(text.substr(object)));
    }
    if (open) {
        ++samples;
        inDriver += driverFrame ? 1 : 0;
    }
    if (samples == 0) {
        error = "the profile holds no samples";
        return std::nullopt;
    }
    return static_cast<double>(inDriver) / samples;
}

bool DriverShare::IsDriverObject(const std::string& objectName) {
    return std::regex_search(objectName, DriverObjects());
}

}  // namespace tl::measure
