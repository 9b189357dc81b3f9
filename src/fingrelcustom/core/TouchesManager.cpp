/*
 * Turns raw touch events, known by id, into pooled touch records and reports them to the gestures
 * manager. A begin is hit-tested once, and the target found stays with the touch until it ends.
 * Moves, ends and cancels for an id that is not active are ignored. A record is active from before
 * its begin is reported until just before its end is, and it returns to the pool after that
 * report.
 */
#include "fingrelcustom/core/TouchesManager.h"

#include <algorithm>

#include "base/Log.h"
#include "fingrelcustom/core/Fingrel.h"
#include "fingrelcustom/core/FingrelErrors.h"
#include "fingrelcustom/core/GesturesManager.h"
#include "fingrelcustom/core/Touch.h"

namespace tl {

// The gestures manager is held weakly; once it is gone, touches are still recorded but reported to
// no one.
TouchesManager::TouchesManager(const Ref<GesturesManager>& gesturesManager) : mGesturesManager(gesturesManager) {}

std::vector<Ref<Touch>> TouchesManager::getTouches(const Ref<Object>& target) const {
    std::vector<Ref<Touch>> touches;
    // Touches are not sorted by target: null or a stage gets all of them, any other object an
    // empty list.
    if (target && !Fingrel::isStage(*target)) {
        return touches;
    }
    touches.reserve(mActiveTouches.size());
    for (const auto& [id, touch] : mActiveTouches) {
        touches.push_back(touch);
    }
    return touches;
}

void TouchesManager::addTouchHitTester(const Ref<ITouchHitTester>& touchHitTester, int32_t priority) {
    if (!touchHitTester) {
        throw FingrelArgumentError("Argument must be non null.");
    }
    auto found = std::find_if(mHitTesters.begin(), mHitTesters.end(),
                              [&](const HitTesterEntry& entry) { return entry.tester == touchHitTester; });
    if (found == mHitTesters.end()) {
        mHitTesters.push_back({touchHitTester, priority, mNextOrder++});
    } else {
        // Adding a tester again changes its priority but keeps its original order number.
        found->priority = priority;
    }
    // Higher priority comes first, then the earlier added: A(0), B(0), C(5) are asked as C, A, B.
    std::stable_sort(mHitTesters.begin(), mHitTesters.end(), [](const HitTesterEntry& a, const HitTesterEntry& b) {
        return a.priority != b.priority ? a.priority > b.priority : a.order < b.order;
    });
}

// Takes out a hit tester, and throws for one that was never added.
void TouchesManager::removeInputAdapter(const Ref<ITouchHitTester>& touchHitTester) {
    if (!touchHitTester) {
        throw FingrelArgumentError("Argument must be non null.");
    }
    auto found = std::find_if(mHitTesters.begin(), mHitTesters.end(),
                              [&](const HitTesterEntry& entry) { return entry.tester == touchHitTester; });
    if (found == mHitTesters.end()) {
        throw FingrelIllegalOperationError("This touchHitTester is not registered.");
    }
    mHitTesters.erase(found);
}

Ref<Touch> TouchesManager::createTouch() {
    Ref<Touch> touch = mTouchPool.instantiate();
    // The back reference lets a clone of the touch draw from this same pool.
    touch->manager = Weak<TouchesManager>(this);
    return touch;
}

bool TouchesManager::isNearActiveTouch(double x, double y) const {
    return std::any_of(mActiveTouches.begin(), mActiveTouches.end(), [&](const auto& entry) {
        const double dx = entry.second->locationX - x;
        const double dy = entry.second->locationY - y;
        // Squared distances are compared, which needs no root; a touch exactly at the limit is not
        // near.
        return dx * dx + dy * dy < MIN_TOUCH_DISTANCE_SQUARED;
    });
}

// The first answer that is not a stage wins; otherwise the last stage that answered.
Ref<Object> TouchesManager::hitTest(double x, double y, const Ref<Object>& possibleTarget) {
    mHitPoint.x = x;
    mHitPoint.y = y;
    Ref<Object> stageAnswer;
    for (size_t i = 0; i < mHitTesters.size(); ++i) {
        // The tester is held by its own reference, and the list is indexed afresh each time, so a
        // tester may change the list while it is asked.
        const Ref<ITouchHitTester> tester = mHitTesters[i].tester;
        Ref<Object> answer = tester->hitTest(mHitPoint, possibleTarget);
        if (!answer) {
            continue;
        }
        if (!Fingrel::isStage(*answer)) {
            return answer;
        }
        // A stage lies under everything, so its answer is only kept in reserve while lower testers
        // are asked.
        stageAnswer = std::move(answer);
    }
    if (!stageAnswer) {
        throw FingrelIllegalOperationError(
            "Not touch target found (hit test). Something is wrong, at least the runtime's stage should always be "
            "found. Check the hit testers added to Fingrel.");
    }
    return stageAnswer;
}

bool TouchesManager::onTouchBegin(uint32_t touchID, double x, double y, const Ref<Object>& possibleTarget) {
    const Ref<TouchesManager> self(this);
    // Where each press landed, or that it was refused, is what tells a lost tap from one that something covered.
    if (mActiveTouches.contains(touchID) || isNearActiveTouch(x, y)) {
        LogDebug("touches: a touch at ({:.0f}, {:.0f}) is refused: another is still down", x, y);
        return false;
    }
    // Runs before a record is taken, so if no target is found and it throws, nothing is left
    // active.
    Ref<Object> target = hitTest(x, y, possibleTarget);
    LogDebug("touches: touch {} lands at ({:.0f}, {:.0f}) on a {}", touchID, x, y, target->className());
    Ref<Touch> touch = createTouch();
    touch->id = touchID;
    touch->target = std::move(target);
    touch->setLocation(x, y, Fingrel::frameTime());
    // Stored before the report, so that code called by the gestures already finds this touch among
    // the active ones.
    mActiveTouches.emplace(touchID, touch);
    ++mActiveTouchesCount;
    if (const Ref<GesturesManager> gestures = mGesturesManager.lock()) {
        gestures->onTouchBegin(touch);
    }
    return true;
}

void TouchesManager::onTouchMove(uint32_t touchID, double x, double y) {
    const auto found = mActiveTouches.find(touchID);
    if (found == mActiveTouches.end()) {
        return;
    }
    // Its own reference keeps the record alive if a handler ends or cleans the touches.
    const Ref<Touch> touch = found->second;
    if (!touch->updateLocation(x, y, Fingrel::frameTime())) {
        return;
    }
    if (const Ref<GesturesManager> gestures = mGesturesManager.lock()) {
        gestures->onTouchMove(touch);
    }
}

// Removes the touch from the active ones and hands it to the caller, who must give it back; null
// for an unknown id.
Ref<Touch> TouchesManager::takeActive(uint32_t touchID) {
    const auto found = mActiveTouches.find(touchID);
    if (found == mActiveTouches.end()) {
        return nullptr;
    }
    Ref<Touch> touch = std::move(found->second);
    mActiveTouches.erase(found);
    --mActiveTouchesCount;
    return touch;
}

void TouchesManager::giveBack(const Ref<Touch>& touch) {
    touch->target = nullptr;
    mTouchPool.release(touch);
}

void TouchesManager::onTouchEnd(uint32_t touchID, double x, double y) {
    finishTouch(touchID, x, y, &GesturesManager::onTouchEnd);
}

void TouchesManager::onTouchCancel(uint32_t touchID, double x, double y) {
    finishTouch(touchID, x, y, &GesturesManager::onTouchCancel);
}

void TouchesManager::finishTouch(uint32_t touchID, double x, double y, TouchReport report) {
    const Ref<TouchesManager> self(this);
    // Taken out before the report, so a clean from a handler can't return the same record to the
    // pool a second time.
    const Ref<Touch> touch = takeActive(touchID);
    if (!touch) {
        return;
    }
    // The final point goes into the touch without a separate move report; the end or cancel
    // handler sees it as the current location.
    touch->updateLocation(x, y, Fingrel::frameTime());
    if (const Ref<GesturesManager> gestures = mGesturesManager.lock()) {
        ((*gestures).*report)(touch);
    }
    // Must follow the report, since giving back clears the target that handlers may still read.
    giveBack(touch);
}

// Returns the records without telling the gestures manager, which drops its own touch lists in its
// own clean.
void TouchesManager::clean() {
    for (auto& [id, touch] : mActiveTouches) {
        giveBack(touch);
    }
    mActiveTouches.clear();
    mActiveTouchesCount = 0;
}

}  // namespace tl
