#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tl {

/// What the client was started with: its command line, checked.
struct LaunchOptions {
    static constexpr int32_t DEFAULT_STAGE_WIDTH = 1280;
    static constexpr int32_t DEFAULT_STAGE_HEIGHT = 720;
    static constexpr int32_t MIN_STAGE_WIDTH = 320;
    static constexpr int32_t MIN_STAGE_HEIGHT = 240;
    static constexpr int32_t MAX_STAGE_WIDTH = 3840;
    static constexpr int32_t MAX_STAGE_HEIGHT = 2160;

    /// The base address of the servers; the location, settings and endpoint addresses default from it.
    std::string backend;
    /// Where the client keeps its files.
    std::string dataDir;
    int32_t stageWidth = DEFAULT_STAGE_WIDTH;
    int32_t stageHeight = DEFAULT_STAGE_HEIGHT;
    /// Whether the size above gives way to a smaller screen: so it does when it is the default, not `--size`.
    bool fitScreen = false;
    /// The launch parameters after the options: "key=value" pairs, or an address whose query holds them.
    std::vector<std::string> launchArguments;

    /// The options of this run, once `main` has read them.
    static const LaunchOptions& Current();
    static void SetCurrent(const LaunchOptions& options);

    /// "$XDG_DATA_HOME/tessaloom", or "~/.local/share/tessaloom" without it.
    static std::string DefaultDataDir();
    /// Reads "WxH" within the limits above; nothing for anything else.
    static std::optional<std::pair<int32_t, int32_t>> ParseSize(const std::string& text);
};

}  // namespace tl
