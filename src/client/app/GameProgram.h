#pragma once

#include <memory>
#include <string>

#include "base/Ref.h"

namespace tl {

class Bitmap;
class GpuContext;
class MainLoop;
class OverlayCompositor;
class Preloader;
class StageWindow;
struct LaunchOptions;

/// The running client: the window and its GPU context, the stage's services bound to them, the overlay, the
/// preloader that starts the main class, and the main loop. `main` runs one until its window closes; the soak tests
/// run one in their own process, a turn at a time.
class GameProgram final : public virtual Object {
public:
    /// Why a program could not open.
    enum class Failure { None, NoDisplay, NoGpu };

    /// Applies the options (the backend's address, the data folder) and opens the window at the stage's size; a
    /// hidden window is never shown (tests under a virtual display). Null, with `failure` and `error` set, when
    /// there is no display or no OpenGL ES 3.
    static Ref<GameProgram> Open(const LaunchOptions& options, bool hidden, Failure& failure, std::string& error);

    GameProgram(const Ref<StageWindow>& window, const Ref<GpuContext>& context, Ref<Bitmap> preloaderBackground);
    ~GameProgram() override;

    /// Runs until the window is closed.
    void Run();
    /// One turn of the main loop without waiting.
    void RunOnce();
    /// Tells the main class that the application ends, then releases everything; idempotent.
    void Close();

    const Ref<StageWindow>& window() const { return mWindow; }
    const Ref<GpuContext>& context() const { return mContext; }
    const Ref<Preloader>& preloader() const { return mPreloader; }
    MainLoop& loop() { return *mLoop; }

private:
    Ref<StageWindow> mWindow;
    Ref<GpuContext> mContext;
    Ref<OverlayCompositor> mCompositor;
    Ref<Preloader> mPreloader;
    std::unique_ptr<MainLoop> mLoop;
    bool mClosed = false;
};

}  // namespace tl
