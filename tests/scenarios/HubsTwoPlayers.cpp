#include "scenarios/HubsTwoPlayers.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "client/config/VoxelConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/scenes/home/HomeScene.h"
#include "client/game/scenes/viplobby/VipLobbyScene.h"
#include "client/utils/voxel/managers/WorldChunkManager.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"

#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include "platform/image/Bitmap.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/geom/Geometry.h"
#include "scenarios/ProgramWorld.h"
#include "support/SaveScreen.h"
#include "support/play/PlayerWindow.h"

namespace tl::test {
namespace {

/// How long Ann's game may wait for a line of Bob's in all.
// Bob's game runs in a program of its own, on the machine's clock.
constexpr std::chrono::milliseconds BOB_WAIT{180000};
constexpr const char* HOME_PORTAL = "world_item_lobby_home_portal";
constexpr int32_t SETTLE_TURNS = 30;
// Through the portal, the backend's home room is joined before the home's scene is there.
constexpr std::chrono::milliseconds INTO_THE_HOME_WAIT{60000};
/// The portal's cell lies this many cells ahead of where the robot starts towards it.
constexpr int32_t CELLS_BEFORE_THE_PORTAL = 3;
constexpr const char* VIP_PORTAL = "world_item_lobby_vip_portal";
/// Far enough before the VIP portal that the robot comes into its reach by driving.
constexpr int32_t CELLS_BEFORE_THE_VIP_PORTAL = 5;
// The run-up into the VIP portal, counted in turns: for a player without a membership it is a stay.
constexpr int32_t VIP_DRIVE_TURNS = 600;

/// Puts Ann's robot on the floor `cellsBefore` cells south of the portal, facing it, and lets it settle; false when
/// the world has no such portal.
bool RunUpToThePortal(ProgramWorld& ann, const std::string& portalId, int32_t cellsBefore) {
    const Ref<VoxelMeshObject> portal = ItemOf(portalId);
    if (!portal) {
        return false;
    }
    const Ref<GameScene> lobby = GameScene::current();
    const VoxelConfig& config = *lobby->pArena->pChunkManager->pVoxelsConfig;
    const double grid = config.pGridSize;
    const BaseVoxelMeshValueObject& placed = *portal->pVO;
    lobby->Spawn(lobby->pMainUserRobot, config.pOffsetTileXInUnits + (placed.GridX + 0.5) * grid,
                 config.pOffsetTileYInUnits + placed.GridY * grid,
                 config.pOffsetTileZInUnits + (placed.GridZ - cellsBefore + 0.5) * grid, 0);
    ann.Turns(SETTLE_TURNS);
    return true;
}

}  // namespace

StageSpot MiddleOf(const Ref<DisplayObject>& target) {
    const Rectangle bounds = target->getBounds(nullptr);
    return {static_cast<int>(bounds.x + bounds.width / 2), static_cast<int>(bounds.y + bounds.height / 2)};
}

void SaveBoth(ProgramWorld& ann, PlayerWindow& bob, const std::string& name) {
    ann.Turns(2);
    SaveShownScreen(name + "-ann", *ann.context()->drawToBitmap());
    SaveScreen(name + "-bob", *bob.Screen());
}

bool TurnUntilBobSays(ProgramWorld& ann, PlayerWindow& bob, const std::string& text) {
    const auto deadline = std::chrono::steady_clock::now() + BOB_WAIT;
    while (!bob.WaitForLine(text, 0)) {
        if (std::chrono::steady_clock::now() >= deadline) {
            bob.ReportMissedStep("a line with \"" + text + "\"", "nothing came within " +
                                                                     std::to_string(BOB_WAIT.count()) +
                                                                     " ms while Ann's game turned on beside it");
            return false;
        }
        ann.Turns(TURNS_BETWEEN_LOOKS);
    }
    return true;
}

bool TurnAnnUntil(ProgramWorld& ann, PlayerWindow& bob, const std::string& step, const std::function<bool()>& done,
                  std::chrono::milliseconds bound) {
    if (ann.TurnUntil(done, bound)) {
        return true;
    }
    bob.ReportMissedStep("Ann's game to show that " + step,
                         "it did not within " + std::to_string(bound.count()) + " ms of Ann's turns");
    return false;
}

Ref<VoxelMeshObject> ItemOf(const std::string& catalogId) {
    const Ref<GameScene> scene = GameScene::current();
    if (!scene || !scene->pArena) {
        return nullptr;
    }
    for (const Ref<GameObject>& child : scene->pArena->gameObjects()) {
        const Ref<VoxelMeshObject> item = As<VoxelMeshObject>(child);
        if (item && item->baseCatalogItem() && item->baseCatalogItem()->Id == catalogId) {
            return item;
        }
    }
    return nullptr;
}

bool DriveAnnIntoTheHomePortal(ProgramWorld& ann) {
    if (!RunUpToThePortal(ann, HOME_PORTAL, CELLS_BEFORE_THE_PORTAL)) {
        return false;
    }
    ann.KeyDown(SDLK_w);
    const bool entered = ann.TurnUntil([] { return static_cast<bool>(HomeScene::current()); }, INTO_THE_HOME_WAIT);
    ann.KeyUp(SDLK_w);
    return entered;
}

bool DriveAnnIntoTheVipPortal(ProgramWorld& ann) {
    if (!RunUpToThePortal(ann, VIP_PORTAL, CELLS_BEFORE_THE_VIP_PORTAL)) {
        ADD_FAILURE() << "the plaza has its VIP portal";
        return false;
    }
    ann.KeyDown(SDLK_w);
    const bool entered = ann.TurnUntil([] { return static_cast<bool>(VipLobbyScene::current()); }, VIP_DRIVE_TURNS);
    ann.KeyUp(SDLK_w);
    return entered;
}

}  // namespace tl::test
