/*
 * Works out how long one thread was off the processor from a perf profile. perf script prints the
 * profile's switch events into a file beside it, `ReadSwitch` parses that text line by line, and
 * `Of` pairs an OUT with the IN after it. The OUT record decides whether the gap counts as
 * preempted or asleep.
 */
#include "measure/OffProcessorTime.h"

#include <fstream>
#include <sstream>

#include "support/play/LoggedProgram.h"

namespace tl::measure {
namespace {

constexpr const char* SWITCHES_PERF = "/usr/bin/perf";
constexpr int SWITCHES_SCRIPT_TIMEOUT_MS = 120000;
constexpr double SWITCH_MS_PER_SECOND = 1000;
constexpr const char* SWITCH_RECORD = "PERF_RECORD_SWITCH";

/// One switch record as perf script prints it: "TIME: PERF_RECORD_SWITCH IN" or "... OUT [preempt]".
struct SwitchRecord {
    double atMs = 0;
    bool in = false;
    bool preempted = false;
};

// Takes the seconds before the nearest colon ahead of the record's name: "12.5: PERF_RECORD_SWITCH
// OUT preempt" gives 12500 ms, out, preempted.
std::optional<SwitchRecord> ReadSwitch(const std::string& line) {
    const size_t record = line.find(SWITCH_RECORD);
    const size_t colon = line.rfind(':', record);
    if (record == std::string::npos || colon == std::string::npos) {
        return std::nullopt;
    }
    std::istringstream time(line.substr(0, colon));
    std::istringstream words(line.substr(record + std::string(SWITCH_RECORD).size()));
    double seconds = 0;
    std::string direction;
    std::string how;
    if (!(time >> seconds) || !(words >> direction)) {
        return std::nullopt;
    }
    // May find no word, which leaves `how` empty and the record not preempted.
    words >> how;
    return SwitchRecord{seconds * SWITCH_MS_PER_SECOND, direction == "IN", how == "preempt"};
}

}  // namespace

std::optional<OffProcessorTime> OffProcessorTime::Of(const std::filesystem::path& profile, std::string& error) {
    const std::filesystem::path switches = profile.string() + ".switches";
    test::LoggedProgram script(SWITCHES_PERF, {"script", "-i", profile.string(), "--show-switch-events", "-F", "time"},
                               {}, switches);
    if (script.WaitForExit(SWITCHES_SCRIPT_TIMEOUT_MS) != 0) {
        error = "perf script failed: " + script.Tail(5);
        return std::nullopt;
    }
    OffProcessorTime time;
    std::optional<SwitchRecord> first;
    // The switch off still waiting for its IN; an IN without one adds no time, nor does an OUT
    // that ends the profile.
    std::optional<SwitchRecord> out;
    double lastMs = 0;
    std::ifstream file(switches);
    for (std::string line; std::getline(file, line);) {
        const std::optional<SwitchRecord> record = ReadSwitch(line);
        if (!record) {
            continue;
        }
        first = first ? first : record;
        lastMs = record->atMs;
        if (!record->in) {
            out = record;
        } else if (out) {
            (out->preempted ? time.preemptedMs : time.asleepMs) += record->atMs - out->atMs;
            out.reset();
        }
    }
    if (!first) {
        error = "the profile holds no switches";
        return std::nullopt;
    }
    // Nought when the profile holds a single switch, so check it before dividing by it.
    time.spanMs = lastMs - first->atMs;
    return time;
}

}  // namespace tl::measure
