#pragma once

#include <cstdint>

#include "base/math/Vec3.h"
#include "client/game/components/objects/Behavior.h"

namespace tl {

class IParticleRenderer;
class WorldItemBehavior;

/// A robot's teleport in the mine. The own robot that stands on a teleport pad is beamed for a moment and then
/// brought up to the surface's place, or, from the surface's pad, back down to where it last went up; the room
/// hears of it ("mt") and shows the beam on the others' screens. Walking off the pad, dying or the round's end
/// cancel it. A robot just arrived waits until it has stepped off every pad.
class RobotAvatarMiningTeleportBehavior final : public Behavior {
public:
    /// The placed pads, by their catalogue type.
    static constexpr int32_t TELEPORT_ITEM_TYPE = 43;
    static constexpr int32_t BEAM_MS = 1500;
    /// Squared distance from a pad's centre within which a robot stands on it.
    static constexpr double ON_PAD_SQUARED_DISTANCE = 144;
    static constexpr double ON_PAD_HEIGHT = 24;
    static constexpr const char* BEAM_PARTICLE = "teleport_effect_01";

    explicit RobotAvatarMiningTeleportBehavior(bool own);

    /// The beam on this robot, which goes up or down to the point; the own robot goes there when it ends.
    void BeginTeleport(bool up, double x, double y, double z);
    /// The beam goes; the own robot stays and tells the room.
    void CancelTeleportEffect();

    bool teleporting() const { return mTeleporting; }
    bool armed() const { return mArmed; }
    int32_t beamLeft() const { return mBeamLeft; }

protected:
    void OnDispose() override;

private:
    void OnUpdate(double time, double deltaTime) override;

    /// The pad that the own robot stands on, or null.
    Ref<WorldItemBehavior> padUnderRobot() const;
    /// Whether a pad lies on the surface, where it takes robots down.
    bool onSurface(const WorldItemBehavior& pad) const;
    void startFrom(const WorldItemBehavior& pad);
    void arrive();
    void tellRoom(bool on) const;
    void removeBeam();

    bool mOwn;
    bool mTeleporting = false;
    bool mUp = false;
    bool mArmed = false;
    Vec3 mTarget;
    int32_t mBeamLeft = 0;
    Ref<IParticleRenderer> mBeam;
};

}  // namespace tl
