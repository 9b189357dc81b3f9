#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "base/Ref.h"
#include "platform/frame/IEnterFrameListener.h"

namespace tl {

class Gesture;
class Stage;
class Touch;

/// Knows which gestures sit on which target, hands each new touch to the gestures of its target and of every
/// ancestor, follows the touch with them, resets ended gestures on the next frame and runs the prevention pass.
///
/// It refers to gestures and targets without owning them.
class GesturesManager final : public IEnterFrameListener {
public:
    void addGesture(const Ref<Gesture>& gesture);
    void removeGesture(const Ref<Gesture>& gesture);
    void scheduleGestureStateReset(const Ref<Gesture>& gesture);
    /// The prevention pass, for a gesture that has entered BEGAN or RECOGNIZED.
    void onGestureRecognized(const Ref<Gesture>& gesture);
    void onTouchBegin(const Ref<Touch>& touch);
    void onTouchMove(const Ref<Touch>& touch);
    void onTouchEnd(const Ref<Touch>& touch);
    void onTouchCancel(const Ref<Touch>& touch);
    /// Drops every touch in progress and resets every gesture.
    void clean();

    void resetDirtyGestures();
    /// The next-frame call: resets the dirty gestures.
    void onNextFrame();
    void onEnterFrame(double elapsed) override;

    uint32_t dirtyGesturesCount() const { return mDirtyGesturesCount; }
    /// The runtime's stage once a gesture has made it known.
    const Ref<Stage>& stage() const { return mStage; }

private:
    struct TargetGestures {
        Weak<Object> target;
        std::vector<Weak<Gesture>> gestures;
    };
    struct TouchGestures {
        std::vector<Weak<Gesture>> gestures;
    };
    using TargetGesturesMap = std::unordered_map<const Object*, TargetGestures>;

    /// Drops the gesture (and the gestures gone) from one target's list, and the entry once its list is empty;
    /// the entry after it.
    TargetGesturesMap::iterator forgetForTarget(TargetGesturesMap::iterator entry, const Gesture* gesture);
    bool isListed(const Gesture* gesture) const;
    /// Empties the gesture's slot in the list; the list closes its gaps once they are half of it.
    void unlist(const Gesture* gesture);
    void compactGestures();

    bool isDirty(const Gesture& gesture) const;
    void discoverStage(const Ref<Object>& target);
    void selectGesturesFor(Touch& touch, std::vector<Weak<Gesture>>& selected);
    template <class Handler>
    void walkTouchGestures(const Ref<Touch>& touch, Handler handler, bool needsTracking);
    template <class Handler>
    void walkTouchEnd(const Ref<Touch>& touch, Handler handler);
    void listenToNextFrame(bool listen);

    std::vector<Ref<Object>> mHierarchy;
    uint32_t mDirtyGesturesCount = 0;
    Ref<Stage> mStage;
    // Every gesture with a target, in the order added; a removed one leaves an empty slot until the list closes up.
    std::vector<Weak<Gesture>> mGestures;
    std::unordered_map<const Gesture*, size_t> mGestureSlots;
    size_t mEmptyGestureSlots = 0;
    std::unordered_map<const Touch*, TouchGestures> mGesturesForTouch;
    TargetGesturesMap mGesturesForTarget;
    std::vector<Weak<Gesture>> mDirtyGestures;
    bool mListeningToNextFrame = false;
};

}  // namespace tl
