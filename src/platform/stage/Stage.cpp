/*
 * Delivers events to the listeners subscribed to their type, and holds the stage's size, pointer,
 * frame rate and display state. A delivery copies the listeners into a buffer for its nesting
 * depth and calls them from there, so that they may subscribe, unsubscribe or dispatch again
 * meanwhile. A requested display state goes to the host first and then takes the same path as a
 * change that the host reports, which stores the state before any listener hears of it.
 */
#include "platform/stage/Stage.h"

#include <algorithm>

#include "platform/PlatformDescription.h"

namespace tl {

Stage::Stage(int32_t width, int32_t height) : mWidth(width), mHeight(height) {
    // The one frame event is prepared here and reused by enterFrame for each frame.
    mFrameEvent.type = StageEventType::ENTER_FRAME;
}

// A linear search by type. The pointer leads into mSubscriptions, so it holds only until a type is
// added or the list is cleared.
Stage::Subscription* Stage::find(std::string_view type) {
    for (auto& subscription : mSubscriptions) {
        if (subscription.type == type) {
            return &subscription;
        }
    }
    return nullptr;
}

const Stage::Subscription* Stage::find(std::string_view type) const {
    return const_cast<Stage*>(this)->find(type);
}

void Stage::addEventListener(std::string_view type, const Ref<IStageEventListener>& listener) {
    if (!listener) {
        return;
    }
    Subscription* subscription = find(type);
    if (!subscription) {
        mSubscriptions.push_back({std::string(type), {}});
        subscription = &mSubscriptions.back();
    }
    auto& listeners = subscription->listeners;
    // A repeated subscription keeps the listener's first place in the calling order.
    if (std::find(listeners.begin(), listeners.end(), listener) == listeners.end()) {
        listeners.push_back(listener);
    }
}

void Stage::removeEventListener(std::string_view type, const Ref<IStageEventListener>& listener) {
    Subscription* subscription = find(type);
    if (!subscription) {
        return;
    }
    auto& listeners = subscription->listeners;
    auto found = std::find(listeners.begin(), listeners.end(), listener);
    if (found != listeners.end()) {
        // The type's entry stays even when its last listener goes, which is why dispatchEvent also
        // tests for an empty list.
        listeners.erase(found);
    }
}

bool Stage::hasEventListener(std::string_view type) const {
    return listenerCount(type) > 0;
}

int32_t Stage::listenerCount(std::string_view type) const {
    const Subscription* subscription = find(type);
    return subscription ? static_cast<int32_t>(subscription->listeners.size()) : 0;
}

// The reference holds only until a deeper delivery grows mSnapshots; callers that run listeners
// must index again.
std::vector<Ref<IStageEventListener>>& Stage::snapshotBuffer(size_t depth) {
    if (mSnapshots.size() <= depth) {
        mSnapshots.resize(depth + 1);
    }
    return mSnapshots[depth];
}

void Stage::dispatchEvent(const StageEvent& event) {
    const Subscription* subscription = find(event.type);
    if (!subscription || subscription->listeners.empty()) {
        return;
    }
    // Keeps the stage alive should a listener drop the last other reference to it.
    Ref<Stage> self(this);
    // The snapshot is taken at the start, so changes made by listeners wait for the next event.
    const size_t depth = mDeliveryDepth++;
    auto& snapshot = snapshotBuffer(depth);
    // From here on the subscription pointer is not used, since a listener may add a type and move
    // the entries. Assigning reuses the buffer's capacity.
    snapshot.assign(subscription->listeners.begin(), subscription->listeners.end());
    // Runs on an exception too. Clearing releases the listeners but keeps the capacity, and the
    // guard ends before self does, so the stage still exists.
    struct DepthGuard {
        Stage* stage;
        size_t depth;
        ~DepthGuard() {
            stage->mSnapshots[depth].clear();
            --stage->mDeliveryDepth;
        }
    } guard{this, depth};
    // The buffer of this depth is not reallocated by deeper deliveries, but the outer vector may be.
    for (size_t index = 0; index < mSnapshots[depth].size(); ++index) {
        // A reference of its own, because a nested dispatch (depth 1 inside depth 0) may resize
        // mSnapshots during the call.
        Ref<IStageEventListener> listener = mSnapshots[depth][index];
        listener->onStageEvent(event);
    }
}

void Stage::enterFrame() {
    dispatchEvent(mFrameEvent);
}

// Sends no resize event.
void Stage::setStageSize(int32_t width, int32_t height) {
    mWidth = width;
    mHeight = height;
}

int32_t Stage::fullScreenWidth() const {
    return PlatformDescription::Current().screenResolutionX;
}

int32_t Stage::fullScreenHeight() const {
    return PlatformDescription::Current().screenResolutionY;
}

// Not clamped: a pointer on a letterbox bar gives a position outside the stage, such as a negative
// x.
void Stage::setMousePosition(double x, double y) {
    mMouseX = x;
    mMouseY = y;
}

void Stage::setFrameRate(double frameRate) {
    // Zero, negative and NaN rates leave the old one in place; 120 becomes 60.
    if (frameRate > 0) {
        mFrameRate = std::min(frameRate, MAX_FRAME_RATE);
    }
}

bool Stage::setDisplayState(StageDisplayState state) {
    // With no host, or one already destroyed, the request counts as granted.
    if (auto host = mHost.lock()) {
        if (!host->requestDisplayState(state)) {
            return false;
        }
    }
    displayStateChanged(state);
    return true;
}

void Stage::displayStateChanged(StageDisplayState state) {
    const bool wasFullScreen = mDisplayState != StageDisplayState::Normal;
    mDisplayState = state;
    const bool isFullScreen = state != StageDisplayState::Normal;
    // Only crossing between normal and full screen is announced; going from FullScreen to
    // FullScreenInteractive changes the state silently.
    if (wasFullScreen != isFullScreen) {
        StageEvent event;
        event.type = StageEventType::FULL_SCREEN;
        event.fullScreen = isFullScreen;
        event.interactive = state == StageDisplayState::FullScreenInteractive;
        dispatchEvent(event);
    }
    // Keyboard input is always allowed in full screen here, so interactive full screen is accepted at once.
    if (state == StageDisplayState::FullScreenInteractive && wasFullScreen != isFullScreen) {
        StageEvent accepted;
        accepted.type = StageEventType::FULL_SCREEN_INTERACTIVE_ACCEPTED;
        accepted.fullScreen = true;
        accepted.interactive = true;
        dispatchEvent(accepted);
    }
}

// A delivery under way still reaches the rest of its snapshot.
void Stage::removeAllListeners() {
    mSubscriptions.clear();
}

}  // namespace tl
