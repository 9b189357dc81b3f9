#include "client/game/components/avatar/RobotAvatar.h"

#include "engine3d/Collider.h"

namespace tl {

Vec3 RobotAvatar::position() const {
    Vec3 out;
    return getPosition(out, false);
}

const Ref<CustomSignal<>>& RobotAvatar::jump() {
    if (!mJump) {
        mJump = New<CustomSignal<>>();
    }
    return mJump;
}

}  // namespace tl
