/*
 * Plays the mine's steps through the real controls: it drives the robot, opens the backpack and
 * taps its buttons, and finds where a cell can be held on the screen. Waits are bounded and steps
 * that do not come end in false or null; the backpack steps also record test expectations. Aiming
 * goes from a cell to a world point to a stage point through the scene's camera, so a spot holds
 * only until the camera or the robot moves. What a laser worked on is read back from logged lines.
 */
#include "scenarios/MiningSteps.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/itemlist/ItemRenderer.h"
#include "client/commonui/ui/BaseContainerDisplayer.h"
#include "client/commonui/ui/socialitems/MiningToolsBarDisplayer.h"
#include "client/commonui/ui/socialitems/SocialActionsHud.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/components/voxel/VoxelRayCastResult.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/game/scenes/mining/MiningScene.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "engine3d/CustomCamera3D.h"
#include "plovettecustom/Plovette.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/display/PlovetteStage.h"
#include "plovettecustom/geom/Geometry.h"
#include "scenarios/ProgramWorld.h"
#include "support/ExpectLog.h"

namespace tl::test {
namespace {

/// The backpack's panel slides up for a quarter of a second before its buttons stand still.
constexpr int32_t PANEL_SETTLE_TURNS = 40;
/// The plaza's quick-play portals to the mine; the robot starts towards one from a few cells before it.
constexpr const char* MINE_PORTAL = "world_item_lobby_mining_portal";
// Also sets the run-up for the drive into the portal, which starts from where the robot is put
// here.
constexpr int32_t CELLS_BEFORE_THE_PORTAL = 3;
// Turns given to the robot after it is put down, before a caller starts to drive.
constexpr int32_t SETTLE_TURNS = 40;
// Bounds both the wait for the portal to appear and the drive into it.
constexpr std::chrono::milliseconds LOBBY_WAIT{60000};

/// The placed item of a catalogue id in the running scene's world, or null.
Ref<VoxelMeshObject> ItemOf(const std::string& catalogId) {
    // Gives the first match in the arena's order when an id is placed more than once, as a portal
    // may be.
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

}  // namespace

bool StandBeforeTheMinesPortal(ProgramWorld& world) {
    // The lobby's items may come some time after the scene, so the portal is waited for rather
    // than looked up once.
    if (!world.TurnUntil([] { return static_cast<bool>(ItemOf(MINE_PORTAL)); }, LOBBY_WAIT)) {
        return false;
    }
    const Ref<VoxelMeshObject> portal = ItemOf(MINE_PORTAL);
    const Ref<GameScene> lobby = GameScene::current();
    const VoxelConfig& config = *lobby->pArena->pChunkManager->pVoxelsConfig;
    const double grid = config.pGridSize;
    const BaseVoxelMeshValueObject& placed = *portal->pVO;
    // Grid cells become world units: half a cell is added across and along to stand in a cell's
    // middle, but not in height, so the robot stands at the cell's bottom. For a portal at GridZ
    // 20 the place along is 20 - 3 + 0.5 = 17.5 cells from the offset.
    lobby->Spawn(lobby->pMainUserRobot, config.pOffsetTileXInUnits + (placed.GridX + 0.5) * grid,
                 config.pOffsetTileYInUnits + placed.GridY * grid,
                 config.pOffsetTileZInUnits + (placed.GridZ - CELLS_BEFORE_THE_PORTAL + 0.5) * grid, 0);
    world.Turns(SETTLE_TURNS);
    return true;
}

bool DriveUntilTheTrainingIsOffered(ProgramWorld& world) {
    world.KeyDown(SDLK_w);
    // The offer is recognised by its cancel button.
    const bool offered =
        world.TurnUntil([&world] { return static_cast<bool>(world.FindShown("cancel_button")); }, LOBBY_WAIT);
    // Released whether or not the offer came, since a key left down would keep the robot driving
    // through the following steps.
    world.KeyUp(SDLK_w);
    return offered;
}

Vec3 CellPointOnScreen(const MiningScene& scene, int32_t x, int32_t y, int32_t z, const Vec3& within) {
    const ChunkManager& mine = *scene.pArena->pChunkManager;
    const double grid = mine.pVoxelsConfig->pGridSize;
    // Starts at the cell's lowest corner and adds the shares of one cell's size: with a grid of
    // 40, a share of 0.25 moves the point by 10.
    Vec3 point;
    mine.ToWorldPosition(x, y, z, &point);
    point.x += grid * within.x;
    point.y += grid * within.y;
    point.z += grid * within.z;
    Vec3 onScreen;
    scene.pCamera->project(point, onScreen);
    return onScreen;
}

Vec3 CellOnScreen(const MiningScene& scene, int32_t x, int32_t y, int32_t z) {
    return CellPointOnScreen(scene, x, y, z, {0.5, 0.5, 0.5});
}

Vec3 CellTopOnScreen(const MiningScene& scene, int32_t x, int32_t y, int32_t z) {
    return CellPointOnScreen(scene, x, y, z, {0.5, 1, 0.5});
}

// Tries 18 points, 9 at half height and then 9 on the top, with the centre first at each height.
// The middle of the cell is thus the first point and the middle of its top the tenth. The camera
// is read as it stands, so the result should be used before the view changes.
std::optional<Vec3> SpotOnTheCell(MiningScene& scene, int32_t x, int32_t y, int32_t z) {
    constexpr double SHARES[] = {0.5, 0.25, 0.75};
    constexpr double HEIGHTS[] = {0.5, 1};
    const Ref<PlovetteStage> stage = Plovette::current() ? Plovette::current()->stage() : nullptr;
    ChunkManager& mine = *scene.pArena->pChunkManager;
    std::optional<Vec3> uncovered;
    for (const double up : HEIGHTS) {
        for (const double across : SHARES) {
            for (const double along : SHARES) {
                const Vec3 spot = CellPointOnScreen(scene, x, y, z, {across, up, along});
                // A point behind the camera can still project to coordinates inside the stage, so
                // its depth has to be above 0 as well.
                const bool onTheStage = spot.z > 0 && spot.x >= 0 && spot.x < ProgramWorld::STAGE_WIDTH &&
                                        spot.y >= 0 && spot.y < ProgramWorld::STAGE_HEIGHT;
                const Ref<DisplayObject> over = stage ? stage->hitTest(Point(spot.x, spot.y), true) : nullptr;
                // A hit on the stage itself means that no 2D part lies there; anything else would
                // take the tap instead of the mine.
                if (!onTheStage || (over && over != stage)) {
                    continue;
                }
                // Kept as the fallback even when another cell turns out to lie in front of it.
                if (!uncovered) {
                    uncovered = spot;
                }
                Vec3 origin;
                Vec3 direction;
                // The ray starts at the camera and runs through the stage point. The spot is good
                // only if the first block it meets is the wanted cell, compared on all three
                // coordinates.
                scene.pCamera->getPosition(origin, false);
                scene.pCamera->getPointDir(spot.x, spot.y, direction);
                const Ref<VoxelRayCastResult> hit = mine.HitTest(origin, direction);
                if (hit && hit->hit && hit->tileX == x && hit->tileY == y && hit->tileZ == z) {
                    return spot;
                }
            }
        }
    }
    return uncovered;
}

// Each step needs the one before it: the bag's button, the panel standing still, the tools tab,
// the filled list and then the first cell. A missing step is recorded as a failed expectation, and
// null is returned where the rest cannot go on.
Ref<ItemRenderer> OpenTheMiningTools(ProgramWorld& world, MiningScene& scene) {
    const bool bagShown =
        world.TurnUntil([&world] { return static_cast<bool>(world.FindShown("open_button")); }, MINING_PANEL_WAIT);
    EXPECT_TRUE(bagShown) << "the bag shows";
    if (!bagShown || !world.TapOn("open_button")) {
        return nullptr;
    }
    const Ref<SocialActionsHud> bag = scene.zozozaVadmsHud();
    EXPECT_TRUE(bag);
    if (!bag) {
        return nullptr;
    }
    // A tap aimed while the panel still slides could miss the tab's button.
    world.Turns(PANEL_SETTLE_TURNS);
    EXPECT_FALSE(world.FindShown("pets_button")) << "no pets in the mine";
    EXPECT_TRUE(world.TapOn("mining_tools_button"));
    const Ref<MiningToolsBarDisplayer> page = bag->miningToolsPage();
    // The page must be the current one and already hold tools; being open is not enough, as the
    // list could still be empty.
    const bool listed =
        page && world.TurnUntil(
                    [&] { return bag->currentPage() == Ref<BaseContainerDisplayer>(page) && !page->tools().empty(); },
                    MINING_PANEL_WAIT);
    EXPECT_TRUE(listed) << "the tools page lists the tools carried";
    if (!listed) {
        return nullptr;
    }
    world.Turns(PANEL_SETTLE_TURNS);
    const auto list = bag->GetComponentByName<ItemList>(MiningToolsBarDisplayer::LIST);
    const Ref<ItemRenderer> first = list ? list->GetItemRendererByIndex(0) : nullptr;
    EXPECT_TRUE(first && world.Reachable(first)) << "the first tool's cell takes a tap";
    // A cell that exists but cannot be reached by a tap is given back as null, so a caller never
    // holds a cell it cannot use.
    return first && world.Reachable(first) ? first : nullptr;
}

// The tap's own answer is not looked at; the question coming up is the proof that it worked. The
// result also needs the tap on the confirm button to be taken.
bool PutDownTheTool(ProgramWorld& world, const Ref<ItemRenderer>& tool) {
    world.TapOn(tool);
    const bool asked =
        world.TurnUntil([&world] { return static_cast<bool>(world.FindShown("confirm_button")); }, MINING_PANEL_WAIT);
    EXPECT_TRUE(asked) << "the player is asked where it goes";
    return asked && world.TapOn("confirm_button");
}

// Ends with the open bracket, so that the cell's numbers start right behind it.
std::string LaserStartWord(const std::string& player) {
    return "mining: " + player + "'s laser works on (";
}

std::vector<std::array<int32_t, 3>> LaserStarts(const RecordLoggedLines& log, const std::string& player) {
    const std::string word = LaserStartWord(player);
    std::vector<std::array<int32_t, 3>> cells;
    for (const std::string& line : log.containing(word)) {
        std::array<int32_t, 3> cell{};
        // Points just behind the bracket, wherever in the line the word stands, so a prefix before
        // it does no harm.
        const char* numbers = line.c_str() + line.find(word) + word.size();
        // For "(12, 3, 40)" the three numbers give the cell 12, 3, 40. A line with fewer readable
        // numbers is left out; a cell started on twice is listed twice.
        if (std::sscanf(numbers, "%d, %d, %d)", &cell[0], &cell[1], &cell[2]) == 3) {
            cells.push_back(cell);
        }
    }
    return cells;
}

}  // namespace tl::test
