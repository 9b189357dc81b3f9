#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "client/arena/ArenaTestWorld.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/rosters/BaseRemoteRobotController.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/components/worlditems/parkour/ParkourRespawnPointItemBehavior.h"
#include "client/playscene/PlaySceneTestWorlds.h"
#include "client/playscene/PlaySceneWorld.h"
#include "client/playscene/PlaygroundScene.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/user/UserArenaValueObject.h"

namespace tl::test {

/// A parkour course as a full room plays it: a meadow with the start item, ten checkpoints in two lines and the
/// end item, the own robot and nineteen others of the room on it. One checkpoint is the own player's, lit as the
/// room's "prpr" lights it; the other nine float their diamonds inside their halos, and the start and the end
/// show theirs.
class ParkourCourseWorld {
public:
    static constexpr int32_t GROUND = 3;
    static constexpr int32_t CHECKPOINTS = 10;
    // The course runs along x, the way that a robot placed with this heading looks.
    static constexpr double HEADING_ALONG_X = 180;
    static constexpr int32_t LEFT_Z = 20;
    static constexpr int32_t RIGHT_Z = 12;
    static constexpr int32_t MIDDLE_Z = 16;
    static constexpr int32_t START_X = 3;
    static constexpr int32_t FIRST_CHECKPOINT_X = 6;
    static constexpr int32_t CHECKPOINT_STEP_X = 5;
    static constexpr int32_t END_X = 30;
    /// Frames in which the items' models load and the lit checkpoint ends its animation.
    static constexpr int32_t SETTLE_FRAMES = 60;
    static constexpr double CELL = 16;

    ParkourCourseWorld() {
        PlaygroundScene::WITH_PLAYER = true;
        scene = EnterPlayground(world, Course());
        PlaygroundScene::WITH_PLAYER = false;
        if (!scene || !scene->pMainUserRobot) {
            scene = nullptr;
            return;
        }
        FillTheRoom(*scene);
        // The own robot waits at the start, looking along the course: the items' models load once seen.
        scene->Spawn(scene->pMainUserRobot, CellCentre(START_X - 2), GROUND * CELL, CellCentre(MIDDLE_Z),
                     HEADING_ALONG_X);
        world.frames(SETTLE_FRAMES);
        ParkourRespawnPointItemBehavior::ToggleAtCell(scene->pArena, FIRST_CHECKPOINT_X, GROUND, LEFT_Z);
        world.frames(SETTLE_FRAMES);
    }
    ~ParkourCourseWorld() { PlaygroundScene::WITH_PLAYER = false; }
    ParkourCourseWorld(const ParkourCourseWorld&) = delete;
    ParkourCourseWorld& operator=(const ParkourCourseWorld&) = delete;

    /// The checkpoints' behaviours, in the order of the course.
    std::vector<Ref<ParkourRespawnPointItemBehavior>> checkpoints() const {
        std::vector<Ref<ParkourRespawnPointItemBehavior>> found;
        for (int32_t index = 0; index < CHECKPOINTS; ++index) {
            const Ref<VoxelMeshObject> item = scene->pArena->GetMeshAt(CheckpointX(index), GROUND, CheckpointZ(index));
            if (const auto checkpoint = item ? As<ParkourRespawnPointItemBehavior>(item->GetBehaviorByType(
                                                   BehaviorType::BEHAVIOR_WORLD_PARKOUR_RESPAWN_POINT))
                                             : nullptr) {
                found.push_back(checkpoint);
            }
        }
        return found;
    }
    size_t robots() const { return scene->pRemoteRobotController->pAvatarList.size(); }

    PlaySceneWorld world;
    Ref<PlaygroundScene> scene;

private:
    static double CellCentre(int32_t cell) { return (cell + 0.5) * CELL; }
    static int32_t CheckpointX(int32_t index) { return FIRST_CHECKPOINT_X + (index / 2) * CHECKPOINT_STEP_X; }
    static int32_t CheckpointZ(int32_t index) { return index % 2 == 0 ? LEFT_Z : RIGHT_Z; }

    static Ref<UserArenaValueObject> Course() {
        LoadArenaCatalogues();
        RegisterCompiledModels("world");
        Ref<UserArenaValueObject> record = FlatMeadow(GROUND - 1);
        std::vector<Ref<BaseVoxelMeshValueObject>> items;
        items.push_back(PlacedItem("world_item_parkour_start", START_X, GROUND, MIDDLE_Z));
        for (int32_t index = 0; index < CHECKPOINTS; ++index) {
            items.push_back(
                PlacedItem("world_item_parkour_respawn_point", CheckpointX(index), GROUND, CheckpointZ(index)));
        }
        items.push_back(PlacedItem("world_item_parkour_end", END_X, GROUND, MIDDLE_Z));
        record->ParsedMeshesData = items;
        return record;
    }
};

}  // namespace tl::test
