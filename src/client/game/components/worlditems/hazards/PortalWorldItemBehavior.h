#pragma once

#include <cstdint>

#include "client/game/components/worlditems/WorldItemBehavior.h"

namespace tl {

class IParticleRenderer;
class RobotAvatar;

/// A pair of portal ends whose placements name each other: a robot that walks into one comes out of the other.
/// In a room the server says who passes, every client moves that robot and the moved player's client confirms
/// with "tcm"; in test play the portal itself looks for the own robot in either end at intervals.
class PortalWorldItemBehavior final : public WorldItemBehavior {
public:
    static constexpr int32_t ACTION_ID_ACTIVATED = 0;
    static constexpr int32_t ACTION_ID_TRIGGERED = 1;
    static constexpr int32_t TEST_CHECK_MS = 2000;
    /// The parkour training checks more often, as a real room would move the robot at once.
    static constexpr int32_t TEST_CHECK_REAL_TIME_MS = 500;
    static constexpr double EFFECT_SOUND_RADIUS = 400;
    static constexpr double TEST_SOUND_RADIUS = 160;
    static constexpr const char* IDLE_EFFECT = "teleport_effect_02";
    static constexpr const char* DEPARTURE_EFFECT = "teleport_effect_01";
    static constexpr const char* ARRIVAL_EFFECT = "spawn_effect_01";

    explicit PortalWorldItemBehavior(const Ref<VoxelMeshObject>& connectedMesh);

    bool IsValid(int32_t uniqueId, int32_t gridX, int32_t gridY, int32_t gridZ) const override;
    bool IsUsingMesh(const Ref<VoxelMeshObject>& placed) const override;
    void ApplyAction(ByteArray& bytes) override;

    Ref<VoxelMeshObject> connectedMesh() const { return mConnectedMesh.lock(); }
    int32_t checkTime() const { return mCheckTime; }

protected:
    void OnInitialize() override;
    void StartClientTestMode() override;
    void StopClientTestMode() override;
    void OnDispose() override;

private:
    void OnUpdate(double time, double deltaTime) override;

    /// The centre of an end's footprint at its base, where its idle effect stands.
    Vec3 FootprintBase(const Ref<VoxelMeshObject>& end) const;
    void ConfirmTeleport(int32_t rawPos);
    /// Puts a robot at an exit: the centre of its footprint half a cell above its base, facing the exit's way.
    void MoveAvatar(const Ref<VoxelMeshObject>& exitPortal, const Ref<RobotAvatar>& robot);
    void onVisibilityChanged(bool visible);
    void CheckTestPlay();
    void DisposeTestColliders();

    Weak<VoxelMeshObject> mConnectedMesh;
    Ref<BoxCollider> mTestCollider;
    Ref<BoxCollider> mTestCollider_2;
    int32_t mCheckTime = 0;
    Ref<IParticleRenderer> mParticleEmmiter01;
    Ref<IParticleRenderer> mParticleEmmiter02;
    bool mActLikeRealTime = false;
};

}  // namespace tl
