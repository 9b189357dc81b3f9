#pragma once

#include <cstdint>
#include <vector>

#include "base/Ref.h"
#include "client/game/components/objects/IUpdateable.h"

namespace tl {

class DisplayObjectEffects;

/// Makes registered buttons, cells or effects call for attention: every 2000 ms after the previous effect has ended
/// they shine (or shake), all together or one random object at a time, for ever or a given number of times.
class UIEffectsController final : public virtual Object, public IUpdateable {
public:
    static constexpr int32_t TYPE_SHINE = 0;
    static constexpr int32_t TYPE_SHAKE = 1;
    static constexpr double CYCLE_WAIT_MS = 2000;
    static constexpr double STOPPED = -1;

    /// `times` -1 repeats for ever and 0 never starts.
    explicit UIEffectsController(int32_t times = -1, int32_t type = TYPE_SHINE, bool random = false);

    /// A `DynamicButton`, `DynamicScale9Button` or `ItemRenderer` by its effects, or effects themselves.
    void Register(const Ref<Object>& entity);
    /// Stops this controller's effect on the entity, without its signal, and forgets it.
    void Unregister(const Ref<Object>& entity);
    void Start();
    /// A cycle at the next update that awaits no effect, even when stopped.
    void Force();
    /// Stops counting; an effect under way still completes, and counting then starts again.
    void Stop();
    void Update(double time, double deltaTime) override;
    void Dispose();

    int32_t times() const { return mTimes; }
    double countdown() const { return mCountdown; }
    bool isAwaiting() const { return static_cast<bool>(mCurrent); }
    int32_t registeredCount() const { return static_cast<int32_t>(mRegistered.size()); }

private:
    static Ref<DisplayObjectEffects> EffectsOf(const Ref<Object>& entity);
    void fireCycle();
    void playOn(const Ref<DisplayObjectEffects>& effects);
    void awaitEnd(const Ref<DisplayObjectEffects>& effects);
    void stopAwaiting();
    void onEffectDone();

    int32_t mTimes;
    int32_t mType;
    bool mRandom;
    double mCountdown = STOPPED;
    std::vector<Ref<DisplayObjectEffects>> mRegistered;
    Ref<DisplayObjectEffects> mCurrent;
    Ref<DisplayObjectEffects> mPrevious;
};

}  // namespace tl
