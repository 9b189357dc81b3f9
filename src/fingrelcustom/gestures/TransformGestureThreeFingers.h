#pragma once

#include "fingrelcustom/gestures/TransformGesture.h"

namespace tl {

/// The transform gesture for up to three fingers: the central point covers them all, the turn and stretch come from
/// the first two. A fourth finger is ignored.
class TransformGestureThreeFingers : public TransformGesture {
public:
    using TransformGesture::TransformGesture;

    const Ref<Touch>& touch_3() const { return mTouch3; }

    std::string_view reflect() const override { return "TransformGestureThreeFingers"; }
    void reset() override;

protected:
    uint32_t fingerLimit() const override { return 3; }
    void refuseTouch(Touch& touch) override { ignoreTouch(touch); }
    void takeSlot(Touch& touch) override;
    void releaseSlot(const Touch& lifted) override;

private:
    Ref<Touch> mTouch3;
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
