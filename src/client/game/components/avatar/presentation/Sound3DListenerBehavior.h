#pragma once

#include "client/game/components/objects/Behavior.h"

namespace tl {

class Pivot3D;

/// Makes the player's own robot the ear of positional sound: sounds fade with their distance to the robot, not to
/// the camera behind it, and pan as the camera looks. It gives the listener back to the camera when it goes.
class Sound3DListenerBehavior final : public Behavior {
public:
    Sound3DListenerBehavior();

    /// The node that the positional sounds listen from: at the robot, turned as the camera.
    const Ref<Pivot3D>& listener() const { return mListener; }

protected:
    void OnInitialize() override;
    void OnLateUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    void follow();

    Ref<Pivot3D> mListener;
};

}  // namespace tl
