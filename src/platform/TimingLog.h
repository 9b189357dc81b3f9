#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tl {

/// A record of how long the client takes, for measuring it from outside: marks of what happened when (the program
/// started, a scene became ready) and one line per frame with its length and the main thread's processor time.
/// It is off unless `--timing-log FILE` names a file; while off, every call is one test of a flag.
///
/// Each line is words separated by spaces; times are milliseconds of the system's monotonic clock, so that a tool
/// that started the program can set them against its own:
///
///     mark 1234.567 scene-ready LoginScene
///     mark 1240.002 request-sent /config/settings 4
///     mark 1246.950 request-answered /config/settings 4 200
///     frame 1250.100 16.702 1.913 212 48210 3072 2.210 0.350
///
/// A mark is an event, a detail and further words. Besides the program's start ("started") and a scene's
/// readiness ("scene-ready" with the scene's name) the client marks each step of work that it queues as it begins
/// and as it ends ("step-begin", "step-done" with the step's name and its number), and each HTTP request as it is
/// sent and as it ends ("request-sent", then "request-answered" with the status, "request-failed" with the kind of
/// failure or "request-cancelled", each with the address's path, never its query, and the request's number).
///
/// A frame line holds the frame's start, the time since the previous frame's start (none for the first frame:
/// 0) and the processor time that the main thread spent on the frame, waiting for the next one left out; then what
/// the frame asked of the GPU: its draw calls, their triangles and the bytes it uploaded; then where the main thread
/// waited: the time that showing the frame took (the rasteriser finishing it and the copy to the window) and the time
/// that the loop slept before the frame began, to keep to the frame rate.
struct TimingLogRecord;

/// What one frame asked of the GPU, as a frame line holds it.
struct TimingLogGpuWork {
    int64_t draws = 0;
    int64_t triangles = 0;
    int64_t uploadedBytes = 0;
};

/// Where the main thread waited during one frame, as a frame line holds it.
struct TimingLogWaits {
    /// From asking for the frame to be shown until it was: the rasteriser's threads finishing it, and its copy. On a
    /// software rasteriser it holds the replies and socket data taken in meanwhile too, whose handling may outlast the
    /// shading.
    double presentMs = 0;
    /// Slept before the frame began, so that frames come no faster than the frame rate.
    double pacedMs = 0;
};

class TimingLog final {
public:
    /// Starts writing to a new file at `path`; false with the reason when it cannot be made.
    static bool Open(const std::string& path, std::string& error);
    /// Writes what is buffered and closes the file; nothing when none is open.
    static void Close();
    static bool enabled() { return sEnabled; }

    /// Notes an event now; `detail` is one word (spaces become underscores). The file is flushed, so that a tool
    /// that waits for the mark sees it at once.
    static void Mark(std::string_view event, std::string_view detail = {});
    /// A mark with words after its detail, such as a request's number and status; each is one word as `detail` is.
    static void Mark(std::string_view event, std::string_view detail, std::initializer_list<std::string_view> more);
    /// Notes a frame that started at `startMs` of the monotonic clock and took `cpuMs` of the main thread.
    static void Frame(double startMs, double cpuMs, const TimingLogGpuWork& gpu = {}, const TimingLogWaits& waits = {});

    /// Marks the beginning of a step of work ("step-begin"), numbered so that its end pairs with it; 0 while off.
    static uint32_t BeginStep(std::string_view name);
    /// Marks the end of a step that `BeginStep` numbered ("step-done"); nothing for the number 0.
    static void EndStep(std::string_view name, uint32_t number);

    /// Reads a timing log back; lines that are not whole are left out, as the program may be writing the last one.
    static TimingLogRecord Read(const std::string& path);

    /// The monotonic clock in milliseconds.
    static double NowMs();
    /// The processor time that the calling thread has used, in milliseconds.
    static double ThreadCpuMs();

private:
    static inline bool sEnabled = false;
    static inline uint32_t sSteps = 0;
};

/// A timing log as `TimingLog::Read` found it.
struct TimingLogRecord {
    struct Mark {
        double atMs = 0;
        std::string event;
        std::string detail;
        /// The words after the detail.
        std::vector<std::string> more;
    };
    /// A step or a request from its first mark to its last: the marks that share its number.
    struct Span {
        std::string name;
        std::string number;
        double beginMs = 0;
        /// None while it has not ended.
        std::optional<double> endMs;
        /// How it ended: the mark's event, and its last word (a request's status or kind of failure).
        std::string endEvent;
        std::string outcome;
    };
    struct Frame {
        double startMs = 0;
        double sincePreviousMs = 0;
        double cpuMs = 0;
        TimingLogGpuWork gpu;
        TimingLogWaits waits;
    };

    /// When the first mark of `event` (with `detail`, unless empty) at or after `afterMs` was made; none before.
    std::optional<double> markTime(std::string_view event, std::string_view detail = {}, double afterMs = 0) const;
    /// The marks of `event`, in the order they were made.
    std::vector<Mark> marksOf(std::string_view event) const;
    /// The queued steps of work, in the order they began.
    std::vector<Span> steps() const;
    /// The HTTP requests, in the order they were sent.
    std::vector<Span> requests() const;
    /// The frames that started from `fromMs` and before `toMs`.
    std::vector<Frame> framesBetween(double fromMs, double toMs) const;

    std::vector<Mark> marks;
    std::vector<Frame> frames;

private:
    std::vector<Span> spans(std::string_view beginEvent, std::initializer_list<std::string_view> endEvents) const;
};

}  // namespace tl
