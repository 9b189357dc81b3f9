#pragma once

#include <cstdint>
#include <string_view>

#include "platform/frame/EnterFrameListenerHandler.h"
#include "platform/frame/EnterFrameListenerHandlerNoClosure.h"
#include "platform/frame/EventListenerHandler.h"
#include "platform/frame/IEnterFrameListener.h"

namespace tl {

/// The one place where the client meets the stage: a signal per stage event and the two frame dispatchers.
///
/// Each frame runs the interface-based pass (`enterFrameNoClosure`, the latest listener first, the controller's
/// own pointer sampling last) and then the function-based pass (`enterFrame`). Bound once, at start-up.
class StageController final : public IEnterFrameListener {
public:
    using InputSignal = EventListenerHandler<>;

    /// The single instance, made on first use.
    static const Ref<StageController>& getInstance();

    /// Binds to the stage with the frame dispatchers' time source. Only the first call with a stage acts.
    void init(const Ref<Stage>& stage, FrameTimeSource timeSource, bool allowsFullScreenInteractive = false);

    /// Disposes every signal and forgets the stage. The program never unbinds; tests do, to leave nothing behind.
    void unbind();

    /// Samples the stage's pointer position; the elapsed time is not used.
    void onEnterFrame(double elapsed) override;

    /// The signal of one of the six pointer members (`touchBegin`, `touchEnd`, `touchMove`, `mouseDown`,
    /// `mouseMove`, `mouseUp`) by its name; null for anything else.
    Ref<InputSignal> getTouchListenerByType(std::string_view type) const;

    void setFullScreen();
    void setNormal();

    bool isfullScreen() const { return mFullScreen; }
    bool isFullScreenInteractiveAccepted() const { return mInteractiveAccepted; }
    bool allowsFullScreenInteractive() const { return mInteractiveAllowed; }
    /// Allows interactive full screen only on runtimes from version 11.3 on; false forbids it.
    void setAllowsFullScreenInteractive(bool allowed);
    int32_t fullStageWidth() const { return mFullStageWidth; }
    int32_t fullStageHeight() const { return mFullStageHeight; }
    int32_t normalWidth() const { return mNormalWidth; }
    int32_t normalHeight() const { return mNormalHeight; }
    int32_t actualWidth() const;
    int32_t actualHeight() const;
    bool isInitialized() const { return mInitialized; }

    const Ref<Stage>& stage() const { return mStage; }
    double mouseX() const { return mMouseX; }
    double mouseY() const { return mMouseY; }

    const Ref<InputSignal>& resize() const { return mResize; }
    const Ref<InputSignal>& fullScreen() const { return mFullScreenSignal; }
    const Ref<InputSignal>& fullScreenInteractiveAccepted() const { return mFullScreenInteractiveAccepted; }
    const Ref<EnterFrameListenerHandler>& enterFrame() const { return mEnterFrame; }
    const Ref<EnterFrameListenerHandlerNoClosure>& enterFrameNoClosure() const { return mEnterFrameNoClosure; }
    const Ref<InputSignal>& mouseDown() const { return mMouseDown; }
    const Ref<InputSignal>& mouseUp() const { return mMouseUp; }
    const Ref<InputSignal>& mouseClick() const { return mMouseClick; }
    const Ref<InputSignal>& mouseMove() const { return mMouseMove; }
    const Ref<InputSignal>& mouseWheel() const { return mMouseWheel; }
    const Ref<InputSignal>& mouseOver() const { return mMouseOver; }
    const Ref<InputSignal>& mouseOut() const { return mMouseOut; }
    const Ref<InputSignal>& mouseLeave() const { return mMouseLeave; }
    const Ref<InputSignal>& mouseMiddleDown() const { return mMouseMiddleDown; }
    const Ref<InputSignal>& mouseMiddleUp() const { return mMouseMiddleUp; }
    const Ref<InputSignal>& mouseMiddleClick() const { return mMouseMiddleClick; }
    const Ref<InputSignal>& mouseRightDown() const { return mMouseRightDown; }
    const Ref<InputSignal>& mouseRightUp() const { return mMouseRightUp; }
    const Ref<InputSignal>& mouseRightClick() const { return mMouseRightClick; }
    const Ref<InputSignal>& rollOver() const { return mRollOver; }
    const Ref<InputSignal>& rollOut() const { return mRollOut; }
    const Ref<InputSignal>& focusIn() const { return mFocusIn; }
    const Ref<InputSignal>& focusOut() const { return mFocusOut; }
    const Ref<InputSignal>& keyDown() const { return mKeyDown; }
    const Ref<InputSignal>& keyUp() const { return mKeyUp; }
    const Ref<InputSignal>& touchBegin() const { return mTouchBegin; }
    const Ref<InputSignal>& touchMove() const { return mTouchMove; }
    const Ref<InputSignal>& touchEnd() const { return mTouchEnd; }

private:
    static constexpr int32_t INTERACTIVE_MIN_MAJOR = 11;
    static constexpr int32_t INTERACTIVE_MIN_MINOR = 3;

    Ref<InputSignal> makeSignal(std::string_view eventType) const;
    template <class Visit>
    void forEachInputSignal(Visit visit);
    void onResize(const StageEvent& event);
    void onFullScreen(const StageEvent& event);
    void onFullScreenInteractiveAccepted(const StageEvent& event);

    Ref<Stage> mStage;
    double mMouseX = 0;
    double mMouseY = 0;
    int32_t mNormalWidth = 0;
    int32_t mNormalHeight = 0;
    int32_t mFullStageWidth = 0;
    int32_t mFullStageHeight = 0;
    bool mFullScreen = false;
    bool mInteractiveAccepted = false;
    bool mInteractiveAllowed = false;
    bool mInitialized = false;

    Ref<InputSignal> mResize;
    Ref<InputSignal> mFullScreenSignal;
    Ref<InputSignal> mFullScreenInteractiveAccepted;
    Ref<EnterFrameListenerHandler> mEnterFrame;
    Ref<EnterFrameListenerHandlerNoClosure> mEnterFrameNoClosure;
    Ref<InputSignal> mMouseDown;
    Ref<InputSignal> mMouseUp;
    Ref<InputSignal> mMouseClick;
    Ref<InputSignal> mMouseMove;
    Ref<InputSignal> mMouseWheel;
    Ref<InputSignal> mMouseOver;
    Ref<InputSignal> mMouseOut;
    Ref<InputSignal> mMouseLeave;
    Ref<InputSignal> mMouseMiddleDown;
    Ref<InputSignal> mMouseMiddleUp;
    Ref<InputSignal> mMouseMiddleClick;
    Ref<InputSignal> mMouseRightDown;
    Ref<InputSignal> mMouseRightUp;
    Ref<InputSignal> mMouseRightClick;
    Ref<InputSignal> mRollOver;
    Ref<InputSignal> mRollOut;
    Ref<InputSignal> mFocusIn;
    Ref<InputSignal> mFocusOut;
    Ref<InputSignal> mKeyDown;
    Ref<InputSignal> mKeyUp;
    Ref<InputSignal> mTouchBegin;
    Ref<InputSignal> mTouchMove;
    Ref<InputSignal> mTouchEnd;
};

}  // namespace tl
