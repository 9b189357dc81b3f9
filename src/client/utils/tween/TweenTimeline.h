#pragma once

#include <vector>

#include "client/utils/tween/ITweenable.h"

namespace tl {

/// Runs tweens, steps and other timelines together (parallel) or one after another (sequential); a timeline is
/// itself tweenable, so timelines nest. It owns its children: it updates and prepares them, and disposing it
/// before it completes disposes them. Build it in one chain:
/// `TweenTimeline::Create()->SetType(TYPE_SEQUENTIAL)->SetPrepare(false)->AppendThree(a, b, c)`.
class TweenTimeline final : public ITweenable, public IPoolable {
public:
    static constexpr int32_t TYPE_PARALLEL = 1;
    static constexpr int32_t TYPE_SEQUENTIAL = 2;

    /// A new parallel timeline that prepares its children, with no wait.
    static Ref<TweenTimeline> Create() { return New<TweenTimeline>(); }

    Ref<TweenTimeline> SetType(int32_t type);
    /// Whether preparing (and so appending to a parallel timeline) puts the children at their start values.
    Ref<TweenTimeline> SetPrepare(bool shouldPrepare);
    /// Ms between the timeline's first update and its children's first update.
    Ref<TweenTimeline> Wait(double delay);

    Ref<TweenTimeline> Append(const Ref<ITweenable>& tween);
    Ref<TweenTimeline> Append(const std::vector<Ref<ITweenable>>& tweens);
    Ref<TweenTimeline> AppendOne(const Ref<ITweenable>& a);
    Ref<TweenTimeline> AppendTwo(const Ref<ITweenable>& a, const Ref<ITweenable>& b);
    Ref<TweenTimeline> AppendThree(const Ref<ITweenable>& a, const Ref<ITweenable>& b, const Ref<ITweenable>& c);
    Ref<TweenTimeline> AppendFour(const Ref<ITweenable>& a, const Ref<ITweenable>& b, const Ref<ITweenable>& c,
                                  const Ref<ITweenable>& d);
    Ref<TweenTimeline> AppendFive(const Ref<ITweenable>& a, const Ref<ITweenable>& b, const Ref<ITweenable>& c,
                                  const Ref<ITweenable>& d, const Ref<ITweenable>& e);
    Ref<TweenTimeline> AppendSix(const Ref<ITweenable>& a, const Ref<ITweenable>& b, const Ref<ITweenable>& c,
                                 const Ref<ITweenable>& d, const Ref<ITweenable>& e, const Ref<ITweenable>& f);
    Ref<TweenTimeline> AppendSeven(const Ref<ITweenable>& a, const Ref<ITweenable>& b, const Ref<ITweenable>& c,
                                   const Ref<ITweenable>& d, const Ref<ITweenable>& e, const Ref<ITweenable>& f,
                                   const Ref<ITweenable>& g);
    Ref<TweenTimeline> AppendEight(const Ref<ITweenable>& a, const Ref<ITweenable>& b, const Ref<ITweenable>& c,
                                   const Ref<ITweenable>& d, const Ref<ITweenable>& e, const Ref<ITweenable>& f,
                                   const Ref<ITweenable>& g, const Ref<ITweenable>& h);
    Ref<TweenTimeline> AppendNine(const Ref<ITweenable>& a, const Ref<ITweenable>& b, const Ref<ITweenable>& c,
                                  const Ref<ITweenable>& d, const Ref<ITweenable>& e, const Ref<ITweenable>& f,
                                  const Ref<ITweenable>& g, const Ref<ITweenable>& h, const Ref<ITweenable>& i);
    Ref<TweenTimeline> AppendTen(const Ref<ITweenable>& a, const Ref<ITweenable>& b, const Ref<ITweenable>& c,
                                 const Ref<ITweenable>& d, const Ref<ITweenable>& e, const Ref<ITweenable>& f,
                                 const Ref<ITweenable>& g, const Ref<ITweenable>& h, const Ref<ITweenable>& i,
                                 const Ref<ITweenable>& j);

    void Update(double time, double deltaTime) override;
    bool IsComplete() const override { return mIsComplete; }
    void Prepare() override;
    void OnComplete(const CompleteCallback& callback) override { mOnComplete = callback; }
    void OnCompleteParams(const Value& params) override { mOnCompleteParams = params; }
    void OnUpdate(const UpdateCallback& callback) override { mOnUpdate = callback; }
    void Start() override;
    void Dispose() override;
    /// The sum of the children's durations, for both types; the timeline's own wait is not included.
    double duration() const override;

    void initialize() override;
    void release() override {}
    std::string_view getClass() const override { return TypeName<TweenTimeline>(); }

private:
    Ref<TweenTimeline> appendAll(std::initializer_list<const Ref<ITweenable>*> tweens);
    Ref<TweenTimeline> afterAppend();
    bool updateParallel(double time, double deltaTime);
    bool updateSequential(double time, double deltaTime);
    void complete();

    int32_t mType = TYPE_PARALLEL;
    bool mIsComplete = false;
    double mDelay = 0;
    double mStartTime = -1;
    UpdateCallback mOnUpdate;
    CompleteCallback mOnComplete;
    Value mOnCompleteParams;
    std::vector<Ref<ITweenable>> mTweenables;
    int32_t mTotalTweenToUpdate = -1;
    int32_t mCurrentTweenIndex = -1;
    Ref<ITweenable> mCurrentTween;
    bool mShouldPrepare = true;
    bool mHasBeenDisposed = false;
    bool mRegisteredToManager = false;
};

}  // namespace tl
