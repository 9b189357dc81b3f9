#include "client/game/components/avatar/RobotAvatar.h"

#include "base/NotBuiltYet.h"
#include "client/game/components/objects/Behavior.h"
#include "engine3d/Collider.h"

namespace tl {

Vec3 RobotAvatar::position() const {
    NotBuiltYet("robot avatars");
    return Vec3{};
}

Ref<Behavior> RobotAvatar::GetBehaviorByType(int32_t type) const {
    NotBuiltYet("robot behaviours");
    return nullptr;
}

}  // namespace tl
