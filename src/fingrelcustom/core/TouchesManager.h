#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "base/GenericPool.h"
#include "base/Ref.h"
#include "fingrelcustom/core/IGestureTargetAdapter.h"

namespace tl {

class GesturesManager;
class Touch;

/// Keeps one pooled record per finger, finds each new touch's target through the hit testers and hands the touches
/// to the gestures manager.
class TouchesManager final : public virtual Object {
public:
    static constexpr double MIN_TOUCH_DISTANCE_SQUARED = 4;

    explicit TouchesManager(const Ref<GesturesManager>& gesturesManager);

    uint32_t activeTouchesCount() const { return mActiveTouchesCount; }
    /// Every active touch for no target or a stage; none for any other target.
    std::vector<Ref<Touch>> getTouches(const Ref<Object>& target = nullptr) const;

    void addTouchHitTester(const Ref<ITouchHitTester>& touchHitTester, int32_t priority = 0);
    /// Removes a hit tester.
    void removeInputAdapter(const Ref<ITouchHitTester>& touchHitTester);

    /// False when the id is active or the point lies within 2 units of an active touch.
    bool onTouchBegin(uint32_t touchID, double x, double y, const Ref<Object>& possibleTarget = nullptr);
    void onTouchMove(uint32_t touchID, double x, double y);
    void onTouchEnd(uint32_t touchID, double x, double y);
    void onTouchCancel(uint32_t touchID, double x, double y);
    /// Forgets every active touch without telling the gestures.
    void clean();

    Ref<Touch> createTouch();

private:
    struct HitTesterEntry {
        Ref<ITouchHitTester> tester;
        int32_t priority = 0;
        uint64_t order = 0;
    };

    Ref<Object> hitTest(double x, double y, const Ref<Object>& possibleTarget);
    bool isNearActiveTouch(double x, double y) const;
    /// What the gestures are told of a touch that ends: that it ended, or that it was cancelled.
    using TouchReport = void (GesturesManager::*)(const Ref<Touch>&);

    /// Ends an active touch at its last place, tells the gestures by `report` and gives it back to the pool.
    void finishTouch(uint32_t touchID, double x, double y, TouchReport report);
    Ref<Touch> takeActive(uint32_t touchID);
    void giveBack(const Ref<Touch>& touch);

    Weak<GesturesManager> mGesturesManager;
    uint32_t mActiveTouchesCount = 0;
    GenericPool<Touch> mTouchPool;
    std::unordered_map<uint32_t, Ref<Touch>> mActiveTouches;
    std::vector<HitTesterEntry> mHitTesters;
    uint64_t mNextOrder = 0;
    ITouchHitTester::Point mHitPoint;
};

}  // namespace tl
