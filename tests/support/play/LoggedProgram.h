#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/ThreadTime.h"
#include "support/play/ProgramEnvironment.h"

namespace tl::test {

/// The folder of the programs that were built beside the running test program (build/<preset>/bin), found once, so
/// that a test program rebuilt while it runs still finds them.
const std::filesystem::path& ProgramFolder();

/// A program started with arguments and an environment, its standard output and error written to a log file that it
/// can never block on, and read back line by line.
class LoggedProgram final {
public:
    /// Starts `program`, found on the PATH of `environment`, with that whole environment: extra variables (a map)
    /// over this process's environment as it stands now, or one taken earlier, so that a thread that must not read
    /// the process's environment can start a program. Throws when it cannot start.
    LoggedProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                  const ProgramEnvironment& environment, const std::filesystem::path& logFile);
    /// Kills the program if it still runs.
    ~LoggedProgram();
    LoggedProgram(const LoggedProgram&) = delete;
    LoggedProgram& operator=(const LoggedProgram&) = delete;

    /// How a wait of `WaitUntil` ended: what it waited for came; its time ran out; it ran out, or was cut short,
    /// while the program was stalled; the program ended.
    enum class WaitEnd { Arrived, RanOut, Stalled, Ended };
    /// A wait of at least this long through which the program writes no line, and its main thread hardly runs,
    /// leaves it stalled.
    static constexpr int STALL_AFTER_MS = 10000;
    /// While the program is stalled (until it writes a line again), a wait lasts at most this long.
    static constexpr int STALLED_WAIT_MS = 5000;

    pid_t pid() const { return mPid; }
    const std::filesystem::path& logFile() const { return mLogFile; }

    /// Asks `arrived` every `pollMs` until it holds, for at most `timeoutMs`, or at most `stalledWaitMs` while the
    /// program is stalled: a wait of `stallAfterMs` or more ran out with the program writing nothing and its main
    /// thread standing, and it has written nothing since. So a program that hangs fails each later step at once, one
    /// that writes again gets its full waits back, and a quiet one that draws on is not taken for hung.
    WaitEnd WaitUntil(const std::function<bool()>& arrived, int timeoutMs, int pollMs);
    /// Whether the program runs and is stalled: a wait of `WaitUntil` found it so and it has written nothing since.
    bool Stalled();
    /// How long the program's main thread ran, in CPU milliseconds, from its start; none when the system does not
    /// say.
    std::optional<double> MainThreadRunMs() const;
    /// How long the program's main thread ran, and waited for a core, from its start; none once it has ended or when
    /// the system does not say.
    std::optional<ThreadTime> MainThreadTime() const;
    /// How long ago the program started, in milliseconds.
    double AliveMs() const;
    /// How long the main thread ran through the latest wait of `WaitUntil` that ran out; none when unknown.
    std::optional<double> lastWaitRunMs() const { return mLastWaitRunMs; }
    /// Other bounds for `WaitUntil` than `STALL_AFTER_MS` and `STALLED_WAIT_MS`.
    void setStallBounds(int stallAfterMs, int stalledWaitMs);
    /// Waits until a line written after the latest `WaitForLine` that found one contains `wanted`. False when the
    /// program ends without one or after `timeoutMs`.
    bool WaitForLine(const std::string& wanted, int timeoutMs);
    /// Waits until some line written so far contains `wanted`, however early it came; the place from which
    /// `WaitForLine` looks stays where it was. False when the program ends without one or after `timeoutMs`.
    bool WaitForAnyLine(const std::string& wanted, int timeoutMs);
    /// Lets the next `WaitForLine` look only at lines written from now on.
    void SkipWrittenLines();
    /// Lets the next `WaitForLine` look at the lines after the first one from the one at `first` on that contains
    /// `text`, even where an earlier wait has looked past them already; false, and the place left, when none does.
    bool LookAfterLine(size_t first, const std::string& text);
    /// The latest line written so far that contains `text`.
    std::optional<std::string> LastLine(const std::string& text);
    /// How many of the lines written so far contain `text`.
    int CountLines(const std::string& text);
    /// How many of the lines from the one at `first` on contain `text`.
    int CountLinesFrom(size_t first, const std::string& text);
    /// How many whole lines the program has written so far.
    size_t LinesWritten();
    /// The index of the line after the one that the latest successful `WaitForLine` found.
    size_t WaitedUpTo() const { return mWaitedUpTo; }
    /// The lines at error level or worse.
    std::vector<std::string> Errors();
    /// The last `count` lines, to explain a failure.
    std::string Tail(size_t count);
    /// Everything written so far.
    std::string Text();

    bool Running();
    void Signal(int signalNumber);
    /// Sends SIGTERM and waits for the end; after `timeoutMs` it is killed. The exit status, or -1 when killed.
    int Stop(int timeoutMs);
    /// Waits for the program's own end; its exit status (-1 after a signal), or nothing after `timeoutMs`.
    std::optional<int> WaitForExit(int timeoutMs);

private:
    /// Takes the lines written since the last read.
    void readNewLines();
    bool reap(int options);

    pid_t mPid = -1;
    bool mExited = false;
    int mExitStatus = -1;
    std::filesystem::path mLogFile;
    std::chrono::steady_clock::time_point mStartedAt;
    std::string mPending;
    size_t mReadOffset = 0;
    std::vector<std::string> mLines;
    /// The lines before this index were seen by an earlier successful wait.
    size_t mWaitedUpTo = 0;
    int mStallAfterMs = STALL_AFTER_MS;
    int mStalledWaitMs = STALLED_WAIT_MS;
    /// How many lines the program had written when it was found stalled; none while it is not.
    std::optional<size_t> mStalledAtLines;
    std::optional<double> mLastWaitRunMs;
};

}  // namespace tl::test
