/*
 * Listens to the editor world's chunk signal and refreshes the robot's physics and ground sampling
 * when a nearby chunk changes. Each signal is filtered by converting the robot's position to chunk
 * coordinates and comparing them with the chunk's own. The subscription belongs to the arena found
 * at initialisation, and disposal removes it from that same arena.
 */
#include "client/game/components/avatar/behaviors/RobotAvatarChunkChangedBehavior.h"

#include <cmath>

#include "client/config/VoxelConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/behaviors/RobotAvatarPhysicsBehavior.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/Chunk.h"
#include "client/game/scenes/editors/ArenaCreatorScene.h"
#include "client/utils/voxel/managers/WorldChunkManager.h"

namespace tl {
namespace {

/// How far above the robot's position its chunk is taken, so that standing on a chunk's floor counts as in it.
constexpr double FEET_RAISE = 0.5;

}  // namespace

bool RobotAvatarChunkChangedBehavior::Concerns(int32_t x, int32_t y, int32_t z, int32_t robotX, int32_t robotY,
                                               int32_t robotZ, int32_t height) {
    if (x != robotX || z != robotZ) {
        return false;
    }
    // A robot on the floor of its chunk stands on blocks of the row below, hence robotY - 1. Rows
    // run from 0 to height - 1, so in a world 4 high a robot at row 4 is above them all and a
    // change at row 1 concerns it too.
    return y == robotY || y == robotY - 1 || robotY == height;
}

// With a grid of 20 and chunks of 16 cells, a position of 490 and an offset of 10 give 480 / 20 /
// 16 = 1.5, so chunk 1.
int32_t RobotAvatarChunkChangedBehavior::ChunkCoordinate(double position, double offsetInUnits,
                                                         const VoxelConfig& config) {
    return static_cast<int32_t>(std::trunc((position - offsetInUnits) * config.pGridSizeInv * config.pChunkSizeInv));
}

void RobotAvatarChunkChangedBehavior::OnInitialize() {
    const Ref<ArenaCreatorScene> editor = ArenaCreatorScene::current();
    const Ref<Arena> arena = editor ? editor->pArena : nullptr;
    if (!arena || !arena->pChunkManager) {
        RemoveMe(true);
        return;
    }
    mArena = arena;
    arena->pChunkManager->chunkChanged()->add(Bind(this, &RobotAvatarChunkChangedBehavior::onChunkChanged));
    mSubscribed = true;
}

void RobotAvatarChunkChangedBehavior::onChunkChanged(Ref<Chunk> chunk, int32_t changeType) {
    const Ref<Arena> arena = mArena.lock();
    const auto robot = As<RobotAvatar>(gameObject());
    if (!chunk || !robot || !arena || !arena->pChunkManager || !arena->pChunkManager->pVoxelsConfig) {
        return;
    }
    const VoxelConfig& config = *arena->pChunkManager->pVoxelsConfig;
    Vec3 position;
    robot->getPosition(position, false);
    const int32_t x = ChunkCoordinate(position.x, config.pOffsetTileXInUnits, config);
    // The raise is added here and for y alone; a robot resting a fraction below a chunk boundary
    // still counts as in the upper chunk.
    const int32_t y = ChunkCoordinate(position.y + FEET_RAISE, config.pOffsetTileYInUnits, config);
    const int32_t z = ChunkCoordinate(position.z, config.pOffsetTileZInUnits, config);
    if (!Concerns(chunk->pGridX, chunk->pGridY, chunk->pGridZ, x, y, z, config.pHeight)) {
        return;
    }
    if (changeType == Chunk::CHUNK_CHANGED_TYPE_ADDED) {
        robot->ResetByType(BehaviorType::BEHAVIOR_PHYSICS);
    } else if (const auto physics =
                   As<RobotAvatarPhysicsBehavior>(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_PHYSICS))) {
        physics->ForceUpdate();
    }
    // The sampler skips a cell it already knows, so it must forget its cells to notice a block
    // changed under an unmoved robot. Coming after the physics step, this clears the contacts of
    // whichever collider that step leaves.
    robot->ResetByType(BehaviorType::BEHAVIOR_VOXEL_BELOW_CHECK);
}

void RobotAvatarChunkChangedBehavior::OnDispose() {
    // The world it joined, which need not be the current editor's any more.
    const Ref<Arena> arena = mArena.lock();
    // mSubscribed is false when initialisation gave up, and then there is no listener to remove.
    if (mSubscribed && arena && arena->pChunkManager && arena->pChunkManager->hasChunkChangedSignal()) {
        arena->pChunkManager->chunkChanged()->remove(Bind(this, &RobotAvatarChunkChangedBehavior::onChunkChanged));
    }
    mSubscribed = false;
    mArena.reset();
}

}  // namespace tl
