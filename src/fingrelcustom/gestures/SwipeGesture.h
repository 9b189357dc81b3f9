#pragma once

#include <cstdint>

#include "fingrelcustom/gestures/Gesture.h"
#include "platform/frame/CustomTimer.h"

namespace tl {

/// Recognises a quick stroke of one or more fingers along an allowed axis and direction; the stroke's offset is
/// readable while RECOGNIZED is notified.
class SwipeGesture : public AbstractDiscreteGesture, public ICustomTimerListener {
public:
    static constexpr uint32_t DIRECTION_RIGHT = 1;
    static constexpr uint32_t DIRECTION_LEFT = 2;
    static constexpr uint32_t DIRECTION_UP = 4;
    static constexpr uint32_t DIRECTION_DOWN = 8;
    static constexpr uint32_t DIRECTION_HORIZONTAL = DIRECTION_RIGHT | DIRECTION_LEFT;
    static constexpr uint32_t DIRECTION_VERTICAL = DIRECTION_UP | DIRECTION_DOWN;
    static constexpr uint32_t DIRECTION_ORTHOGONAL = DIRECTION_HORIZONTAL | DIRECTION_VERTICAL;
    static constexpr uint32_t DEFAULT_MAX_DURATION = 500;
    /// The largest angle off the axis, in radians (40 degrees).
    static constexpr double MAX_ANGLE = 0.6981317007977318;

    /// The screen's dots per inch divided by 6, in stage units.
    static double DEFAULT_MIN_OFFSET();
    /// Twice the default minimum offset per default duration, in stage units per millisecond.
    static double DEFAULT_MIN_VELOCITY();

    using AbstractDiscreteGesture::AbstractDiscreteGesture;

    uint32_t numTouchesRequired = 1;
    /// A bit set of the directions above; without any of them, any direction.
    uint32_t direction = DIRECTION_ORTHOGONAL;
    uint32_t maxDuration = DEFAULT_MAX_DURATION;
    /// A plain distance; not-a-number means no slop.
    double slop = static_cast<double>(DEFAULT_SLOP());
    double minOffset = DEFAULT_MIN_OFFSET();
    double minVelocity = DEFAULT_MIN_VELOCITY();

    double offsetX() const { return mOffsetX; }
    double offsetY() const { return mOffsetY; }

    std::string_view reflect() const override { return "SwipeGesture"; }
    void reset() override;
    void dispose() override;
    void onTimer() override;
    void onTimerCompleted() override {}

protected:
    void preinit() override;
    void onTouchBegin(Touch& touch) override;
    void onTouchMove(Touch& touch) override;
    void onTouchEnd(Touch& touch) override;
    void resetNotificationProperties() override;

private:
    bool beyondSlop(double distance) const;
    void recognizeAlongAxis(bool horizontal, double stepX, double stepY, double velocityX, double velocityY);

    Ref<CustomTimer> mTimer;
    uint32_t mStartTime = 0;
    bool mNoDirection = false;
    double mOffsetX = 0;
    double mOffsetY = 0;
};

}  // namespace tl
