#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>

#include "base/Log.h"
#include "client/app/DeltaTime.h"
#include "client/app/LaunchOptions.h"
#include "client/app/MainLoop.h"
#include "client/app/Preloader.h"
#include "client/app/Tessaloom.h"
#include "client/app/TimingLog.h"
#include "client/app/state/NetworkConnection.h"
#include "client/config/Version.h"
#include "client/input/gamepad/Gamepad.h"
#include "client/online/services/host/BackendAddresses.h"
#include "engine3d/Input3D.h"
#include "fingrelcustom/core/Fingrel.h"
#include "platform/frame/StageController.h"
#include "platform/gpu/GpuContext.h"
#include "platform/overlay/Overlay.h"
#include "platform/overlay/OverlayCompositor.h"
#include "platform/stage/StageWindow.h"
#include "platform/storage/PrivateFiles.h"
#include "platform/textinput/TextEntryFocus.h"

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
    tl::LaunchOptions options;
    options.dataDir = tl::LaunchOptions::DefaultDataDir();
    std::string size = std::to_string(options.stageWidth) + "x" + std::to_string(options.stageHeight);

    CLI::App app{"Tessaloom: build voxel worlds and robots, and play in them with friends.", "tessaloom"};
    app.add_option("--backend", options.backend, "Base address of the game's servers, such as http://127.0.0.1:8080");
    app.add_option("--data-dir", options.dataDir, "Folder for the game's own files")->capture_default_str();
    app.add_option("--size", size, "Size of the stage in pixels, WxH; the window may be resized")
        ->capture_default_str();
    std::string timingLog;
    app.add_option("--timing-log", timingLog,
                   "Writes when scenes became ready and how long each frame took to this file");
    app.add_option("parameters", options.launchArguments,
                   "Launch parameters: key=value pairs or an address with a query, such as content_id=12");
    app.set_version_flag("--version", std::string("tessaloom ") + TL_VERSION);
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& success) {
        return app.exit(success);
    } catch (const CLI::ParseError& error) {
        return Fail(EXIT_BAD_FLAG, std::string(error.what()) + " (see --help)");
    }
    std::string error;
    if (!timingLog.empty() && !tl::TimingLog::Open(timingLog, error)) {
        return Fail(EXIT_BAD_FLAG, error);
    }
    tl::TimingLog::Mark("started");
    const auto stageSize = tl::LaunchOptions::ParseSize(size);
    if (!stageSize) {
        return Fail(EXIT_BAD_FLAG,
                    "--size takes WxH between 320x240 and 3840x2160, such as 1280x720, not \"" + size + "\"");
    }
    options.stageWidth = stageSize->first;
    options.stageHeight = stageSize->second;
    tl::LaunchOptions::SetCurrent(options);
    if (!options.backend.empty()) {
        tl::BackendAddresses::SetBackend(options.backend);
    }
    tl::NetworkConnectionDefault::pTestFileAddress = tl::BackendAddresses::ConnectivityTestFile();
    tl::PrivateFiles::SetApplicationRoot(options.dataDir);

    tl::StageWindowOptions windowOptions;
    windowOptions.stageWidth = options.stageWidth;
    windowOptions.stageHeight = options.stageHeight;
    tl::Ref<tl::StageWindow> window = tl::StageWindow::Open(windowOptions, error);
    if (!window) {
        return Fail(EXIT_NO_DISPLAY, error);
    }
    tl::Ref<tl::GpuContext> context = tl::GpuContext::CreateForWindow(window, error);
    if (!context) {
        window->dispose();
        return Fail(EXIT_NO_GPU, error);
    }
    tl::LogInfo("drawing with {} ({} profile, {})", context->driverInfo(), context->profile(), context->renderMode());

    tl::StageController::getInstance()->init(window->stage(), &tl::DeltaTime::GetTime);
    tl::DeltaTime::Init();
    tl::Fingrel::setTimeSource(&tl::DeltaTime::GetTime);
    tl::Gamepad::init(window->stage());
    // The play scenes' input schemes and the chat's Enter read the 3D engine's keyboard state.
    tl::Input3D::Attach(window->stage());
    tl::TextEntryFocus::Attach(window->stage(), window);

    const tl::Ref<tl::Overlay>& overlay = tl::Overlay::GetInstance();
    overlay->setSize(options.stageWidth, options.stageHeight);
    tl::Ref<tl::OverlayCompositor> compositor = tl::New<tl::OverlayCompositor>(context, overlay);
    tl::Version::pApplicationDescriptorVersion = TL_VERSION;
    tl::Ref<tl::Preloader> preloader = tl::New<tl::Preloader>(window->stage());

    tl::MainLoop loop(window, context);
    loop.setOverlay(compositor);
    loop.run();

    if (preloader->mainClass()) {
        preloader->mainClass()->HandleApplicationExit();
    }
    preloader->Dispose();
    tl::TextEntryFocus::Detach();
    compositor->dispose();
    overlay->removeAll();
    context->dispose();
    window->dispose();
    tl::TimingLog::Close();
    return 0;
}
