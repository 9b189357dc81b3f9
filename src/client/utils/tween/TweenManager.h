#pragma once

#include <vector>

#include "base/Ref.h"
#include "client/utils/tween/ITweenable.h"

namespace tl {

/// Updates every started tween and timeline once per frame, from the main update, latest started first.
/// Removal during a pass only blanks a slot; the list is compacted after the pass, so a pass allocates nothing.
class TweenManager final : public virtual Object {
public:
    static const Ref<TweenManager>& GetInstance();

    /// Appends the tween unless it is in the list already; it is first updated in the next pass.
    void Register(const Ref<ITweenable>& tween);
    void Unregister(const ITweenable* tween);
    void Update(double time, double deltaTime);

    /// Started tweens that are not finished, for tests and diagnostics.
    int32_t activeCount() const;

private:
    void CleanReferences();

    std::vector<Ref<ITweenable>> mTweens;
    bool mHasEmptySlots = false;
};

}  // namespace tl
