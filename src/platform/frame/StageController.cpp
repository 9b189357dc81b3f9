/*
 * Binds the program to one stage: it makes a signal for each stage event and the two frame
 * dispatchers, and keeps the stage's sizes, pointer position and full-screen state up to date from
 * them. `init` has to run first, because until then the signals and dispatchers are null. Three of
 * the signals feed the controller's own handlers, which maintain the size and full-screen fields
 * that the getters return. `unbind` takes everything off the stage again, after which `init` can
 * bind anew.
 */
#include "platform/frame/StageController.h"

#include "platform/PlatformDescription.h"

namespace tl {

const Ref<StageController>& StageController::getInstance() {
    // Lives as long as the process: never destroyed, since its signals hold callbacks to itself.
    static const auto* instance = new Ref<StageController>(New<StageController>());
    return *instance;
}

Ref<StageController::InputSignal> StageController::makeSignal(std::string_view eventType) const {
    return New<InputSignal>(mStage, eventType);
}

void StageController::init(const Ref<Stage>& stage, FrameTimeSource timeSource, bool allowsFullScreenInteractive) {
    // A null stage does not use up the one binding: `mInitialized` stays false and a later call
    // can still bind.
    if (!stage || mInitialized) {
        return;
    }
    mInitialized = true;
    mStage = stage;
    mNormalWidth = stage->stageWidth();
    mNormalHeight = stage->stageHeight();
    mFullStageWidth = stage->fullScreenWidth();
    mFullStageHeight = stage->fullScreenHeight();

    mResize = makeSignal(StageEventType::RESIZE);
    mFullScreenSignal = makeSignal(StageEventType::FULL_SCREEN);
    mFullScreenInteractiveAccepted = makeSignal(StageEventType::FULL_SCREEN_INTERACTIVE_ACCEPTED);
    mEnterFrame = New<EnterFrameListenerHandler>(stage, timeSource);
    mEnterFrameNoClosure = New<EnterFrameListenerHandlerNoClosure>(stage, timeSource);
    // First in, so its own sampling runs last in every pass; this also subscribes the dispatcher for good.
    mEnterFrameNoClosure->add(Ref<IEnterFrameListener>(this));

    mMouseDown = makeSignal(StageEventType::MOUSE_DOWN);
    mMouseUp = makeSignal(StageEventType::MOUSE_UP);
    mMouseClick = makeSignal(StageEventType::CLICK);
    mMouseMove = makeSignal(StageEventType::MOUSE_MOVE);
    mMouseWheel = makeSignal(StageEventType::MOUSE_WHEEL);
    mMouseOver = makeSignal(StageEventType::MOUSE_OVER);
    mMouseOut = makeSignal(StageEventType::MOUSE_OUT);
    mMouseLeave = makeSignal(StageEventType::MOUSE_LEAVE);
    mMouseMiddleDown = makeSignal(StageEventType::MIDDLE_MOUSE_DOWN);
    mMouseMiddleUp = makeSignal(StageEventType::MIDDLE_MOUSE_UP);
    mMouseMiddleClick = makeSignal(StageEventType::MIDDLE_CLICK);
    mMouseRightDown = makeSignal(StageEventType::RIGHT_MOUSE_DOWN);
    mMouseRightUp = makeSignal(StageEventType::RIGHT_MOUSE_UP);
    mMouseRightClick = makeSignal(StageEventType::RIGHT_CLICK);
    mRollOver = makeSignal(StageEventType::ROLL_OVER);
    mRollOut = makeSignal(StageEventType::ROLL_OUT);
    mFocusIn = makeSignal(StageEventType::FOCUS_IN);
    mFocusOut = makeSignal(StageEventType::FOCUS_OUT);
    mKeyDown = makeSignal(StageEventType::KEY_DOWN);
    mKeyUp = makeSignal(StageEventType::KEY_UP);
    mTouchBegin = makeSignal(StageEventType::TOUCH_BEGIN);
    mTouchMove = makeSignal(StageEventType::TOUCH_MOVE);
    mTouchEnd = makeSignal(StageEventType::TOUCH_END);

    // Adding a callback is what subscribes a signal to the stage. The signals without one stay off
    // the stage until somebody adds to them.
    mResize->add(Bind(this, &StageController::onResize));
    mFullScreenSignal->add(Bind(this, &StageController::onFullScreen));
    mFullScreenInteractiveAccepted->add(Bind(this, &StageController::onFullScreenInteractiveAccepted));
    setAllowsFullScreenInteractive(allowsFullScreenInteractive);
}

// Visits the members themselves by reference, so that a visitor can set them to null. A signal
// added to `init` has to be listed here as well, or `unbind` would leave it subscribed.
template <class Visit>
void StageController::forEachInputSignal(Visit visit) {
    for (Ref<InputSignal>* signal : {&mResize,
                                     &mFullScreenSignal,
                                     &mFullScreenInteractiveAccepted,
                                     &mMouseDown,
                                     &mMouseUp,
                                     &mMouseClick,
                                     &mMouseMove,
                                     &mMouseWheel,
                                     &mMouseOver,
                                     &mMouseOut,
                                     &mMouseLeave,
                                     &mMouseMiddleDown,
                                     &mMouseMiddleUp,
                                     &mMouseMiddleClick,
                                     &mMouseRightDown,
                                     &mMouseRightUp,
                                     &mMouseRightClick,
                                     &mRollOver,
                                     &mRollOut,
                                     &mFocusIn,
                                     &mFocusOut,
                                     &mKeyDown,
                                     &mKeyUp,
                                     &mTouchBegin,
                                     &mTouchMove,
                                     &mTouchEnd}) {
        visit(*signal);
    }
}

void StageController::unbind() {
    if (!mInitialized) {
        return;
    }
    // `dispose` makes the call that removes the handler from the stage, so it comes before the
    // reference is dropped.
    forEachInputSignal([](Ref<InputSignal>& signal) {
        signal->dispose();
        signal = nullptr;
    });
    mEnterFrame->dispose();
    mEnterFrame = nullptr;
    mEnterFrameNoClosure->dispose();
    mEnterFrameNoClosure = nullptr;
    mStage = nullptr;
    mInitialized = false;
}

void StageController::onEnterFrame(double elapsed) {
    // The stage is not checked for null: `unbind` disposes the dispatcher that calls this before
    // it drops the stage.
    mMouseX = mStage->mouseX();
    mMouseY = mStage->mouseY();
}

Ref<StageController::InputSignal> StageController::getTouchListenerByType(std::string_view type) const {
    struct Entry {
        std::string_view name;
        const Ref<InputSignal> StageController::*signal;
    };
    // The table holds pointers to members, not signals, so it stays constant while `init` and
    // `unbind` change what they refer to. Before `init` a known name gives null too.
    static constexpr Entry POINTER_SIGNALS[] = {
        {"touchBegin", &StageController::mTouchBegin}, {"touchEnd", &StageController::mTouchEnd},
        {"touchMove", &StageController::mTouchMove},   {"mouseDown", &StageController::mMouseDown},
        {"mouseMove", &StageController::mMouseMove},   {"mouseUp", &StageController::mMouseUp},
    };
    for (const Entry& entry : POINTER_SIGNALS) {
        if (entry.name == type) {
            return this->*entry.signal;
        }
    }
    return nullptr;
}

void StageController::setAllowsFullScreenInteractive(bool allowed) {
    const PlatformDescription& platform = PlatformDescription::Current();
    const int32_t major = platform.runtimeMajorVersion();
    const int32_t minor = platform.runtimeMinorVersion();
    // The minor version counts only within the minimum major one: 11.2 is refused, 11.3 and 12.0
    // are accepted.
    const bool supported =
        major > INTERACTIVE_MIN_MAJOR || (major == INTERACTIVE_MIN_MAJOR && minor >= INTERACTIVE_MIN_MINOR);
    mInteractiveAllowed = allowed && supported;
}

void StageController::setFullScreen() {
    if (!mStage) {
        return;
    }
    if (mInteractiveAllowed) {
        // When the stage refuses the interactive state, plain full screen is asked for instead and
        // the permission is withdrawn. Later calls then go straight to plain full screen until
        // `setAllowsFullScreenInteractive` grants it again.
        if (!mStage->setDisplayState(StageDisplayState::FullScreenInteractive)) {
            mStage->setDisplayState(StageDisplayState::FullScreen);
            mInteractiveAllowed = false;
        }
    } else {
        mStage->setDisplayState(StageDisplayState::FullScreen);
    }
    // The flag is read after the fallback above, so a refused request is not recorded as accepted.
    // For the standalone player acceptance is recorded here, without waiting for the stage's
    // event.
    if (mInteractiveAllowed && PlatformDescription::Current().playerType == PlatformDescription::PLAYER_STANDALONE) {
        mInteractiveAccepted = true;
    }
}

void StageController::setNormal() {
    if (mStage) {
        mStage->setDisplayState(StageDisplayState::Normal);
    }
}

int32_t StageController::actualWidth() const {
    return mStage ? mStage->stageWidth() : 0;
}

int32_t StageController::actualHeight() const {
    return mStage ? mStage->stageHeight() : 0;
}

void StageController::onResize(const StageEvent& event) {
    // A stage as large as the full screen is taken to be in full screen, and the last normal size
    // is kept. With a full size of 1920 by 1080, a resize to 800 by 600 is stored, and a following
    // one to 1920 by 1080 leaves 800 by 600 in place.
    if (mStage->stageWidth() != mFullStageWidth || mStage->stageHeight() != mFullStageHeight) {
        mNormalWidth = mStage->stageWidth();
        mNormalHeight = mStage->stageHeight();
    }
}

void StageController::onFullScreen(const StageEvent& event) {
    mFullScreen = event.fullScreen;
    if (!event.fullScreen) {
        // Acceptance lasts for one stay in full screen; the next one has to be accepted again.
        mInteractiveAccepted = false;
    }
}

void StageController::onFullScreenInteractiveAccepted(const StageEvent& event) {
    mInteractiveAccepted = true;
}

}  // namespace tl
