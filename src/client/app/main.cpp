/*
 * Turns the command line into launch options, opens the game with them, runs it until it ends and
 * closes it again. Flags are parsed first, then the size text is checked and the timing log
 * opened, so a bad flag is reported before the program is opened. Each failed start prints one
 * line and returns its own exit code.
 */
#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>

#include "base/Log.h"
#include "client/app/GameProgram.h"
#include "client/app/LaunchOptions.h"
#include "client/config/Version.h"
#include "platform/MemoryAllocator.h"
#include "platform/TimingLog.h"

namespace {

constexpr int EXIT_BAD_FLAG = 2;
constexpr int EXIT_NO_DISPLAY = 3;
constexpr int EXIT_NO_GPU = 4;

// One line on standard error, as every failure to start is reported.
int Fail(int code, const std::string& message) {
    std::fprintf(stderr, "tessaloom: %s\n", message.c_str());
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    tl::MemoryAllocator::KeepLargeBlocksApart();
    tl::LaunchOptions options;
    options.dataDir = tl::LaunchOptions::DefaultDataDir();
    // Built from the options' own width and height, so the help text shows the real default and an
    // absent flag parses back to the same numbers.
    std::string size = std::to_string(options.stageWidth) + "x" + std::to_string(options.stageHeight);

    CLI::App app{"Tessaloom: build voxel worlds and robots, and play in them with friends.", "tessaloom"};
    app.add_option("--backend", options.backend, "Base address of the game's servers, such as http://127.0.0.1:8080");
    app.add_option("--data-dir", options.dataDir, "Folder for the game's own files")->capture_default_str();
    // The handle is kept because only its count tells a typed size from the default; the text may
    // be equal in both cases.
    CLI::Option* sizeOption =
        app.add_option("--size", size,
                       "Size of the stage in pixels, WxH; the window may be resized. Without it the "
                       "stage is as large as this, or as the screen where that is smaller")
            ->capture_default_str();
    std::string timingLog;
    app.add_option("--timing-log", timingLog,
                   "Writes when scenes became ready and how long each frame took to this file");
    bool verbose = false;
    app.add_flag("--verbose", verbose, "Writes the game's debug lines to its log too, as a debug build does");
    app.add_option("parameters", options.launchArguments,
                   "Launch parameters: key=value pairs or an address with a query, such as content_id=12");
    app.set_version_flag("--version", std::string("tessaloom ") + TL_VERSION);
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& success) {
        // Help and version requests arrive as exceptions too. Success derives from ParseError, so
        // it has to be caught first or they would be reported as bad flags.
        return app.exit(success);
    } catch (const CLI::ParseError& error) {
        return Fail(EXIT_BAD_FLAG, std::string(error.what()) + " (see --help)");
    }
    const auto stageSize = tl::LaunchOptions::ParseSize(size);
    if (!stageSize) {
        return Fail(EXIT_BAD_FLAG,
                    "--size takes WxH between 320x240 and 3840x2160, such as 1280x720, not \"" + size + "\"");
    }
    options.stageWidth = stageSize->first;
    options.stageHeight = stageSize->second;
    // True only without the flag: "--size 1280x720" gives false, even if that equals the default.
    options.fitScreen = sizeOption->count() == 0;
    std::string error;
    if (!timingLog.empty() && !tl::TimingLog::Open(timingLog, error)) {
        return Fail(EXIT_BAD_FLAG, error);
    }
    if (verbose) {
        tl::SetLogLevel(tl::LogLevel::Debug);
    }
    tl::TimingLog::Mark("started");
    tl::Version::pApplicationDescriptorVersion = TL_VERSION;
    tl::GameProgram::Failure failure = tl::GameProgram::Failure::None;
    tl::Ref<tl::GameProgram> program = tl::GameProgram::Open(options, false, failure, error);
    // On null, error holds the line to print, and any failure other than NoGpu is reported as a
    // missing display.
    if (!program) {
        return Fail(failure == tl::GameProgram::Failure::NoGpu ? EXIT_NO_GPU : EXIT_NO_DISPLAY, error);
    }
    program->Run();
    program->Close();
    tl::TimingLog::Close();
    return 0;
}
