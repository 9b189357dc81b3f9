/*
 * Offers the stateless steps from which an offline battle scene is put together, each working on
 * objects that the scene already owns. LoadWorld comes before QueueChunkPreparation, which queues
 * nothing while the arena has no chunk manager. The record from MakeOwnRecord is passed to
 * BuildOwnRobot, which ties it to the main robot and the roster. FindSpot and SpotPosition turn a
 * marker placed in the world into coordinates, on which MakeGuide and PlaceOnSpot stand a robot.
 */
#include "client/game/scenes/battlebase/OfflineBattleSetup.h"

#include <utility>
#include <vector>

#include "base/Log.h"
#include "client/app/GlobalData.h"
#include "client/config/OSConfig.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/behaviors/RobotAvatarPhysicsBehavior.h"
#include "client/game/components/avatar/npc/RobotAvatarFactory.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/rosters/BaseRemoteRobotController.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/components/worlditems/WorldItemBehavior.h"
#include "client/game/scenes/battle/ui/BattleReticule.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/game/scenes/game/ui/BattleHUDBase.h"
#include "client/input/desktop/InputSchemeBaseDesktop.h"
#include "client/input/mobile/InputSchemeBattleJoystickMobile.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/managers/sound/DistanceBasedMusicPlayer.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/HalvaneModel.h"
#include "client/online/models/player/SettingsModel.h"
#include "client/online/models/player/UserProgressionModel.h"
#include "client/online/models/player/UserSessionModel.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/utils/process/ProcessQueue.h"
#include "client/utils/process/specific/ProcessChunksPrepare.h"
#include "client/utils/voxel/managers/WorldChunkManager.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "plovettecustom/display/Sprite.h"

namespace tl {

bool OfflineBattleSetup::LoadWorld(GameScene& scene, const std::string& resourceId) {
    const Ref<Resource> resource = ResourceManager::GetInstance()->GetResource(resourceId);
    const Value content = resource ? resource->content() : Value();
    Arena& arena = *scene.pArena;
    arena.pRealTimeSkydome = true;
    // A missing resource leaves the content empty, so loading counts as failed. The steps below
    // still run, and the arena is put in the view either way; only the returned flag tells the
    // caller.
    const bool loaded = content.isBytes() && arena.InitFromBytearray(content.asBytes());
    if (arena.pChunkManager) {
        arena.pChunkManager->InitLineChecker();
    }
    arena.setWorldClientTestMode(true);
    // An arena that is already shown keeps its parent, so loading again does not add it twice.
    if (!arena.parent()) {
        scene.pKorvaneView->addChild(scene.pArena);
    }
    return loaded;
}

void OfflineBattleSetup::QueueChunkPreparation(GameScene& scene, const std::string& message) {
    if (scene.pArena->pChunkManager) {
        scene.pInitializationProcessQueue->Register(
            New<ProcessChunksPrepare>(scene.pArena->pChunkManager, message, true));
    }
}

Ref<RobotAvatar> OfflineBattleSetup::MakeGuide(const GameScene& scene, int32_t npcType, const WorldItemBehavior* spot) {
    Ref<RobotAvatar> guide = RobotAvatarFactory::GetNPC(npcType, 0);
    if (!guide) {
        return nullptr;
    }
    guide->InitializeNow();
    // Without a spot the guide is returned initialised, but neither placed nor turned.
    if (spot) {
        const Vec3 at = SpotPosition(*spot);
        guide->setPosition(at.x, at.y, at.z, false);
        guide->pPosition = at;
        // The turn comes after the placing, because FaceRobot works from the position the guide
        // has at that moment.
        FaceRobot(*guide, *scene.pMainUserRobot);
    }
    return guide;
}

void OfflineBattleSetup::DisposeGuide(GameScene& scene, Ref<RobotAvatar>& guide) {
    // The caller's reference is emptied first, so a second call finds null and returns, while the
    // local one keeps the robot alive until it is disposed.
    const Ref<RobotAvatar> leaving = std::exchange(guide, nullptr);
    if (!leaving) {
        return;
    }
    if (scene.pRemoteRobotController) {
        // The guide is erased by reference rather than by participant id, so this works for one
        // that has no record.
        std::erase(scene.pRemoteRobotController->pAvatarList, leaving);
    }
    leaving->Dispose();
}

void OfflineBattleSetup::ShowReticule(GameScene& scene, const BattleHUDBase& hud) {
    if (hud.pReticule) {
        hud.pReticule->InitReferences(scene.pMainUserRobot);
        scene.pPlovetteView->addChild(hud.pReticule->pReticuleContainer);
    }
}

void OfflineBattleSetup::PlayAmbience() {
    if (const Ref<DistanceBasedMusicPlayer>& music = GlobalData::GetInstance()->pMusicPlayer) {
        music->Play(SoundConfig::BATTLE_TUTORIAL_AMBIENCE());
    }
}

int32_t OfflineBattleSetup::CreateInputScheme(GameScene& scene) {
    const Ref<UserModel>& user = GameModels::pUser;
    int32_t controls = DESKTOP_CONTROLS;
    if (OSConfig::IsMobile()) {
        // Only mobile reads the player's saved choice. With a saved type of 2, mobile switches the
        // joystick to 2 and returns 2, while desktop returns 1; mobile without a user or settings
        // also falls back to 1.
        controls = user && user->Settings ? user->Settings->MobileControlsType : DESKTOP_CONTROLS;
        auto joystick = New<InputSchemeBattleJoystickMobile>();
        joystick->Initialize(scene.pMainUserRobot);
        joystick->ChangeControlsType(controls);
        scene.pInputScheme = joystick;
    } else {
        auto desktop = New<InputSchemeBattleDesktop>(true);
        desktop->Initialize(scene.pMainUserRobot);
        scene.pInputScheme = desktop;
    }
    // A scheme whose view is not a display object still takes input but adds nothing to the 2D
    // view.
    if (const Ref<DisplayObject> view = As<DisplayObject>(scene.pInputScheme->view())) {
        scene.pPlovetteView->addChild(view);
    }
    return controls;
}

Ref<GameModeUserData> OfflineBattleSetup::MakeOwnRecord(double health) {
    const Ref<UserModel>& user = GameModels::pUser;
    auto record = New<GameModeUserData>();
    record->SmartfoxUserId = OWN_ID;
    record->State = STATE_PLAYING;
    // Current and maximum health start equal: a value of 500 gives a full 500 of 500.
    record->Health = health;
    record->MaxHealth = health;
    // Without a user the record keeps its default name, level and ids. A user must already have
    // Progression and Halvane, since both are read directly.
    if (user) {
        record->SocialRegion = user->Country;
        record->setName(user->UserName);
        record->Level = user->Progression->Level;
        record->ActorId = user->ActorId;
        record->ProfileId = user->Halvane->ProfileId;
    }
    return record;
}

void OfflineBattleSetup::BuildOwnRobot(GameScene& scene, const Ref<GameModeUserData>& record) {
    const Ref<UserModel>& user = GameModels::pUser;
    const Ref<UserVehicleValueObject> selected = user ? user->Session->Vehicle->selectedVehicle() : nullptr;
    const Ref<UserVehicleValueObject> copy = selected ? As<UserVehicleValueObject>(selected->Clone()) : nullptr;
    // With no selected robot the main robot is not initialised, yet it still gets the record, with
    // null VehicleData, and joins the roster.
    if (copy) {
        scene.pMainUserRobot->Init(copy);
    } else {
        LogWarn("offline battle: the player has no robot to drive");
    }
    // The record points at the same clone the robot was built from, not at the player's selected
    // vehicle.
    record->VehicleData = copy;
    scene.pMainUserRobot->pGameModeData = record;
    scene.pRemoteRobotController->Add(record, scene.pMainUserRobot);
}

Ref<WorldItemBehavior> OfflineBattleSetup::FindSpot(const Arena& arena, int32_t id) {
    // The lookup is called on a non-const object; the cast allows that for a const arena, and the
    // list it returns is only read here.
    GameObject& world = const_cast<Arena&>(arena);
    GameObject::BehaviorList& found = world.GetBehaviorListByUniqueId(id, true);
    // Only the first match is looked at: if it is not a world item the answer is null, even when a
    // later one would fit.
    return found.empty() ? nullptr : As<WorldItemBehavior>(found.front());
}

Vec3 OfflineBattleSetup::SpotPosition(const WorldItemBehavior& spot) {
    const Ref<VoxelMeshObject> mesh = spot.mesh();
    const Ref<Arena> arena = mesh ? As<Arena>(mesh->pParentGameObject.lock()) : nullptr;
    // The cell can be converted only through the arena that holds the mesh; if any link is
    // missing, the spot's own world coordinates are used, without the half-cell shift.
    if (!mesh || !mesh->pVO || !arena || !arena->pChunkManager) {
        return Vec3(spot.pWorldX, spot.pWorldY, spot.pWorldZ);
    }
    const ChunkManager& chunks = *arena->pChunkManager;
    Vec3 at;
    chunks.ToWorldPosition(mesh->pVO->GridX, mesh->pVO->GridY, mesh->pVO->GridZ, &at);
    // With a grid size of 16 the half is 8, so a cell that starts at x 160 gives 168. Dividing by
    // 2.0 keeps the fraction of an odd size, and without a configuration the point stays
    // unshifted. The height is left alone, so a robot is not raised by half a cell.
    const double half = chunks.pVoxelsConfig ? chunks.pVoxelsConfig->pGridSize / 2.0 : 0;
    at.x += half;
    at.z += half;
    return at;
}

bool OfflineBattleSetup::PlaceOnSpot(const RobotAvatar& robot, const Vec3& position) {
    const auto physics = As<RobotAvatarPhysicsBehavior>(robot.GetBehaviorByType(BehaviorType::BEHAVIOR_PHYSICS));
    // The move goes through the physics behaviour, so a robot without one stays where it is and
    // the caller learns it from the result.
    if (!physics) {
        return false;
    }
    physics->ForceWorldPosition(position.x, position.y, position.z, 0, true);
    return true;
}

void OfflineBattleSetup::FaceRobot(RobotAvatar& robot, const RobotAvatar& target) {
    Vec3 at;
    robot.getPosition(at, false);
    const Vec3 other = target.position();
    // Using the robot's own height keeps it from tilting: from (0, 10, 0) towards a target at (30,
    // 50, 40) it looks at (30, 10, 40).
    robot.lookAt(other.x, at.y, other.z);
}

}  // namespace tl
