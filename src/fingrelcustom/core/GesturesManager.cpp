/*
 * Files gestures by target, picks the ones that should see a new touch, and passes them that
 * touch's later events. A touch's list is built once, when it begins, and shrinks as gestures stop
 * tracking it or become dirty. Dirty gestures wait in a separate list until the next frame resets
 * them. Handlers and resets can call back into the manager, so the walks work on copies, on lists
 * taken out of their members, or on a fresh lookup at each step. Maps are keyed by bare addresses,
 * so entries are checked against the weak reference they hold.
 */
#include "fingrelcustom/core/GesturesManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "fingrelcustom/core/Fingrel.h"
#include "fingrelcustom/core/FingrelErrors.h"
#include "fingrelcustom/core/IGestureTargetAdapter.h"
#include "fingrelcustom/core/Touch.h"
#include "fingrelcustom/gestures/Gesture.h"
#include "platform/frame/StageController.h"
#include "platform/stage/Stage.h"

namespace tl {

namespace {

bool ContainsGesture(const std::vector<Weak<Gesture>>& list, const Gesture* gesture) {
    return std::any_of(list.begin(), list.end(), [gesture](const Weak<Gesture>& g) { return g.get() == gesture; });
}

// Gestures that have died are swept out in the same pass.
void EraseGesture(std::vector<Weak<Gesture>>& list, const Gesture* gesture) {
    std::erase_if(list, [gesture](const Weak<Gesture>& g) { return g.get() == gesture || g.expired(); });
}

}  // namespace

void GesturesManager::addGesture(const Ref<Gesture>& gesture) {
    if (!gesture) {
        throw FingrelArgumentError("Argument 'gesture' must be not null.");
    }
    const Ref<Object> target = gesture->target();
    if (!target) {
        throw FingrelIllegalOperationError("Gesture must have target.");
    }
    TargetGestures& entry = mGesturesForTarget[target.get()];
    // The entry is either new, with an empty weak reference, or left by a dead object whose
    // address this target now has. In both cases it starts over with an empty list, so old
    // gestures are not passed on to the new target.
    if (entry.target.expired()) {
        entry = TargetGestures{Weak<Object>(target), {}};
    }
    if (!ContainsGesture(entry.gestures, gesture.get())) {
        entry.gestures.emplace_back(gesture);
    }
    // Adding the same gesture twice changes nothing in either list.
    if (!isListed(gesture.get())) {
        // The slot is the list's size before the append, which is the index the gesture is about
        // to get.
        mGestureSlots[gesture.get()] = mGestures.size();
        mGestures.emplace_back(gesture);
    }
    discoverStage(target);
}

// The runtime has a single stage; it becomes known with the first gesture, whatever its target, as soon as the
// stage controller is bound, and brings the default input adapter and hit tester with it.
void GesturesManager::discoverStage(const Ref<Object>& target) {
    // The stage is settled once; later gestures stop here, so the native input is requested a
    // single time.
    if (mStage) {
        return;
    }
    Ref<Stage> stage = As<Stage>(target);
    if (!stage) {
        stage = StageController::getInstance()->stage();
    }
    if (!stage) {
        // No stage yet: the next gesture added tries again.
        return;
    }
    mStage = stage;
    Fingrel::installNativeInput(stage);
}

void GesturesManager::removeGesture(const Ref<Gesture>& gesture) {
    if (!gesture) {
        throw FingrelArgumentError("Argument 'gesture' must be not null.");
    }
    // Keeps the gesture alive to the end of the call, even if the caller's reference is cleared by
    // what the reset sets off.
    const Ref<Gesture> held = gesture;
    // A gesture is filed under the target it had when added, which it keeps until it is removed: a list of
    // thousands of tiles disposing its taps must not walk every other target for each.
    const Ref<Object> target = gesture->target();
    if (auto entry = target ? mGesturesForTarget.find(target.get()) : mGesturesForTarget.end();
        entry != mGesturesForTarget.end()) {
        forgetForTarget(entry, gesture.get());
    } else {
        // The target is gone or has no entry, so its key can't be used and every target's list is
        // searched.
        for (auto it = mGesturesForTarget.begin(); it != mGesturesForTarget.end();) {
            it = forgetForTarget(it, gesture.get());
        }
    }
    unlist(gesture.get());
    // The reset comes last, when the gesture is already out of both lists.
    gesture->reset();
}

// The address alone is not enough, since a key can outlast its gesture; the slot must still refer
// to this one.
bool GesturesManager::isListed(const Gesture* gesture) const {
    const auto slot = mGestureSlots.find(gesture);
    return slot != mGestureSlots.end() && mGestures[slot->second].get() == gesture;
}

void GesturesManager::unlist(const Gesture* gesture) {
    const auto slot = mGestureSlots.find(gesture);
    if (slot == mGestureSlots.end()) {
        return;
    }
    if (mGestures[slot->second].get() == gesture) {
        // The slot is emptied instead of erased, because erasing it would shift the later gestures
        // and make their stored indexes wrong.
        mGestures[slot->second].reset();
        ++mEmptyGestureSlots;
    }
    mGestureSlots.erase(slot);
    // With 10 slots, the fifth empty one changes nothing (10 > 10 is false); the sixth closes the
    // list up to 4. The cost of the rebuild is so spread over many removals.
    if (mEmptyGestureSlots * 2 > mGestures.size()) {
        compactGestures();
    }
}

// Keeps the order of the remaining gestures, and also drops those that died without being removed.
// All indexes may have moved, so the slot map is built anew.
void GesturesManager::compactGestures() {
    std::erase_if(mGestures, [](const Weak<Gesture>& gesture) { return gesture.expired(); });
    mGestureSlots.clear();
    for (size_t index = 0; index < mGestures.size(); ++index) {
        mGestureSlots[mGestures[index].get()] = index;
    }
    mEmptyGestureSlots = 0;
}

// Returning the next entry lets the caller's loop go on after an erase, which invalidates the
// iterator it passed in.
GesturesManager::TargetGesturesMap::iterator GesturesManager::forgetForTarget(TargetGesturesMap::iterator entry,
                                                                              const Gesture* gesture) {
    EraseGesture(entry->second.gestures, gesture);
    return entry->second.gestures.empty() ? mGesturesForTarget.erase(entry) : std::next(entry);
}

bool GesturesManager::isDirty(const Gesture& gesture) const {
    return ContainsGesture(mDirtyGestures, &gesture);
}

// From here until its reset the gesture is dirty, and the touch walks skip it. Scheduling it again
// in that time has no effect.
void GesturesManager::scheduleGestureStateReset(const Ref<Gesture>& gesture) {
    if (isDirty(*gesture)) {
        return;
    }
    mDirtyGestures.emplace_back(gesture);
    ++mDirtyGesturesCount;
    listenToNextFrame(true);
}

// The flag keeps the manager from being added to the frame listeners twice.
void GesturesManager::listenToNextFrame(bool listen) {
    if (listen == mListeningToNextFrame) {
        return;
    }
    const Ref<EnterFrameListenerHandlerNoClosure>& frames = StageController::getInstance()->enterFrameNoClosure();
    if (!frames) {
        // With no frame source the flag stays false, so a later call tries to subscribe again.
        mListeningToNextFrame = false;
        return;
    }
    mListeningToNextFrame = listen;
    if (listen) {
        frames->add(Ref<IEnterFrameListener>(this));
    } else {
        frames->remove(Ref<IEnterFrameListener>(this));
    }
}

void GesturesManager::resetDirtyGestures() {
    const Ref<GesturesManager> self(this);
    // A reset may make other gestures dirty (a POSSIBLE gesture fails): those wait for the next frame.
    std::vector<Weak<Gesture>> dirty;
    // The list, the count and the subscription are cleared before the first reset, so a gesture
    // scheduled during the loop goes into a new list and subscribes again.
    dirty.swap(mDirtyGestures);
    mDirtyGesturesCount = 0;
    listenToNextFrame(false);
    for (const Weak<Gesture>& weak : dirty) {
        if (const Ref<Gesture> gesture = weak.lock()) {
            gesture->reset();
        }
    }
}

void GesturesManager::onNextFrame() {
    resetDirtyGestures();
}

void GesturesManager::onEnterFrame(double) {
    onNextFrame();
}

// Fails the waiting gestures that compete with this one. A competitor must be enabled, still
// POSSIBLE, and on the same target or on one that contains or lies inside it.
void GesturesManager::onGestureRecognized(const Ref<Gesture>& gesture) {
    const Ref<Object> target = gesture->target();
    if (!target) {
        return;
    }
    // Failing a gesture can run code that adds or removes gestures, so the loop goes over a copy.
    const std::vector<Weak<Gesture>> others = mGestures;
    for (const Weak<Gesture>& weak : others) {
        const Ref<Gesture> other = weak.lock();
        // State is read at each step, not beforehand, because an earlier failure in this loop may
        // have changed it.
        if (!other || other == gesture || !other->enabled() || &other->state() != &GestureState::POSSIBLE) {
            continue;
        }
        const Ref<Object> otherTarget = other->target();
        if (!otherTarget) {
            continue;
        }
        // Containment is tested both ways: a list's gesture competes with a tap on a row inside
        // it, whichever is recognized first.
        const bool related = otherTarget == target || gesture->targetAdapter()->contains(otherTarget) ||
                             other->targetAdapter()->contains(target);
        // Both sides must agree to the prevention; one refusal leaves the other gesture POSSIBLE.
        if (!related || !gesture->canPreventGesture(*other) || !other->canBePreventedByGesture(*gesture)) {
            continue;
        }
        // One callback answering true is enough to let both go on. An unset callback counts as no.
        const bool together = (gesture->gesturesShouldRecognizeSimultaneouslyCallback &&
                               gesture->gesturesShouldRecognizeSimultaneouslyCallback(*gesture, *other)) ||
                              (other->gesturesShouldRecognizeSimultaneouslyCallback &&
                               other->gesturesShouldRecognizeSimultaneouslyCallback(*other, *gesture));
        if (!together) {
            other->setState_internal(GestureState::FAILED);
        }
    }
}

// Collects gestures from the touched object outwards. With A then B added to a child and C to its
// parent, the order is B, A, C.
void GesturesManager::selectGesturesFor(Touch& touch, std::vector<Weak<Gesture>>& selected) {
    const Ref<IDisplayListAdapter> adapter = Fingrel::getDisplayListAdapter(*touch.target);
    if (!adapter) {
        throw FingrelIllegalOperationError(
            fmt::format("Display list adapter not found for target of type '{}'.", touch.target->className()));
    }
    mHierarchy.clear();
    adapter->getHierarchy(touch.target, mHierarchy);
    if (mHierarchy.empty()) {
        throw FingrelIllegalOperationError(
            fmt::format("No hierarchy build for target '{}'. Something is wrong with that IDisplayListAdapter.",
                        touch.target->className()));
    }
    // Adds the stage when the chain ends elsewhere, so that its gestures are considered too,
    // subject to the adapter check below.
    if (mStage && mHierarchy.back() != mStage) {
        mHierarchy.emplace_back(mStage);
    }
    for (const Ref<Object>& element : mHierarchy) {
        const auto found = mGesturesForTarget.find(element.get());
        // An entry under this address that refers to another target is a leftover from a dead
        // object and is passed over.
        if (found == mGesturesForTarget.end() || found->second.target.get() != element.get()) {
            continue;
        }
        const std::vector<Weak<Gesture>>& onElement = found->second.gestures;
        for (auto it = onElement.rbegin(); it != onElement.rend(); ++it) {
            const Ref<Gesture> gesture = it->lock();
            if (!gesture || !gesture->enabled()) {
                continue;
            }
            if (gesture->gestureShouldReceiveTouchCallback &&
                !gesture->gestureShouldReceiveTouchCallback(*gesture, touch)) {
                continue;
            }
            const Ref<Object> gestureTarget = gesture->target();
            // A gesture takes part only if its target is served by the same adapter as the touched
            // object.
            if (gestureTarget && Fingrel::getDisplayListAdapter(*gestureTarget) == adapter) {
                selected.emplace_back(gesture);
            }
        }
    }
    // The scratch list holds strong references; clearing it keeps it from holding display objects
    // between touches.
    mHierarchy.clear();
}

void GesturesManager::onTouchBegin(const Ref<Touch>& touch) {
    const Ref<GesturesManager> self(this);
    std::vector<Weak<Gesture>>& list = mGesturesForTouch[touch.get()].gestures;
    // Touch records are pooled, so the same address may come back for a new touch.
    list.clear();
    selectGesturesFor(*touch, list);
    // Tracking is not required yet, as the gestures are only now being given this touch.
    walkTouchGestures(
        touch, [](Gesture& gesture, Touch& t) { gesture.touchBeginHandler(t); }, false);
}

void GesturesManager::onTouchMove(const Ref<Touch>& touch) {
    walkTouchGestures(
        touch, [](Gesture& gesture, Touch& t) { gesture.touchMoveHandler(t); }, true);
}

// A callback may clean everything (a popup requested from a press): the touch's list is looked up again after
// every call, and the walk ends when it is gone.
template <class Handler>
void GesturesManager::walkTouchGestures(const Ref<Touch>& touch, Handler handler, bool needsTracking) {
    const Ref<GesturesManager> self(this);
    for (size_t i = 0;;) {
        const auto found = mGesturesForTouch.find(touch.get());
        if (found == mGesturesForTouch.end() || i >= found->second.gestures.size()) {
            return;
        }
        std::vector<Weak<Gesture>>& list = found->second.gestures;
        const Ref<Gesture> gesture = list[i].lock();
        if (!gesture || isDirty(*gesture) || (needsTracking && !gesture->isTrackingTouch(touch->id))) {
            // The index stays put after an erase: in [A, B, C] with A dirty, A goes and B is next
            // at index 0.
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        handler(*gesture, *touch);
        ++i;
    }
}

// Serves both end and cancel, which differ only in the handler called.
template <class Handler>
void GesturesManager::walkTouchEnd(const Ref<Touch>& touch, Handler handler) {
    const Ref<GesturesManager> self(this);
    const auto found = mGesturesForTouch.find(touch.get());
    if (found == mGesturesForTouch.end()) {
        return;
    }
    std::vector<Weak<Gesture>> list;
    // The list leaves the map before any handler runs, so the touch is already forgotten if a
    // handler calls back, and its address is free for reuse. A clean from a handler doesn't stop
    // this loop; the tracking test decides for each remaining gesture.
    list.swap(found->second.gestures);
    mGesturesForTouch.erase(found);
    for (const Weak<Gesture>& weak : list) {
        const Ref<Gesture> gesture = weak.lock();
        if (gesture && !isDirty(*gesture) && gesture->isTrackingTouch(touch->id)) {
            handler(*gesture, *touch);
        }
    }
}

void GesturesManager::onTouchEnd(const Ref<Touch>& touch) {
    walkTouchEnd(touch, [](Gesture& gesture, Touch& t) { gesture.touchEndHandler(t); });
}

void GesturesManager::onTouchCancel(const Ref<Touch>& touch) {
    walkTouchEnd(touch, [](Gesture& gesture, Touch& t) { gesture.touchCancelHandler(t); });
}

void GesturesManager::clean() {
    const Ref<GesturesManager> self(this);
    // Touch lists go first, so a walk that is in progress further up the stack ends at its next
    // lookup. The resets then run over a copy, as they may change the list.
    mGesturesForTouch.clear();
    resetDirtyGestures();
    const std::vector<Weak<Gesture>> all = mGestures;
    for (const Weak<Gesture>& weak : all) {
        if (const Ref<Gesture> gesture = weak.lock()) {
            gesture->reset();
        }
    }
}

}  // namespace tl
