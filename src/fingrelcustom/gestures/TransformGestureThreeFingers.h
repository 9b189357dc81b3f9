#pragma once

#include "fingrelcustom/gestures/Gesture.h"

namespace tl {

/// The transform gesture for up to three fingers: the central point covers them all, the turn and stretch come from
/// the first two. A fourth finger is ignored.
class TransformGestureThreeFingers : public AbstractContinuousGesture {
public:
    using AbstractContinuousGesture::AbstractContinuousGesture;

    /// The squared move tolerance.
    double _slop = static_cast<double>(DEFAULT_SLOP()) * static_cast<double>(DEFAULT_SLOP());
    void setSlop(double value) { _slop = value * value; }

    const Ref<Touch>& touch_1() const { return mTouch1; }
    const Ref<Touch>& touch_2() const { return mTouch2; }
    const Ref<Touch>& touch_3() const { return mTouch3; }
    double offsetX() const { return mOffsetX; }
    double offsetY() const { return mOffsetY; }
    double rotation() const { return mRotation; }
    double scale() const { return mScale; }

    std::string_view reflect() const override { return "TransformGestureThreeFingers"; }
    void reset() override;

protected:
    void onTouchBegin(Touch& touch) override;
    void onTouchMove(Touch& touch) override;
    void onTouchEnd(Touch& touch) override;
    void resetNotificationProperties() override;

private:
    bool isTransforming() const;
    void takeReferenceVector();

    Ref<Touch> mTouch1;
    Ref<Touch> mTouch2;
    Ref<Touch> mTouch3;
    double mReferenceX = 0;
    double mReferenceY = 0;
    double mOffsetX = 0;
    double mOffsetY = 0;
    double mRotation = 0;
    double mScale = 1;
};

/// Sits in CHANGED from its construction and notifies CHANGED for every finger that comes, moves or goes, exposing up
/// to three of them; it recognises nothing, so it never fails and never prevents.
class ImmediateGestureThreeFingers : public AbstractContinuousGesture {
public:
    using AbstractContinuousGesture::AbstractContinuousGesture;

    const Ref<Touch>& touch_1() const { return mTouch1; }
    const Ref<Touch>& touch_2() const { return mTouch2; }
    const Ref<Touch>& touch_3() const { return mTouch3; }
    double offsetX() const { return 0; }
    double offsetY() const { return 0; }
    double rotation() const { return 0; }
    double scale() const { return 1; }

    std::string_view reflect() const override { return "ImmediateGestureThreeFingers"; }
    void reset() override;
    void setEnabled(bool value) override;

protected:
    const GestureState& defaultState() const override { return GestureState::CHANGED; }
    void onTouchBegin(Touch& touch) override;
    void onTouchMove(Touch& touch) override;
    void onTouchEnd(Touch& touch) override;
    void onTouchCancel(Touch& touch) override;
    void updateLocation() override;

private:
    void closeUpSlots(const Touch& lifted);
    void notifyChanged();

    Ref<Touch> mTouch1;
    Ref<Touch> mTouch2;
    Ref<Touch> mTouch3;
};

}  // namespace tl
