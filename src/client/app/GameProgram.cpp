/*
 * Brings the client up and takes it down in a fixed order. `Open` applies the options, then makes
 * the window and its GPU context, and only with both in hand builds the program, whose constructor
 * binds the shared services to the window's stage before creating the preloader and the main loop.
 * After that, control stays in the loop until `Close` undoes the setup, ending with the context
 * and the window.
 */
#include "client/app/GameProgram.h"

#include <string_view>
#include <utility>

#include "base/Log.h"
#include "client/app/DeltaTime.h"
#include "client/app/LaunchOptions.h"
#include "client/app/MainLoop.h"
#include "client/app/Preloader.h"
#include "client/app/Tessaloom.h"
#include "client/app/WindowIcon.h"
#include "client/app/state/NetworkConnection.h"
#include "client/input/gamepad/Gamepad.h"
#include "client/online/services/host/BackendAddresses.h"
#include "engine3d/Input3D.h"
#include "fingrelcustom/core/Fingrel.h"
#include "platform/TimingLog.h"
#include "platform/audio/AudioMixer.h"
#include "platform/frame/StageController.h"
#include "platform/gpu/GpuContext.h"
#include "platform/gpu/GpuDriverLoadAhead.h"
#include "platform/image/Bitmap.h"
#include "platform/overlay/Overlay.h"
#include "platform/overlay/OverlayCompositor.h"
#include "platform/stage/StageWindow.h"
#include "platform/storage/PrivateFiles.h"
#include "platform/textinput/TextEntryFocus.h"

namespace tl {

namespace {

/// The timing log's name for the window's icon and the preloader's background, drawn while the GL driver loads.
constexpr std::string_view FIRST_PICTURES_STEP = "first-pictures";

// The backend is set before the connectivity test address is read, because that address derives
// from it. An empty `backend` leaves the address already in force.
void ApplyLaunchOptions(const LaunchOptions& options) {
    LaunchOptions::SetCurrent(options);
    if (!options.backend.empty()) {
        BackendAddresses::SetBackend(options.backend);
    }
    NetworkConnectionDefault::pTestFileAddress = BackendAddresses::ConnectivityTestFile();
    PrivateFiles::SetApplicationRoot(options.dataDir);
}

}  // namespace

Ref<GameProgram> GameProgram::Open(const LaunchOptions& options, bool hidden, Failure& failure, std::string& error) {
    ApplyLaunchOptions(options);
    StageWindowOptions windowOptions;
    windowOptions.stageWidth = options.stageWidth;
    windowOptions.stageHeight = options.stageHeight;
    windowOptions.fitScreen = options.fitScreen;
    windowOptions.hidden = hidden;
    const uint32_t windowStep = TimingLog::BeginStep("window");
    // The window system starts first, and the GL driver's library loads beside it and beside the drawing of the
    // first pictures, which need neither: the window's icon and the preloader's background.
    Ref<StageWindow> window;
    Ref<Bitmap> icon;
    Ref<Bitmap> preloaderBackground;
    if (StageWindow::StartVideo(error)) {
        const uint32_t picturesStep = TimingLog::BeginStep(FIRST_PICTURES_STEP);
        icon = WindowIcon::Draw();
        preloaderBackground = Preloader::DrawBackground();
        TimingLog::EndStep(FIRST_PICTURES_STEP, picturesStep);
        window = StageWindow::Open(windowOptions, error);
    }
    TimingLog::EndStep("window", windowStep);
    // Covers both a window system that did not start and a window that did not open; `error` was
    // handed to both calls.
    if (!window) {
        failure = Failure::NoDisplay;
        return nullptr;
    }
    // A window exists only if the video branch above ran, so the icon has been drawn by now.
    window->setIcon(*icon);
    const uint32_t contextStep = TimingLog::BeginStep("gpu-context");
    Ref<GpuContext> context = GpuContext::CreateForWindow(window, error);
    TimingLog::EndStep("gpu-context", contextStep);
    GpuDriverLoadAhead::Release();
    if (!context) {
        // No program exists yet whose `Close` could release the window, so it is disposed here.
        window->dispose();
        failure = Failure::NoGpu;
        return nullptr;
    }
    failure = Failure::None;
    return New<GameProgram>(window, context, std::move(preloaderBackground));
}

// Expects a window and a context that are both open, as `Open` provides them; neither is checked
// for null.
GameProgram::GameProgram(const Ref<StageWindow>& window, const Ref<GpuContext>& context,
                         Ref<Bitmap> preloaderBackground)
    : mWindow(window), mContext(context) {
    LogInfo("drawing with {} ({} profile, {})", context->driverInfo(), context->profile(), context->renderMode());
    // The time source is passed as a function, not a value, so the controller can read the current
    // frame's time whenever it asks. The clock itself starts on the next line; until then
    // `GetTime` returns its initial 0.
    StageController::getInstance()->init(window->stage(), &DeltaTime::GetTime);
    DeltaTime::Init();
    Fingrel::setTimeSource(&DeltaTime::GetTime);
    Gamepad::init(window->stage());
    // The play scenes' input schemes and the chat's Enter read the 3D engine's keyboard state.
    Input3D::Attach(window->stage());
    TextEntryFocus::Attach(window->stage(), window);

    // The overlay is a shared instance, so it is sized to this window's stage before the
    // compositor is made for it.
    const Ref<Overlay>& overlay = Overlay::GetInstance();
    overlay->setSize(window->stage()->stageWidth(), window->stage()->stageHeight());
    mCompositor = New<OverlayCompositor>(context, overlay);
    mPreloader = New<Preloader>(window->stage(), std::move(preloaderBackground));

    mLoop = std::make_unique<MainLoop>(window, context);
    mLoop->setOverlay(mCompositor);
}

// Defined here because the header only forward-declares `MainLoop`, and `unique_ptr` needs the
// complete type to delete it. It does not call `Close`, so the owner must do that first.
GameProgram::~GameProgram() = default;

void GameProgram::Run() {
    mLoop->run();
}

void GameProgram::RunOnce() {
    mLoop->runOnce();
}

void GameProgram::Close() {
    if (mClosed) {
        return;
    }
    // Set before anything is released, so a call to `Close` made from within the teardown returns
    // at once.
    mClosed = true;
    // The main class may not exist yet if the program closes early. When it does, it hears of the
    // exit while the sound, overlay, context and window are still in place.
    if (mPreloader->mainClass()) {
        mPreloader->mainClass()->HandleApplicationExiting();
    }
    mPreloader->Dispose();
    // The sound device goes back with the rest, rather than being found still open when the program ends.
    AudioMixer::Close();
    TextEntryFocus::Detach();
    mCompositor->dispose();
    Overlay::GetInstance()->removeAll();
    // The context was created for the window, so it goes first.
    mContext->dispose();
    mWindow->dispose();
}

}  // namespace tl
