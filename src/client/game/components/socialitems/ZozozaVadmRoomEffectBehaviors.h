#pragma once

#include "client/game/components/socialitems/ZozozaVadmBaseBehavior.h"

namespace tl {

class RobotAvatar;

/// Low gravity over the whole room while the effect lasts: the robot that this client drives weighs half as much,
/// so that it jumps higher and floats down. The other robots float by the positions that their own clients send.
class ZozozaVadmRoomGravityBehavior final : public ZozozaVadmTimedBehavior {
public:
    static constexpr double ROOM_GRAVITY = 0.5;
    /// The own robot's gravity holds this long after the last frame that applied it, so the end comes at once.
    static constexpr double HOLD_MS = 100;

    ZozozaVadmRoomGravityBehavior(const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem, double expiration);

    /// The robot whose gravity the room changes: the one this client drives, when a play scene runs.
    static Ref<RobotAvatar> DrivenRobot();
    /// Keeps that robot's gravity light for the next frames.
    static void HoldOn(const Ref<RobotAvatar>& robot);

protected:
    void OnInnerInitialize() override;
    void OnUpdate(double time, double deltaTime) override;
};

/// A mass transformation of the room: while it lasts, every robot that was in the room when it began wears the
/// costume that the item names, each as its own timed effect; this behaviour is the room's record of it.
class ZozozaVadmMassTransformToRobotBehavior final : public ZozozaVadmTimedBehavior {
public:
    ZozozaVadmMassTransformToRobotBehavior(const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem, double expiration);

protected:
    void OnInnerInitialize() override;
};

}  // namespace tl
