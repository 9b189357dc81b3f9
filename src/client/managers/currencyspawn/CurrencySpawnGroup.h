#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/GenericPool.h"
#include "plovettecustom/display/Sprite.h"

namespace tl {

class CurrencySpawnRenderer;
class DisplayObject;
class TweenTimeline;

/// One stack of a reward fly-up: rows of amounts that pop up over a 2D object, hold, then rise and fade. Amounts
/// for the same object merge into its rows while the stack is still available, and make it pulse.
class CurrencySpawnGroup final : public Sprite, public IPoolable {
public:
    using OwnerKey = const Object*;

    static constexpr double POP_MS = 500;
    static constexpr double FIRST_POP_FROM = 0.5;
    static constexpr double MERGE_POP_FROM = 0.8;
    static constexpr double HOLD_MS = 700;
    static constexpr double DIM_MS = 600;
    static constexpr double DIM_ALPHA = 0.75;
    static constexpr double RISE = 200;
    static constexpr double RISE_MS = 1000;
    static constexpr double FADE_MS = 800;

    void OnConstructed() override;

    /// Adds the amount to the row of `viewId`, or appends a new row for it; `autoPosition` then lays the stack
    /// out and animates it.
    void AddOrCreateValue(const std::string& viewId, int32_t amount, bool autoPosition);
    /// Lays the rows out, stands the stack on its target and (re)starts its animation. False, with nothing
    /// moved, when there is no target or the target is not on the display list.
    bool PositionRenderers(double xPos = 0.5, double yPos = 0.5);

    Weak<DisplayObject> pTarget;
    OwnerKey pPointer = nullptr;
    bool pAvailable = true;
    double pGroupScale = 1;

    const std::vector<Ref<CurrencySpawnRenderer>>& rows() const { return mRows; }
    bool started() const { return mStarted; }

    void initialize() override;
    void release() override;
    std::string_view getClass() const override { return "CurrencySpawnGroup"; }

private:
    void layOutRows();
    void animate(double anchorY);
    Ref<TweenTimeline> popIn();
    void endAvailability();
    void finish();

    std::vector<Ref<CurrencySpawnRenderer>> mRows;
    std::vector<std::string> mViewIds;
    bool mStarted = false;
    Ref<TweenTimeline> mTimeline;
};

}  // namespace tl
