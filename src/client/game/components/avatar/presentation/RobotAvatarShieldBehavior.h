#pragma once

#include "client/game/components/objects/Behavior.h"

namespace tl {

/// The shield of a robot's shield skills: a sphere that grows in, flashes when hit, pulses while it recharges and
/// grows out when used up.
class RobotAvatarShieldBehavior final : public Behavior {
public:
    RobotAvatarShieldBehavior();

    /// Flashes the sphere: the room reported a lower shield value.
    void DoHit();
    /// Makes the sphere invisible until the shield shows again.
    void Hide();
};

}  // namespace tl
