#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "support/play/LoggedProgram.h"
#include "support/play/ProgramEnvironment.h"

namespace tl {
class Bitmap;
}

namespace tl::test {

/// An X server of its own (Xvfb) with one screen, whose picture is kept in a file that can be read at any time, and
/// real pointer and key events sent to it through the XTEST extension (xdotool).
class XvfbDisplay final {
public:
    /// Starts the server on the first free display number; `folder` keeps its log and its screen file.
    XvfbDisplay(int width, int height, const std::filesystem::path& folder);
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    /// The display's name for DISPLAY, such as ":201".
    const std::string& name() const { return mName; }
    int width() const { return mWidth; }
    int height() const { return mHeight; }

    /// How long a run of xdotool may take unless its caller says otherwise.
    static constexpr int XDOTOOL_TIMEOUT_MS = 10000;

    /// What the screen shows now, opaque.
    Ref<Bitmap> Capture() const;
    /// The colour (0xRRGGBB) of one pixel of the screen now, read without taking the whole picture.
    uint32_t Pixel(int x, int y) const;
    /// Runs xdotool with `arguments` on this display and waits for it (at most `timeoutMs`); its output, or nothing
    /// when it failed. Runs of it may go on side by side, from threads of their own, while another thread changes the
    /// process's environment: they start with the environment that the display was made in.
    std::optional<std::string> Xdotool(const std::vector<std::string>& arguments,
                                       int timeoutMs = XDOTOOL_TIMEOUT_MS) const;

private:
    /// The environment that xdotool starts with, over which each run names the display, and the folder of its
    /// output files, both taken as the display is made.
    ProgramEnvironment mToolEnvironment;
    std::filesystem::path mToolOutputFolder = std::filesystem::temp_directory_path();
    std::unique_ptr<LoggedProgram> mServer;
    std::string mName;
    std::filesystem::path mScreenFile;
    int mWidth;
    int mHeight;
};

}  // namespace tl::test
