#pragma once

#include "fingrelcustom/gestures/Gesture.h"

namespace tl {

/// Follows one or two fingers and reports, for every move, how far their central point moved and, with two, how
/// much the pair turned and stretched.
class TransformGesture : public AbstractContinuousGesture {
public:
    using AbstractContinuousGesture::AbstractContinuousGesture;

    /// The squared move tolerance.
    double _slop = static_cast<double>(DEFAULT_SLOP()) * static_cast<double>(DEFAULT_SLOP());
    /// Takes a distance in stage units.
    void setSlop(double value) { _slop = value * value; }

    const Ref<Touch>& touch_1() const { return mTouch1; }
    const Ref<Touch>& touch_2() const { return mTouch2; }
    double offsetX() const { return mOffsetX; }
    double offsetY() const { return mOffsetY; }
    double rotation() const { return mRotation; }
    double scale() const { return mScale; }

    std::string_view reflect() const override { return "TransformGesture"; }
    void reset() override;

protected:
    void onTouchBegin(Touch& touch) override;
    void onTouchMove(Touch& touch) override;
    void onTouchEnd(Touch& touch) override;
    void resetNotificationProperties() override;

    /// How many fingers the gesture follows; one more fails it or is ignored (`refuseTouch`).
    virtual uint32_t fingerLimit() const { return 2; }
    virtual void refuseTouch(Touch& touch) { failOrIgnoreTouch(touch); }
    /// Gives the finger that just came (the `touchesCount()`th) its slot.
    virtual void takeSlot(Touch& touch);
    /// Closes the slots up over a lifted finger, the later fingers moving down one place.
    virtual void releaseSlot(const Touch& lifted);

    Ref<Touch> mTouch1;
    Ref<Touch> mTouch2;

private:
    bool isTransforming() const;
    void takeReferenceVector();

    double mReferenceX = 0;
    double mReferenceY = 0;
    double mOffsetX = 0;
    double mOffsetY = 0;
    double mRotation = 0;
    double mScale = 1;
};

}  // namespace tl
