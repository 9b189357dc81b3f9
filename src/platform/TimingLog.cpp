/*
 * Writes timing marks and frames as lines of words separated by spaces, and reads such a file back
 * for queries. The writer keeps one file state for the process, and outside Open and Close marks,
 * steps and frames write nothing. Read depends on the order in which Mark and Frame write their
 * words, so the two sides must change together. Steps and requests are rebuilt from pairs of marks
 * that carry the same number as their first extra word.
 */
#include "platform/TimingLog.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <sstream>

namespace tl {

namespace {

/// Frame lines are flushed about once a second, so that a tool reading the file follows it closely.
constexpr int FRAMES_PER_FLUSH = 60;
constexpr double MS_PER_SECOND = 1000.0;
constexpr double NS_PER_MS = 1e6;
/// Stands for an empty word between others, which would otherwise vanish between two spaces.
constexpr std::string_view EMPTY_WORD = "-";

struct TimingLogFile {
    std::FILE* file = nullptr;
    // Negative until the first frame after Open, which then reports 0 as its distance from the
    // previous one.
    double previousFrameStartMs = -1;
    int framesSinceFlush = 0;
};

TimingLogFile& OpenTimingLog() {
    static TimingLogFile log;
    return log;
}

double ClockMs(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    // 2 s and 500,000,000 ns give 2500 ms.
    return static_cast<double>(now.tv_sec) * MS_PER_SECOND + static_cast<double>(now.tv_nsec) / NS_PER_MS;
}

/// One word of a line: spaces and line breaks would cut it.
std::string TimingWord(std::string_view text) {
    std::string word(text);
    // Read does not undo this: "main menu" comes back as "main_menu".
    for (char& c : word) {
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') {
            c = '_';
        }
    }
    return word;
}

}  // namespace

bool TimingLog::Open(const std::string& path, std::string& error) {
    // Closes a log that is already open before trying the new path, so a failure here leaves
    // logging off.
    Close();
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        error = "cannot write the timing log " + path + ": " + std::strerror(errno);
        return false;
    }
    // Also resets the previous frame's start and the flush count, so nothing carries over from an
    // earlier log.
    OpenTimingLog() = TimingLogFile{file};
    sEnabled = true;
    return true;
}

void TimingLog::Close() {
    TimingLogFile& log = OpenTimingLog();
    if (log.file) {
        std::fclose(log.file);
    }
    log = TimingLogFile{};
    sEnabled = false;
}

void TimingLog::Mark(std::string_view event, std::string_view detail) {
    Mark(event, detail, {});
}

void TimingLog::Mark(std::string_view event, std::string_view detail, std::initializer_list<std::string_view> more) {
    if (!sEnabled) {
        return;
    }
    TimingLogFile& log = OpenTimingLog();
    std::string line = fmt::format("mark {:.3f} {}", NowMs(), TimingWord(event));
    // A word after an empty detail would be read back as the detail.
    if (!detail.empty() || more.size() > 0) {
        // An event "load" with an empty detail and the extra word "7" ends its line in "load - 7";
        // Read then keeps the dash as the detail.
        line += ' ';
        line += detail.empty() ? std::string(EMPTY_WORD) : TimingWord(detail);
    }
    for (std::string_view word : more) {
        line += ' ';
        line += word.empty() ? std::string(EMPTY_WORD) : TimingWord(word);
    }
    line += '\n';
    std::fputs(line.c_str(), log.file);
    // Written out at once, together with the frame lines still buffered, which is why the frame
    // count starts again.
    std::fflush(log.file);
    log.framesSinceFlush = 0;
}

uint32_t TimingLog::BeginStep(std::string_view name) {
    if (!sEnabled) {
        // 0 means that no step was logged; EndStep takes it and writes nothing, so callers need
        // not ask whether the log is open.
        return 0;
    }
    const uint32_t number = ++sSteps;
    // The number goes first among the extra words, because spans pairs the marks by that word.
    Mark("step-begin", name, {std::to_string(number)});
    return number;
}

void TimingLog::EndStep(std::string_view name, uint32_t number) {
    if (number != 0) {
        Mark("step-done", name, {std::to_string(number)});
    }
}

void TimingLog::Frame(double startMs, double cpuMs, const TimingLogGpuWork& gpu, const TimingLogWaits& waits) {
    if (!sEnabled) {
        return;
    }
    TimingLogFile& log = OpenTimingLog();
    // Frames that start at 100 and 116.7 log 16.7 for the second, measured from start to start.
    const double sincePrevious = log.previousFrameStartMs < 0 ? 0 : startMs - log.previousFrameStartMs;
    log.previousFrameStartMs = startMs;
    fmt::print(log.file, "frame {:.3f} {:.3f} {:.3f} {} {} {} {:.3f} {:.3f}\n", startMs, sincePrevious, cpuMs,
               gpu.draws, gpu.triangles, gpu.uploadedBytes, waits.presentMs, waits.pacedMs);
    if (++log.framesSinceFlush >= FRAMES_PER_FLUSH) {
        std::fflush(log.file);
        log.framesSinceFlush = 0;
    }
}

TimingLogRecord TimingLog::Read(const std::string& path) {
    TimingLogRecord record;
    std::ifstream file(path);
    std::string line;
    // A line without its end may still be being written.
    while (std::getline(file, line) && !file.eof()) {
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind == "mark") {
            TimingLogRecord::Mark mark;
            // A mark needs its time and event, and is dropped without them; the detail and the
            // words after it are optional. Lines of an unknown kind are skipped.
            if (words >> mark.atMs >> mark.event) {
                words >> mark.detail;
                for (std::string word; words >> word;) {
                    mark.more.push_back(std::move(word));
                }
                record.marks.push_back(std::move(mark));
            }
        } else if (kind == "frame") {
            TimingLogRecord::Frame frame;
            if (words >> frame.startMs >> frame.sincePreviousMs >> frame.cpuMs) {
                // Logs written before the GPU's counts, or before the waits, were kept end early.
                words >> frame.gpu.draws >> frame.gpu.triangles >> frame.gpu.uploadedBytes;
                words >> frame.waits.presentMs >> frame.waits.pacedMs;
                record.frames.push_back(frame);
            }
        }
    }
    return record;
}

// Gives the first match in file order, not the nearest in time. An empty detail matches any mark
// of the event, and a mark exactly at afterMs counts.
std::optional<double> TimingLogRecord::markTime(std::string_view event, std::string_view detail, double afterMs) const {
    for (const Mark& mark : marks) {
        if (mark.event == event && (detail.empty() || mark.detail == detail) && mark.atMs >= afterMs) {
            return mark.atMs;
        }
    }
    return std::nullopt;
}

std::vector<TimingLogRecord::Mark> TimingLogRecord::marksOf(std::string_view event) const {
    std::vector<Mark> found;
    for (const Mark& mark : marks) {
        if (mark.event == event) {
            found.push_back(mark);
        }
    }
    return found;
}

std::vector<TimingLogRecord::Span> TimingLogRecord::steps() const {
    return spans("step-begin", {"step-done"});
}

std::vector<TimingLogRecord::Span> TimingLogRecord::requests() const {
    return spans("request-sent", {"request-answered", "request-failed", "request-cancelled"});
}

// Spans come out in the order of their begin marks. One whose end was never logged stays in the
// result without an end event.
std::vector<TimingLogRecord::Span> TimingLogRecord::spans(std::string_view beginEvent,
                                                          std::initializer_list<std::string_view> endEvents) const {
    std::vector<Span> found;
    // Maps a number to an index in found, not to a pointer, since found moves its elements as it
    // grows.
    std::map<std::string, size_t, std::less<>> open;
    for (const Mark& mark : marks) {
        if (mark.more.empty()) {
            continue;
        }
        const std::string& number = mark.more.front();
        if (mark.event == beginEvent) {
            // A number that begins again while still open now points to the newer span, and the
            // older one stays unended.
            open[number] = found.size();
            Span& span = found.emplace_back();
            span.name = mark.detail;
            span.number = number;
            span.beginMs = mark.atMs;
            continue;
        }
        if (std::find(endEvents.begin(), endEvents.end(), mark.event) == endEvents.end()) {
            continue;
        }
        // An end whose number has no open begin is ignored.
        if (auto begun = open.find(number); begun != open.end()) {
            Span& span = found[begun->second];
            span.endMs = mark.atMs;
            span.endEvent = mark.event;
            // With the extra words "7 200" the outcome is "200"; with "7" alone it is empty, so
            // that the number is not taken for an outcome.
            span.outcome = mark.more.size() > 1 ? mark.more.back() : std::string();
            // Closed once: a second end mark with this number leaves the span as it is.
            open.erase(begun);
        }
    }
    return found;
}

std::vector<TimingLogRecord::Frame> TimingLogRecord::framesBetween(double fromMs, double toMs) const {
    std::vector<Frame> between;
    for (const Frame& frame : frames) {
        // The start is included and the end is not, so a frame at 100 falls in 100 to 200 but not
        // in 0 to 100, and adjoining ranges count it once.
        if (frame.startMs >= fromMs && frame.startMs < toMs) {
            between.push_back(frame);
        }
    }
    return between;
}

double TimingLog::NowMs() {
    // Setting the system's time does not move this clock, so differences between marks hold.
    return ClockMs(CLOCK_MONOTONIC);
}

double TimingLog::ThreadCpuMs() {
    // Counts only the calling thread's time on the processor, so sleeping or waiting adds nothing.
    return ClockMs(CLOCK_THREAD_CPUTIME_ID);
}

}  // namespace tl
