/*
 * Drives a list of child tweens from one update, either all in the same pass or one at a time.
 * Appending collects the children, Start registers the timeline with the manager, and each Update
 * then waits out the delay, updates the children and completes once they report done. A nested
 * timeline gets its updates from its parent and needs no Start of its own. Callbacks may dispose
 * the timeline in the middle of an update, so the code holds a reference to itself and checks the
 * disposed flag after running children.
 */
#include "client/utils/tween/TweenTimeline.h"

#include "client/utils/tween/TweenManager.h"

namespace tl {

// Set the type before appending: afterAppend reads it at once, and children added while the type
// is still parallel are prepared immediately.
Ref<TweenTimeline> TweenTimeline::SetType(int32_t type) {
    mType = type;
    return Ref<TweenTimeline>(this);
}

// Like the type, this takes effect only for appends and Prepare calls that come after it.
Ref<TweenTimeline> TweenTimeline::SetPrepare(bool shouldPrepare) {
    mShouldPrepare = shouldPrepare;
    return Ref<TweenTimeline>(this);
}

Ref<TweenTimeline> TweenTimeline::Wait(double delay) {
    mDelay = delay;
    return Ref<TweenTimeline>(this);
}

Ref<TweenTimeline> TweenTimeline::Append(const Ref<ITweenable>& tween) {
    return appendAll({&tween});
}

Ref<TweenTimeline> TweenTimeline::Append(const std::vector<Ref<ITweenable>>& tweens) {
    for (const auto& tween : tweens) {
        if (tween) {
            mTweenables.push_back(tween);
        }
    }
    return afterAppend();
}

Ref<TweenTimeline> TweenTimeline::AppendOne(const Ref<ITweenable>& a) {
    return appendAll({&a});
}

Ref<TweenTimeline> TweenTimeline::AppendTwo(const Ref<ITweenable>& a, const Ref<ITweenable>& b) {
    return appendAll({&a, &b});
}

Ref<TweenTimeline> TweenTimeline::AppendThree(const Ref<ITweenable>& a, const Ref<ITweenable>& b,
                                              const Ref<ITweenable>& c) {
    return appendAll({&a, &b, &c});
}

Ref<TweenTimeline> TweenTimeline::AppendFour(const Ref<ITweenable>& a, const Ref<ITweenable>& b,
                                             const Ref<ITweenable>& c, const Ref<ITweenable>& d) {
    return appendAll({&a, &b, &c, &d});
}

Ref<TweenTimeline> TweenTimeline::AppendFive(const Ref<ITweenable>& a, const Ref<ITweenable>& b,
                                             const Ref<ITweenable>& c, const Ref<ITweenable>& d,
                                             const Ref<ITweenable>& e) {
    return appendAll({&a, &b, &c, &d, &e});
}

Ref<TweenTimeline> TweenTimeline::AppendSix(const Ref<ITweenable>& a, const Ref<ITweenable>& b,
                                            const Ref<ITweenable>& c, const Ref<ITweenable>& d,
                                            const Ref<ITweenable>& e, const Ref<ITweenable>& f) {
    return appendAll({&a, &b, &c, &d, &e, &f});
}

Ref<TweenTimeline> TweenTimeline::AppendSeven(const Ref<ITweenable>& a, const Ref<ITweenable>& b,
                                              const Ref<ITweenable>& c, const Ref<ITweenable>& d,
                                              const Ref<ITweenable>& e, const Ref<ITweenable>& f,
                                              const Ref<ITweenable>& g) {
    return appendAll({&a, &b, &c, &d, &e, &f, &g});
}

Ref<TweenTimeline> TweenTimeline::AppendEight(const Ref<ITweenable>& a, const Ref<ITweenable>& b,
                                              const Ref<ITweenable>& c, const Ref<ITweenable>& d,
                                              const Ref<ITweenable>& e, const Ref<ITweenable>& f,
                                              const Ref<ITweenable>& g, const Ref<ITweenable>& h) {
    return appendAll({&a, &b, &c, &d, &e, &f, &g, &h});
}

Ref<TweenTimeline> TweenTimeline::AppendNine(const Ref<ITweenable>& a, const Ref<ITweenable>& b,
                                             const Ref<ITweenable>& c, const Ref<ITweenable>& d,
                                             const Ref<ITweenable>& e, const Ref<ITweenable>& f,
                                             const Ref<ITweenable>& g, const Ref<ITweenable>& h,
                                             const Ref<ITweenable>& i) {
    return appendAll({&a, &b, &c, &d, &e, &f, &g, &h, &i});
}

Ref<TweenTimeline> TweenTimeline::AppendTen(const Ref<ITweenable>& a, const Ref<ITweenable>& b,
                                            const Ref<ITweenable>& c, const Ref<ITweenable>& d,
                                            const Ref<ITweenable>& e, const Ref<ITweenable>& f,
                                            const Ref<ITweenable>& g, const Ref<ITweenable>& h,
                                            const Ref<ITweenable>& i, const Ref<ITweenable>& j) {
    return appendAll({&a, &b, &c, &d, &e, &f, &g, &h, &i, &j});
}

// The list holds pointers to the caller's references, which outlive this call, so only the push
// into mTweenables copies a reference. Null children are skipped, which lets callers pass optional
// tweens and lets the update loops use every entry unchecked.
Ref<TweenTimeline> TweenTimeline::appendAll(std::initializer_list<const Ref<ITweenable>*> tweens) {
    for (const Ref<ITweenable>* tween : tweens) {
        if (*tween) {
            mTweenables.push_back(*tween);
        }
    }
    return afterAppend();
}

// A sequential timeline isn't prepared here, so its later steps don't touch their targets while
// the chain is being built. In a parallel one each append prepares the whole list again, including
// children added earlier.
Ref<TweenTimeline> TweenTimeline::afterAppend() {
    if (mType == TYPE_PARALLEL && mShouldPrepare) {
        Prepare();
    }
    return Ref<TweenTimeline>(this);
}

void TweenTimeline::Prepare() {
    if (!mShouldPrepare) {
        return;
    }
    for (size_t index = 0; index < mTweenables.size(); ++index) {
        Ref<ITweenable> child = mTweenables[index];
        child->Prepare();
    }
}

// Only registers the timeline; its clock starts with the first Update. The flag makes repeated
// calls harmless and tells Dispose whether there is a registration to remove.
void TweenTimeline::Start() {
    if (mRegisteredToManager) {
        return;
    }
    mRegisteredToManager = true;
    TweenManager::GetInstance()->Register(Ref<ITweenable>(this));
}

void TweenTimeline::Update(double time, double deltaTime) {
    if (mHasBeenDisposed || mIsComplete) {
        return;
    }
    Ref<TweenTimeline> keepAlive(this);
    if (mStartTime < 0) {
        mStartTime = time;
    }
    // During the wait neither the children nor the update callback run.
    if (mDelay != 0 && time - mStartTime < mDelay) {
        return;
    }
    // A timeline without children counts as done, so it completes in its first update after the
    // wait.
    bool done = true;
    if (!mTweenables.empty()) {
        done = mType == TYPE_SEQUENTIAL ? updateSequential(time, deltaTime) : updateParallel(time, deltaTime);
        // A child's callback disposed this timeline: what is left of this update has nothing to run on.
        if (mHasBeenDisposed) {
            return;
        }
    }
    if (mOnUpdate) {
        UpdateCallback callback = mOnUpdate;
        callback();
    }
    // The update callback has already run at this point, so it is also called in the update that
    // completes the timeline.
    if (done) {
        complete();
    }
}

// Returns true only if every child was already complete when the pass reached it. A child that
// finishes in this pass still counts as running, so the timeline completes one update after its
// last child.
bool TweenTimeline::updateParallel(double time, double deltaTime) {
    bool done = true;
    // The count is fixed up front, so children appended by a callback wait for the next update.
    // The disposed test stops the loop before it indexes a list that Dispose has emptied.
    const size_t count = mTweenables.size();
    for (size_t index = 0; index < count && !mHasBeenDisposed; ++index) {
        Ref<ITweenable> child = mTweenables[index];
        if (!child->IsComplete()) {
            done = false;
            child->Update(time, deltaTime);
        }
    }
    return done;
}

// Updates one child per call and moves on when that child completes; the next one gets its first
// update in the following call. Three steps that each finish at once therefore take three updates,
// and the third returns true.
bool TweenTimeline::updateSequential(double time, double deltaTime) {
    // An index of -1 means the sequence hasn't begun. The number of steps is fixed here, so
    // children appended later aren't run. Update calls this only with a non-empty list, which
    // front() requires.
    if (mCurrentTweenIndex < 0) {
        mCurrentTweenIndex = 0;
        mTotalTweenToUpdate = static_cast<int32_t>(mTweenables.size());
        mCurrentTween = mTweenables.front();
    }
    if (!mCurrentTween) {
        return true;
    }
    // The local reference keeps the child alive if its callback disposes the timeline, which
    // clears mCurrentTween and the list.
    Ref<ITweenable> current = mCurrentTween;
    current->Update(time, deltaTime);
    // After a disposal the result is false, and Update checks the flag before using it.
    if (mHasBeenDisposed || !current->IsComplete()) {
        return false;
    }
    ++mCurrentTweenIndex;
    if (mCurrentTweenIndex >= mTotalTweenToUpdate || mCurrentTweenIndex >= static_cast<int32_t>(mTweenables.size())) {
        mCurrentTween = nullptr;
        return true;
    }
    mCurrentTween = mTweenables[static_cast<size_t>(mCurrentTweenIndex)];
    return false;
}

void TweenTimeline::complete() {
    if (mIsComplete) {
        return;
    }
    // Set before the callback so that a callback that disposes the timeline doesn't make Dispose
    // treat it as interrupted and dispose the children.
    mIsComplete = true;
    if (mOnComplete) {
        CompleteCallback callback = mOnComplete;
        callback(mOnCompleteParams);
    }
    Dispose();
}

void TweenTimeline::Dispose() {
    if (mHasBeenDisposed) {
        return;
    }
    // Unregistering drops the manager's reference, which may be the last one, while fields are
    // still to be cleared.
    Ref<TweenTimeline> keepAlive(this);
    if (mRegisteredToManager) {
        TweenManager::GetInstance()->Unregister(this);
    }
    // Set before the children are disposed, so a child that calls back into Dispose returns at
    // once. Moving the list into a local keeps the loop independent of the emptied member.
    mHasBeenDisposed = true;
    std::vector<Ref<ITweenable>> children = std::move(mTweenables);
    mTweenables.clear();
    // Only a timeline stopped early disposes its children.
    if (!mIsComplete) {
        for (const auto& child : children) {
            child->Dispose();
        }
    }
    mOnComplete = nullptr;
    mCurrentTween = nullptr;
}

// After Dispose the list is empty and the result is 0.
double TweenTimeline::duration() const {
    double total = 0;
    for (const auto& child : mTweenables) {
        total += child->duration();
    }
    return total;
}

void TweenTimeline::initialize() {
    mTweenables.clear();
    // The -1 values make the next sequential update count the children and pick the first one
    // again.
    mTotalTweenToUpdate = -1;
    mCurrentTweenIndex = -1;
    mCurrentTween = nullptr;
    mOnComplete = nullptr;
    mIsComplete = false;
    mHasBeenDisposed = false;
}

}  // namespace tl
