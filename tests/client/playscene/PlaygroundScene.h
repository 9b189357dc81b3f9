#pragma once

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "base/Json.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/rosters/GameRemoteRobotController.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/input/desktop/InputSchemeBaseDesktop.h"
#include "client/managers/scene/SceneManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameModesCatalogItemCollection.h"
#include "client/online/catalogs/content/BodySkinsCatalogItemCollection.h"
#include "client/online/catalogs/content/BulletCatalogItemCollection.h"
#include "client/online/catalogs/content/VehicleBodyCatalogItemCollection.h"
#include "client/online/catalogs/content/VehicleWeaponCatalogItemCollection.h"
#include "client/online/catalogs/content/WeaponSkinsCatalogItemCollection.h"
#include "client/online/catalogs/liveops/TutorialCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"

namespace tl::test {

inline constexpr int32_t PLAYER_ACTOR_ID = 4021;
inline constexpr int32_t PLAYER_ROOM_ID = 0;
inline constexpr const char* PLAYER_CHASSIS = "body_wheels_skin_default";

/// Loads the starter pack's robot catalogues, once per program.
inline void LoadRobotCatalogues() {
    static bool loaded = false;
    if (loaded) {
        return;
    }
    loaded = true;
    auto load = [](const auto& catalog, const std::string& file) {
        std::ifstream in("content/catalogues/" + file);
        std::stringstream text;
        text << in.rdbuf();
        catalog->LoadFromObject(ParseJson(text.str()).value(), std::nullopt);
    };
    load(CatalogsModel::pVehicleBodyCatalog, "carBodies.json");
    load(CatalogsModel::pBodySkinsCatalog, "carBodySkins.json");
    load(CatalogsModel::pVehicleWeaponCatalog, "carWeapons.json");
    load(CatalogsModel::pWeaponSkinsCatalog, "carWeaponSkins.json");
    load(CatalogsModel::pBulletsCatalog, "bullets.json");
    load(CatalogsModel::pGameModeCatalog, "gameModes.json");
    load(CatalogsModel::pTutorialCatalog, "tutorial.json");
}

/// A robot record of the signed-in player on a chassis of the pack.
inline Ref<UserVehicleValueObject> RobotRecord(int32_t actorId, const std::string& chassis = PLAYER_CHASSIS) {
    LoadRobotCatalogues();
    auto record = New<UserVehicleValueObject>();
    record->CreateFrom(
        actorId, As<BodySkinCatalogItemValueObject>(CatalogsModel::pBodySkinsCatalog->GetBaseValueObject(chassis)));
    return record;
}

/// The room record of a participant.
inline Ref<GameModeUserData> Participant(int32_t roomId, int32_t actorId) {
    auto record = New<GameModeUserData>();
    record->SmartfoxUserId = roomId;
    record->ActorId = actorId;
    return record;
}

/// The roster of a play scene that no game room drives.
class PlaygroundRoster final : public GameRemoteRobotController {
public:
    using GameRemoteRobotController::GameRemoteRobotController;
    bool isServerRelated() const override { return false; }
};

/// A play mode as small as a mode can be: it builds the world that its parameters carry and keeps a roster. It
/// counts its own per-frame hooks so that tests can see the scene's order.
class PlaygroundScene final : public GameScene {
public:
    explicit PlaygroundScene(Value params) : GameScene(std::move(params)) {}

    std::string sceneName() const override { return "PlaygroundScene"; }

    static Ref<PlaygroundScene> current() { return As<PlaygroundScene>(GameScene::current()); }

    /// Whether the scene builds the player's robot, drives it from the keyboard and follows it with the camera.
    static inline bool WITH_PLAYER = false;

    int32_t pUpdates = 0;
    int32_t pLateUpdates = 0;
    bool pWithRoster = true;

protected:
    void InitScene3D() override {
        if (const Ref<UserArenaValueObject>& world = UserSessionHelper::pGame->pLevel->pSelectedLevel) {
            pArena->Init(world);
            pKorvaneView->addChild(pArena);
            pArena->pChunkManager->OnContext3DReady();
        }
        if (pWithRoster) {
            pRemoteRobotController = New<PlaygroundRoster>(Ref<GameScene>(this));
        }
        if (WITH_PLAYER && pRemoteRobotController) {
            addPlayer();
        }
    }

    void addPlayer() {
        GameModels::Create();
        GameModels::pUser->ActorId = PLAYER_ACTOR_ID;
        pInputScheme = New<InputSchemeBattleDesktop>();
        pInputScheme->Initialize(pMainUserRobot);
        pInputScheme->Activate();
        pMainUserRobot->Init(RobotRecord(PLAYER_ACTOR_ID));
        pMainUserRobot->pGameModeData = Participant(PLAYER_ROOM_ID, PLAYER_ACTOR_ID);
        SpawnRobotOnCenterVoxel();
        pRemoteRobotController->Add(pMainUserRobot->pGameModeData, pMainUserRobot);
        AddCameraBehaviors();
    }
    void OnUpdate(double, double) override { ++pUpdates; }
    void OnLateUpdate(double, double) override { ++pLateUpdates; }
};

inline Ref<BaseScene> MakePlaygroundScene(const Value& params) {
    return New<PlaygroundScene>(params);
}

/// Registers the playground under the empty scene's id and changes to it with the world as its parameter, running
/// the frames that the change takes.
template <class World>
Ref<PlaygroundScene> EnterPlayground(World& world, const Ref<UserArenaValueObject>& record) {
    const Ref<SceneManager>& manager = SceneManager::GetInstance();
    manager->RegisterScene(SceneManager::SCENE_ID_TEST_EMPTY, "PlaygroundScene", &MakePlaygroundScene);
    Value params = Value::MakeMap();
    if (record) {
        params.set(GameScene::PARAM_LEVEL_DATA, Value(Ref<Object>(record)));
    }
    manager->ChangeScene(SceneManager::SCENE_ID_TEST_EMPTY, params);
    for (int32_t frame = 0; frame < 20 && !manager->IsSceneReady(); ++frame) {
        world.frame();
    }
    return PlaygroundScene::current();
}

inline constexpr int32_t ROOM_OF_ROBOTS = 20;

/// A start position packed as the room sends it: each half a coordinate + 1000.
inline int32_t Packed(double low, double high) {
    constexpr double PACK_OFFSET = 1000;
    return static_cast<int32_t>(low + PACK_OFFSET) | (static_cast<int32_t>(high + PACK_OFFSET) << 16);
}

/// The player's robot and nineteen others in a ring around it, as a room full of players shows them.
inline void FillTheRoom(PlaygroundScene& scene) {
    const Vec3 centre = scene.pMainUserRobot->position();
    for (int32_t index = 1; index < ROOM_OF_ROBOTS; ++index) {
        const double angle = index * 2 * 3.141592653589793 / (ROOM_OF_ROBOTS - 1);
        const double x = centre.x + 90 * std::cos(angle);
        const double z = centre.z + 90 * std::sin(angle);
        Ref<GameModeUserData> record = Participant(index, PLAYER_ACTOR_ID + index);
        record->VehicleData = RobotRecord(record->ActorId);
        record->InitialPositionXZ = Packed(x, z);
        record->InitialDirectionXZ = Packed(centre.x, centre.z);
        record->InitialPositionDirectionY = Packed(centre.y, centre.y);
        scene.pRemoteRobotController->Add(record);
    }
}

}  // namespace tl::test
