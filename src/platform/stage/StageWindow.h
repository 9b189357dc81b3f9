#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <unordered_map>

#include "base/Ref.h"
#include "platform/gpu/GpuTypes.h"
#include "platform/stage/Letterbox.h"
#include "platform/stage/Stage.h"
#include "platform/textinput/TextEntryFocus.h"

struct SDL_Window;
union SDL_Event;

namespace tl {

class Bitmap;

/// How the window opens.
struct StageWindowOptions {
    std::string title = "Tessaloom";
    /// The stage's size, kept for the whole run; the window starts at this size.
    int32_t stageWidth = 1280;
    int32_t stageHeight = 720;
    /// The size above is only the game's default, not one that the player asked for: on a screen whose usable area
    /// is smaller, the stage takes that area's width or height instead, so that the whole window is on the screen.
    bool fitScreen = false;
    /// A window that is never shown (tests under a virtual display).
    bool hidden = false;
};

/// The desktop window that shows the stage: it turns the system's window, mouse, touch, keyboard and text events
/// into stage events, letterboxes the stage when the window is resized and maps positions back.
///
/// Game-controller events go to `GameControllers`. One window per process.
class StageWindow final : public IStageHost, public ITextInputHost {
public:
    /// Starts the window system, with the GL driver's library loading beside it and beside whatever the program does
    /// until it opens the window, which waits for the load; false with `error` set when there is no display. `Open`
    /// starts it too where this has not.
    static bool StartVideo(std::string& error);
    /// Opens the window; null with `error` set when there is no display.
    static Ref<StageWindow> Open(const StageWindowOptions& options, std::string& error);

    explicit StageWindow(SDL_Window* window, const Ref<Stage>& stage);

    const Ref<Stage>& stage() const { return mStage; }
    SDL_Window* sdlWindow() const { return mWindow; }

    /// Takes the next waiting event, translated and with the stage's state (pointer position, display state)
    /// already updated. False when nothing waits. The caller dispatches it on the stage.
    bool pollEvent(StageEvent& event);
    /// Does what the system does with an event after the stage's listeners had it, unless one of them prevented
    /// it: Escape leaves full screen.
    void applyDefaultAction(const StageEvent& event);
    /// True once the user closed the window (after the `exiting` event was handed out).
    bool quitRequested() const { return mQuitRequested; }

    /// Where the stage sits in the window now.
    const Letterbox& letterbox() const { return mLetterbox; }
    void windowSize(int32_t& width, int32_t& height) const;
    /// Resizes the window; the stage keeps its size.
    void resizeWindow(int32_t width, int32_t height);
    /// Gives the window the picture that the desktop shows for it, in its task bar and window switcher.
    void setIcon(const Bitmap& picture);

    bool requestDisplayState(StageDisplayState state) override;

    /// Starts delivering `textInput` and `textEditing` events; the input method shows its candidates near `area`
    /// (stage pixels).
    void startTextInput(const GpuRect& area) override;
    void stopTextInput() override;
    bool isTextInputActive() const;

    /// Closes the window; idempotent.
    void dispose();

private:
    void translate(const SDL_Event& event);
    void translateWindowEvent(const SDL_Event& event);
    void translateMouseButton(const SDL_Event& event, bool down);
    void translateKey(const SDL_Event& event, bool down);
    void translateTouch(const SDL_Event& event);
    void updateLetterbox();
    StageEvent pointerEvent(std::string_view type, double windowX, double windowY) const;
    void push(StageEvent event);

    SDL_Window* mWindow;
    Ref<Stage> mStage;
    Letterbox mLetterbox;
    std::deque<StageEvent> mPending;
    bool mQuitRequested = false;
    bool mDisposed = false;
    uint32_t mButtonsDown = 0;
    // System finger ids, which are large, to the small touch-point ids of the game, in order of arrival.
    std::unordered_map<int64_t, int32_t> mTouchIds;
    std::optional<int64_t> mPrimaryFinger;
    int32_t mNextTouchId = 1;
};

}  // namespace tl
