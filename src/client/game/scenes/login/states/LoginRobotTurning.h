#pragma once

#include "base/Ref.h"

namespace tl {

class Gesture;
class RobotAvatar;
struct GestureState;

/// The spin that a one-finger drag over the 3D view gives the robot on show while the robot editor is open: each
/// screen point of drag adds a little turn, which then fades frame by frame, also after the state is left.
class LoginRobotTurning final : public virtual Object {
public:
    /// Degrees of turn per screen point of horizontal drag.
    static constexpr double CAMERA_DAMP = 0.015;
    /// What is left of the turn after each frame.
    static constexpr double DAMPING = 0.92;
    /// A turn smaller than this stops.
    static constexpr double REST = 0.0001;

    void Connect();
    void Disconnect();
    /// Turns the robot by the turn still to apply and lets the turn fade.
    void Step(RobotAvatar& robot);

    double amount() const { return mAmount; }
    bool connected() const { return mConnected; }

private:
    void OnTransform(const Ref<Gesture>& gesture, const GestureState& newState, const GestureState& oldState);

    double mAmount = 0;
    bool mConnected = false;
};

}  // namespace tl
