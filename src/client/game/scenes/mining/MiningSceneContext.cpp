/*
 * Serves shared screens while the mine runs, sends the own bot's dig requests to the room and
 * teleports the own robot between the pit and the surface. The scene is held weakly and locked on
 * use, so the context does not keep it alive, and moves, sky changes and HUD calls do nothing once
 * it is gone. The teleport keeps state between calls: the two target positions are looked up on
 * first use and kept until RestartLevel, while going up stores the place and view that going down
 * returns to.
 */
#include "client/game/scenes/mining/MiningSceneContext.h"

#include <cmath>
#include <numbers>

#include "client/config/VoxelConfig.h"
#include "client/game/arena/renderers/ArenaRenderer.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/components/worlditems/WorldItemBehavior.h"
#include "client/game/scenes/mining/MiningScene.h"
#include "client/game/scenes/mining/ui/MiningSceneHUD.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/catalogs/content/WorldSkydomeCatalogItemCollection.h"
#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/SFSGameConnection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/models/room/MiningGameData.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/content/WorldDressingCatalogItemValueObjects.h"

namespace tl {

MiningSceneContext::MiningSceneContext(const Ref<MiningScene>& scene) : mScene(scene) {}

// Without a connection for the mining mode the request is dropped; nothing is stored for sending
// it later.
void MiningSceneContext::StartMining(int32_t x, int32_t y, int32_t z, int32_t face) {
    if (const Ref<SFSGameConnection> connection =
            ConnectionController::GetInstance()->GetConnectionFor(MiningScene::GAME_MODE)) {
        connection->SendOnly(SFSCommand::MINING_LASER_BEGIN, Value::MakeList({x, y, z, face}));
    }
}

void MiningSceneContext::StopMining() {
    if (const Ref<SFSGameConnection> connection =
            ConnectionController::GetInstance()->GetConnectionFor(MiningScene::GAME_MODE)) {
        connection->SendOnlyNoParams(SFSCommand::MINING_LASER_END);
    }
}

// The flags are combined as bits. Until the game parameters are there, the answer leaves social
// items out.
int32_t MiningSceneContext::availableSocialActions() const {
    int32_t actions = SOCIAL_ACTION_CAMERA_MODE | SOCIAL_ACTION_MINING_TOOLS;
    if (CatalogsModel::pGameParameters && CatalogsModel::pGameParameters->pMiningHasGadgetsEnabled) {
        actions |= SOCIAL_ACTION_SOCIAL_ITEMS;
    }
    return actions;
}

Ref<Object> MiningSceneContext::hud() const {
    const Ref<MiningScene> scene = mScene.lock();
    return scene ? Ref<Object>(scene->pHud) : nullptr;
}

void MiningSceneContext::OnHideUI() {
    if (const Ref<MiningScene> scene = mScene.lock(); scene && scene->pHud) {
        scene->pHud->setVisible(false);
    }
}

void MiningSceneContext::OnShowUI() {
    if (const Ref<MiningScene> scene = mScene.lock(); scene && scene->pHud) {
        scene->pHud->setVisible(true);
    }
}

void MiningSceneContext::SkydomeColorChanged(const std::vector<uint32_t>& newColors) {
    const Ref<MiningScene> scene = mScene.lock();
    if (!scene || !scene->pArena || !scene->pArena->pArenaRenderer) {
        return;
    }
    const bool tinted = !newColors.empty();
    // An empty list means no tint: the record's own sky is taken, or id 0 while there is no
    // record. With colours it is sky 3, whatever the record says.
    const int32_t uniqueId =
        tinted ? TINTED_SKYDOME_UNIQUE_ID : (scene->pGameModeData ? scene->pGameModeData->pSkydome : 0);
    const auto skydome =
        As<WorldSkydomeCatalogItemValueObject>(CatalogsModel::pWorldSkydomesCatalog->GetByUniqueId(uniqueId));
    // An id that the catalog lacks leaves the present sky and fog as they are.
    if (!skydome) {
        return;
    }
    // The first colour becomes the fog only if the sky is colorizable; otherwise the sky's own fog
    // colour is used. Testing tinted first also keeps front() away from an empty list.
    const uint32_t fogColor =
        tinted && skydome->Colorizable ? newColors.front() : static_cast<uint32_t>(skydome->FogColor);
    const std::optional<std::vector<uint32_t>> colors = tinted ? std::optional(newColors) : skydome->DefaultColors();
    // The renderer gives the fog the sky's colour, unless the camera is under water.
    scene->pArena->pArenaRenderer->ChangeSkydome(skydome->ThemeSet, colors, skydome->RotationSpeed, fogColor);
}

// Without this, lookUpTargets would go on answering with the previous mine's positions, as it
// searches only while one of them is unset.
void MiningSceneContext::RestartLevel() {
    mExtractorPosition.reset();
    mLocationPosition.reset();
}

// Succeeds only with both targets. If either is missing, both are searched again on the next call,
// so items that are placed later are still found.
bool MiningSceneContext::lookUpTargets() {
    if (mExtractorPosition && mLocationPosition) {
        return true;
    }
    const Ref<MiningScene> scene = mScene.lock();
    if (!scene || !scene->pArena || !scene->pArena->pChunkManager) {
        return false;
    }
    const ChunkManager& mine = *scene->pArena->pChunkManager;
    const double half = mine.pVoxelsConfig->pGridSize / 2;
    const auto cellOf = [&](int32_t uniqueId) -> std::optional<Vec3> {
        const Ref<WorldItemBehavior> item = scene->pArena->GetWorldItemBehaviorByUniqueId(uniqueId);
        const Ref<VoxelMeshObject> placed = item ? item->mesh() : nullptr;
        if (!placed || !placed->pVO) {
            return std::nullopt;
        }
        Vec3 at;
        mine.ToWorldPosition(placed->pVO->GridX, placed->pVO->GridY, placed->pVO->GridZ, &at);
        // Half a grid step moves the point along x and z but leaves the height alone: with a grid
        // size of 10, x and z each grow by 5.
        at.x += half;
        at.z += half;
        return at;
    };
    mExtractorPosition = cellOf(EXTRACTOR_UNIQUE_ID);
    mLocationPosition = cellOf(LOCATION_UNIQUE_ID);
    return mExtractorPosition && mLocationPosition;
}

bool MiningSceneContext::hasTeleportTargets() {
    return lookUpTargets();
}

// The way down needs both targets too, and even then gives nothing until TeleportUp has stored a
// place.
std::optional<Vec3> MiningSceneContext::GetTeleportPosition(bool up) {
    if (!lookUpTargets()) {
        return std::nullopt;
    }
    return up ? mLocationPosition : mLeftFrom;
}

void MiningSceneContext::TeleportUp() {
    const Ref<MiningScene> scene = mScene.lock();
    if (!scene || !scene->pMainUserRobot || !lookUpTargets()) {
        return;
    }
    Vec3 at;
    scene->pMainUserRobot->getPosition(at, false);
    Vec3 ahead;
    scene->pMainUserRobot->getDir(ahead, false);
    // The place must be stored before the robot is moved. The view is kept as a point at the
    // robot's own height: from (10, 5, 20) looking along (0, 0, 1) it is (10, 5, 120).
    mLeftFrom = at;
    mLeftLookingAt.init(at.x + ahead.x * LOOK_AHEAD, at.y, at.z + ahead.z * LOOK_AHEAD);
    putOwnRobotAt(*mLocationPosition, *mExtractorPosition);
}

void MiningSceneContext::TeleportDown() {
    const Ref<MiningScene> scene = mScene.lock();
    if (!scene) {
        return;
    }
    // Nothing to go back to: the robot arrives as at the round's start rather than at the world's corner.
    if (!mLeftFrom) {
        scene->SpawnUserFacingMiningArea();
        return;
    }
    putOwnRobotAt(*mLeftFrom, mLeftLookingAt);
}

void MiningSceneContext::putOwnRobotAt(const Vec3& position, const Vec3& lookAt) {
    const Ref<MiningScene> scene = mScene.lock();
    if (!scene || !scene->pMainUserRobot) {
        return;
    }
    const double dx = lookAt.x - position.x;
    const double dz = lookAt.z - position.z;
    // The heading is in degrees from the +z axis, since x goes first into atan2: a target straight
    // along +x gives 90, one along +z gives 0. With both points on the same spot there is no
    // direction, and atan2 would turn the robot to 0, so its heading is kept.
    const double heading = dx == 0 && dz == 0 ? GameScene::KEEP_HEADING : std::atan2(dx, dz) * 180 / std::numbers::pi;
    scene->Spawn(scene->pMainUserRobot, position.x, position.y, position.z, heading);
}

// The base goes first, while hud() and the show and hide hooks can still reach the scene.
void MiningSceneContext::Dispose() {
    BaseSceneContext::Dispose();
    mScene.reset();
}

}  // namespace tl
