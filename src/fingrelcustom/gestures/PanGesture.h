#pragma once

#include <cstdint>

#include "fingrelcustom/gestures/Gesture.h"

namespace tl {

/// A drag: BEGAN once a finger has moved farther than the slop (along `direction`, when one is set), CHANGED with
/// the movement of the location for every later move, ENDED when the last finger lifts.
class PanGesture : public AbstractContinuousGesture {
public:
    static constexpr uint32_t NO_DIRECTION = 0;
    static constexpr uint32_t VERTICAL = 1;
    static constexpr uint32_t HORIZONTAL = 2;

    using AbstractContinuousGesture::AbstractContinuousGesture;

    /// `VERTICAL` counts only vertical travel against the slop, `HORIZONTAL` only horizontal travel.
    uint32_t direction = NO_DIRECTION;
    double slop = static_cast<double>(DEFAULT_SLOP());
    uint32_t minNumTouchesRequired = 1;
    uint32_t maxNumTouchesRequired = 1;

    /// The movement of the location during the notified move; 0 outside notifications.
    double offsetX() const { return mOffsetX; }
    double offsetY() const { return mOffsetY; }

    std::string_view reflect() const override { return "PanGesture"; }

protected:
    void onTouchBegin(Touch& touch) override;
    void onTouchMove(Touch& touch) override;
    void onTouchEnd(Touch& touch) override;
    void resetNotificationProperties() override;

private:
    bool isPanning() const;
    bool passedSlop(const Touch& touch) const;
    void moveLocation();

    double mOffsetX = 0;
    double mOffsetY = 0;
};

}  // namespace tl
