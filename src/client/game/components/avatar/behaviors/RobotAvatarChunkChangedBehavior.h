#pragma once

#include <cstdint>

#include "client/game/components/objects/Behavior.h"
#include "client/game/components/objects/BehaviorType.h"

namespace tl {

class Arena;
class Chunk;
class VoxelConfig;

/// Keeps the player's own robot standing right in the co-operative world editor when blocks are added to or
/// removed from the chunk it stands in or the row below: an added block lifts it into free space, any other change
/// rebuilds its collision box. Outside the world editor it takes itself off at once.
class RobotAvatarChunkChangedBehavior final : public Behavior {
public:
    RobotAvatarChunkChangedBehavior() : Behavior(BehaviorType::BEHAVIOR_CHUNK_CHANGED) {}

    /// Whether a change in the chunk at (x, y, z) concerns a robot standing in the chunk at (robotX, robotY,
    /// robotZ) of a world `height` chunks high: its own chunk, the one below, or any of its column when it stands
    /// above the top row.
    static bool Concerns(int32_t x, int32_t y, int32_t z, int32_t robotX, int32_t robotY, int32_t robotZ,
                         int32_t height);
    /// The chunk coordinate along one axis of a position, with the robot's feet raised by half a unit on y.
    static int32_t ChunkCoordinate(double position, double offsetInUnits, const VoxelConfig& config);

protected:
    void OnInitialize() override;
    void OnDispose() override;

private:
    void onChunkChanged(Ref<Chunk> chunk, int32_t changeType);

    /// The world whose chunks the behaviour heard, so that it stops hearing that one and no other.
    Weak<Arena> mArena;
    bool mSubscribed = false;
};

}  // namespace tl
