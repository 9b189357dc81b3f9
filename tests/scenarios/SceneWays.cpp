#include "scenarios/SceneWays.h"

#include <chrono>

#include "client/game/scenes/editors/ArenaCreatorScene.h"
#include "client/game/scenes/editors/PrefabCreatorScene.h"
#include "client/game/scenes/editors/VehicleCreatorScene.h"
#include "client/managers/scene/SceneManager.h"
#include "client/online/game/GameModeQuickPlayFlow.h"
#include "client/online/game/MiningModeQuickPlayFlow.h"
#include "client/online/services/content/ContentGroup.h"
#include "scenarios/ProgramWorld.h"

namespace tl::test {
namespace {

constexpr bool PUBLIC_ROOM = true;
constexpr int32_t GAME_MODE_DEATHMATCH = 0;
constexpr int32_t GAME_MODE_CHAT = 3;
constexpr int32_t GAME_MODE_PARKOUR = 4;
constexpr int32_t GAME_MODE_MINING = 8;
constexpr int32_t GAME_MODE_HOME = 10;
constexpr const char* OFFLINE_WEAPON = "weapon_tile_3";
constexpr std::chrono::milliseconds CHOICE_WAIT{60000};

void Change(int32_t scene) {
    SceneManager::GetInstance()->ChangeScene(scene);
}

void QuickPlay(int32_t gameMode) {
    New<GameModeQuickPlayFlow>(gameMode, PUBLIC_ROOM);
}

/// Takes a weapon of the offline battles' choice once it shows.
bool TakeTheOfflineWeapon(ProgramWorld& world) {
    if (!world.TurnUntil([&world] { return world.Reachable(world.FindShown(OFFLINE_WEAPON)); }, CHOICE_WAIT)) {
        return false;
    }
    return world.TapOn(OFFLINE_WEAPON);
}

}  // namespace

const std::vector<SceneWay>& ScenesFromTheLobby() {
    static const std::vector<SceneWay> ways = {
        {"battle training", SceneManager::SCENE_ID_BATTLE_TUTORIAL,
         [] { Change(SceneManager::SCENE_ID_BATTLE_TUTORIAL); }, &TakeTheOfflineWeapon},
        {"horde", SceneManager::SCENE_ID_HORDE_MODE, [] { Change(SceneManager::SCENE_ID_HORDE_MODE); },
         &TakeTheOfflineWeapon},
        {"mine training", SceneManager::SCENE_ID_MINING_TUTORIAL,
         [] { Change(SceneManager::SCENE_ID_MINING_TUTORIAL); }, nullptr},
        {"parkour training", SceneManager::SCENE_ID_PARKOUR_TUTORIAL,
         [] { Change(SceneManager::SCENE_ID_PARKOUR_TUTORIAL); }, nullptr},
        {"battle", SceneManager::SCENE_ID_BATTLE, [] { QuickPlay(GAME_MODE_DEATHMATCH); }, nullptr},
        {"chat room", SceneManager::SCENE_ID_CHAT_SCENE, [] { QuickPlay(GAME_MODE_CHAT); }, nullptr},
        {"parkour course", SceneManager::SCENE_ID_PARKOUR_SCENE, [] { QuickPlay(GAME_MODE_PARKOUR); }, nullptr},
        {"mine", SceneManager::SCENE_ID_MINING_SCENE,
         [] { New<MiningModeQuickPlayFlow>(GAME_MODE_MINING, PUBLIC_ROOM); }, nullptr},
        {"home", SceneManager::SCENE_ID_HOME, [] { QuickPlay(GAME_MODE_HOME); }, nullptr},
        {"VIP lobby", SceneManager::SCENE_ID_VIP_LOBBY, [] { Change(SceneManager::SCENE_ID_VIP_LOBBY); }, nullptr},
        {"world editor", SceneManager::SCENE_ID_ARENA_CREATOR, [] { ArenaCreatorScene::OpenWithNewArena(); }, nullptr},
        {"robot editor", SceneManager::SCENE_ID_VEHICLE_CREATOR, [] { VehicleCreatorScene::OpenWithNewRobot(nullptr); },
         nullptr},
        {"prefab editor", SceneManager::SCENE_ID_PREFAB_CREATOR,
         [] { PrefabCreatorScene::OpenWithNewPrefab(ContentGroup::CONTENT_GROUP_LEVEL_PREFAB); }, nullptr},
    };
    return ways;
}

}  // namespace tl::test
