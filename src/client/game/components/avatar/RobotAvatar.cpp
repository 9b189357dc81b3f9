#include "client/game/components/avatar/RobotAvatar.h"

#include "base/NotBuiltYet.h"

namespace tl {

Vec3 RobotAvatar::position() const {
    NotBuiltYet("robot avatars");
    return Vec3{};
}

}  // namespace tl
