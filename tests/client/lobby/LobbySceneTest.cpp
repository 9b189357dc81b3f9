// The lobby through the scene manager on an off-screen client: its world, the own robot placed by the scene the
// player comes from, and driving on the plaza.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "client/commonui/browser/BrowserConfiguration.h"
#include "client/commonui/choiceoverlay/configuration/ChoiceOverlayMainMenus.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/popups/SimpleTextPopup.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/components/worlditems/npcs/LobbyRobotBaseNPCBehavior.h"
#include "client/game/scenes/lobby/LobbyIntroFlow.h"
#include "client/game/scenes/lobby/LobbyScene.h"
#include "client/game/scenes/lobby/process/ProcessMoveForwardCamera.h"
#include "client/game/scenes/lobby/ui/LobbyHUD.h"
#include "client/input/InputScheme.h"
#include "client/lobby/LobbyWorld.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/scene/SceneManager.h"
#include "client/managers/seasons/SeasonManager.h"
#include "client/utils/errors/ServerError.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/utils/voxel/managers/WorldChunkManager.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/content/WorldItemCatalogItemValueObject.h"
#include "engine3d/CustomCamera3D.h"
#include "platform/stage/KeyCode.h"

namespace tl {
namespace {

using test::LobbyWorld;

// The side of a cell in world units. The tests state their tolerances as multiples of it, so 2 *
// GRID is 32 units.
constexpr double GRID = 16;

// Returns the first item in the arena with this catalog id, or null if there is none, so callers
// assert the result before they use it.
Ref<VoxelMeshObject> ItemOfUniqueId(const LobbyScene& scene, int32_t uniqueId) {
    for (const Ref<GameObject>& child : scene.pArena->gameObjects()) {
        const Ref<VoxelMeshObject> item = As<VoxelMeshObject>(child);
        // The arena also holds objects that are not voxel items, for which the cast gives null,
        // and an item may have no catalog entry. Both are tested before the id is read.
        if (item && item->baseCatalogItem() && item->baseCatalogItem()->UniqueId == uniqueId) {
            return item;
        }
    }
    return nullptr;
}

/// The centre of a cell in x and z and its floor in y, in world units.
Vec3 CellCentre(const LobbyScene& scene, int32_t x, int32_t y, int32_t z) {
    const VoxelConfig& config = *scene.pArena->pChunkManager->pVoxelsConfig;
    // Cell (30, 6, 33) gives x = 480 + 8 = 488, y = 96 and z = 528 + 8 = 536, each plus the
    // arena's offset on that axis. Only x and z get the half cell, as y is the floor.
    return Vec3(x * GRID + config.pOffsetTileXInUnits + GRID / 2, y * GRID + config.pOffsetTileYInUnits,
                z * GRID + config.pOffsetTileZInUnits + GRID / 2);
}

// Uses the one cell stored in the item's record, however many cells its model covers.
Vec3 CellCentre(const LobbyScene& scene, const VoxelMeshObject& item) {
    return CellCentre(scene, item.pVO->GridX, item.pVO->GridY, item.pVO->GridZ);
}

// The fixture only checks for a GPU and leaves entering the lobby to the tests, because some must
// first set session flags or leave another scene, and the lobby places the robot by these.
class LobbySceneTest : public testing::Test {
protected:
    void SetUp() override {
        if (!world.hasGpu()) {
            // A fatal failure in SetUp keeps the test's body from running, so a machine without a
            // GPU context reports this one cause.
            GTEST_FAIL() << "no off-screen GPU context: " << world.gpuError();
        }
    }

    LobbyWorld world;
};

// A change to the lobby loads what the scene will preload while it leaves the scene before, so that the scene finds
// it loaded: every resource of the scene's preloading node must be known before the scene is made.
TEST_F(LobbySceneTest, EveryResourceThatTheScenePreloadsIsKnownBeforeTheSceneIsMade) {
    // Asked before the lobby is entered, since afterwards the scene itself could have made its
    // resources known.
    const std::vector<std::string> ahead =
        SceneManager::GetInstance()->ResourcesKnownAhead(SceneManager::SCENE_ID_LOBBY);
    Ref<LobbyScene> scene = world.enterLobby();
    ASSERT_TRUE(scene);
    // With an empty list the loop below would pass without checking anything.
    ASSERT_FALSE(scene->preloadedResourceIds().empty());
    for (const std::string& id : scene->preloadedResourceIds()) {
        // The check goes one way: every preloaded id must be known ahead, but the list known ahead
        // may hold more.
        EXPECT_NE(std::find(ahead.begin(), ahead.end(), id), ahead.end()) << id;
    }
}

TEST_F(LobbySceneTest, AFirstVisitStartsOnTheDefaultSpawnPointFacingTheGuide) {
    // Set before the lobby is entered, because the robot is placed during the entry.
    UserSessionHelper::pSession->pFirstTimeInLobby = true;
    Ref<LobbyScene> scene = world.enterLobby();
    ASSERT_TRUE(scene);
    ASSERT_TRUE(scene->pArena->pChunkManager);
    const Ref<VoxelMeshObject> spawn = scene->pArena->GetMeshByCatalogId("world_item_spawn_point");
    ASSERT_TRUE(spawn);
    const Vec3 at = scene->pMainUserRobot->position();
    const Vec3 cell = CellCentre(*scene, *spawn);
    EXPECT_DOUBLE_EQ(at.x, cell.x);
    EXPECT_DOUBLE_EQ(at.z, cell.z);
    // The look-at marker stands straight north of the spawn point (at lower z): the robot faces it.
    Vec3 facing;
    scene->pMainUserRobot->getDir(facing, false);
    EXPECT_NEAR(facing.x, 0, 0.01);
    // North is towards lower z, so a robot that faces the marker has a direction close to (0, -1)
    // in x and z.
    EXPECT_LT(facing.z, -0.99);
    world.frames(30);
    world.save("lobby_first_visit");
}

TEST_F(LobbySceneTest, OfTwoFirstVisitorsOnOneSpawnPointTheOneWhoCameLaterStepsAside) {
    UserSessionHelper::pSession->pFirstTimeInLobby = true;
    Ref<LobbyScene> scene = world.enterLobby();
    ASSERT_TRUE(scene);
    const Ref<RobotAvatar> own = scene->pMainUserRobot;
    const Vec3 spot = own->position();
    constexpr int32_t OWN_ROOM_ID = 7;
    // The room id decides who gives way: the lower one came first. With 7 for the own robot, the
    // other two get 8 (came later) and 2 (came earlier).
    own->pGameModeData->SmartfoxUserId = OWN_ROOM_ID;
    // Someone who came into the room later shows up on the same spot: it is theirs to leave.
    const Ref<RobotAvatar> later = scene->pRemoteRobotController->Add(test::Participant(OWN_ROOM_ID + 1, 9001));
    ASSERT_TRUE(later);
    scene->Spawn(later, spot.x, spot.y, spot.z, 0);
    world.frames(5);
    // Exact equality after five frames: the own robot must not be nudged at all by someone who
    // came later.
    EXPECT_DOUBLE_EQ(own->position().x, spot.x);
    EXPECT_DOUBLE_EQ(own->position().z, spot.z);

    // Someone who was in the room first stands there too: the own robot takes the nearest free whole cell beside
    // the spawn point, keeping its heading.
    const Ref<RobotAvatar> earlier = scene->pRemoteRobotController->Add(test::Participant(OWN_ROOM_ID - 5, 9002));
    ASSERT_TRUE(earlier);
    scene->Spawn(earlier, spot.x, spot.y, spot.z, 0);
    Vec3 facing;
    // The heading is read before the frames in which the robot steps aside, to compare with the
    // one it has afterwards.
    own->getDir(facing, false);
    world.frames(2);
    const Vec3 moved = own->position();
    const double apart = std::hypot(moved.x - spot.x, moved.z - spot.z);
    // The lower bound keeps the robots clear of each other, and the upper one, 32 units, rules out
    // a free cell farther off.
    EXPECT_GE(apart, LobbyScene::SPAWN_SEPARATION_CELLS * GRID);
    EXPECT_LE(apart, 2 * GRID) << "the nearest free cell";
    // The step projected onto the heading. If the robot faces (0, -1) and moves by (16, 0), this
    // is 16 * 0 + 0 * -1 = 0; a step forward or back would give its own length instead.
    const double ahead = (moved.x - spot.x) * facing.x + (moved.z - spot.z) * facing.z;
    EXPECT_NEAR(ahead, 0, 0.01) << "beside the other robot, not in front of it or behind it, in the camera's view";
    // A step to either side passes: fmod(-16, 16) is -0.0, which compares equal to 0.
    EXPECT_EQ(std::fmod(moved.x - spot.x, GRID), 0);
    EXPECT_EQ(std::fmod(moved.z - spot.z, GRID), 0);
    Vec3 after;
    own->getDir(after, false);
    // Comparing z is enough here: it is close to -1 on a first visit, and a turn to either side
    // would bring it nearer to 0.
    EXPECT_NEAR(after.z, facing.z, 0.01);
    world.frames(30);
    world.save("lobby_spawn_stepped_aside");

    // Falling out of the world brings the robot back to the spawn point, clear of both who stand on it.
    scene->SetSpawnPosition(true);
    // Read without running a frame, so SetSpawnPosition must itself find a clear place and not
    // leave it to the stepping aside that happens in later frames.
    const Vec3 back = own->position();
    for (const Ref<RobotAvatar>& other : {earlier, later}) {
        const Vec3 there = other->position();
        EXPECT_GE(std::hypot(back.x - there.x, back.z - there.z), LobbyScene::SPAWN_SEPARATION_CELLS * GRID);
    }
}

TEST_F(LobbySceneTest, ALaterVisitStartsBesideOneOfThePlazasDirectionalSpawnPoints) {
    // The first-visit flag is not set here, so the lobby takes its other way of choosing a start.
    Ref<LobbyScene> scene = world.enterLobby();
    ASSERT_TRUE(scene);
    const Vec3 at = scene->pMainUserRobot->position();
    bool nearOne = false;
    for (const Ref<GameObject>& child : scene->pArena->gameObjects()) {
        const Ref<VoxelMeshObject> item = As<VoxelMeshObject>(child);
        // The catalog entry is tested before its type is read, as not every object in the arena is
        // an item with one.
        if (!item || !item->baseCatalogItem() ||
            item->baseCatalogItem()->Type != LobbyScene::TYPE_DIRECTIONAL_SPAWN_POINT) {
            continue;
        }
        const Vec3 cell = CellCentre(*scene, *item);
        // One match is enough, because which of the points is chosen is left open. The robot may
        // stand up to one cell away on each axis, so it need not be exactly on the point.
        nearOne = nearOne || (std::abs(at.x - cell.x) <= GRID && std::abs(at.z - cell.z) <= GRID);
    }
    EXPECT_TRUE(nearOne) << "robot at " << at.x << ", " << at.z;
}

// AnchorForPreviousScene is static and only maps ids, so no lobby is entered. A scene that should
// bring the player back to a certain place needs its row here.
TEST_F(LobbySceneTest, ScenesLeftChooseTheAnchorItemThatThePlayerComesBackTo) {
    struct Row {
        int32_t previous;
        int32_t anchor;
    };
    // Several scenes share an anchor, such as the three creators. The lobby itself and the id -1
    // give NO_ANCHOR, as do the home, the VIP lobby and the horde mode.
    const Row rows[] = {
        {SceneManager::SCENE_ID_ARENA_CREATOR, LobbyScene::ANCHOR_EDITORS},
        {SceneManager::SCENE_ID_VEHICLE_CREATOR, LobbyScene::ANCHOR_EDITORS},
        {SceneManager::SCENE_ID_PREFAB_CREATOR, LobbyScene::ANCHOR_EDITORS},
        {SceneManager::SCENE_ID_BATTLE, LobbyScene::ANCHOR_GAMES},
        {SceneManager::SCENE_ID_CHAT_SCENE, LobbyScene::ANCHOR_GAMES},
        {SceneManager::SCENE_ID_PARKOUR_TUTORIAL, LobbyScene::ANCHOR_GAMES},
        {SceneManager::SCENE_ID_MINING_TUTORIAL, LobbyScene::ANCHOR_MINING},
        {SceneManager::SCENE_ID_PET_EDITOR, LobbyScene::ANCHOR_PET_EDITOR},
        {SceneManager::SCENE_ID_VIP_LOBBY, LobbyScene::NO_ANCHOR},
        {SceneManager::SCENE_ID_HOME, LobbyScene::NO_ANCHOR},
        {SceneManager::SCENE_ID_HORDE_MODE, LobbyScene::NO_ANCHOR},
        {SceneManager::SCENE_ID_LOBBY, LobbyScene::NO_ANCHOR},
        {-1, LobbyScene::NO_ANCHOR},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(LobbyScene::AnchorForPreviousScene(row.previous), row.anchor) << "from scene " << row.previous;
    }
}

TEST_F(LobbySceneTest, ComingBackFromTheRobotEditorPlacesTheRobotNearTheBuildersYardFacingIt) {
    // The playground stands in for the editor: what counts is the id of the scene left.
    const Ref<SceneManager>& manager = SceneManager::GetInstance();
    // The playground's factory is registered under the editor's id, so the change to the lobby
    // sees the editor as the scene it leaves.
    manager->RegisterScene(SceneManager::SCENE_ID_VEHICLE_CREATOR, "PlaygroundScene", &test::MakePlaygroundScene);
    manager->ChangeScene(SceneManager::SCENE_ID_VEHICLE_CREATOR, Value::MakeMap());
    for (int32_t frame = 0; frame < 30 && !manager->IsSceneReady(); ++frame) {
        world.frame();
    }
    Ref<LobbyScene> scene = world.enterLobby();
    ASSERT_TRUE(scene);
    const Ref<VoxelMeshObject> yard = ItemOfUniqueId(*scene, LobbyScene::ANCHOR_EDITORS);
    ASSERT_TRUE(yard);
    // The yard's spawn point is the one at cell (30, 6, 33); the robot faces the yard's corner.
    const Vec3 at = scene->pMainUserRobot->position();
    const Vec3 spawn = CellCentre(*scene, 30, 6, 33);
    // The robot is put at an offset from the spawn point, so up to two cells (32 units) are
    // allowed on each axis.
    EXPECT_LE(std::abs(at.x - spawn.x), 2 * GRID);
    EXPECT_LE(std::abs(at.z - spawn.z), 2 * GRID);
    // A remainder of 0 by 1 means that the offset from the cell's centre has no fraction.
    EXPECT_EQ(std::fmod(at.x - spawn.x, 1), 0) << "the offsets are whole world units";
    const Vec3 corner = CellCentre(*scene, *yard);
    Vec3 facing;
    scene->pMainUserRobot->getDir(facing, false);
    // CellCentre gives the middle of the yard's cell; half a cell less on x and z is its corner,
    // the point the robot faces.
    const double toX = corner.x - GRID / 2 - at.x;
    const double toZ = corner.z - GRID / 2 - at.z;
    // The dot product is the distance to the corner times the cosine of the angle between heading
    // and corner. More than 0.99 of the distance means that the robot faces it to within about 8
    // degrees.
    EXPECT_GT(facing.x * toX + facing.z * toZ, 0.99 * std::hypot(toX, toZ));
}

TEST_F(LobbySceneTest, TheOwnRobotDrivesAcrossThePlaza) {
    // A first visit has a fixed start and heading, so the robot drives the same stretch in each
    // run.
    UserSessionHelper::pSession->pFirstTimeInLobby = true;
    Ref<LobbyScene> scene = world.enterLobby();
    ASSERT_TRUE(scene);
    world.frames(20);
    const Vec3 start = scene->pMainUserRobot->position();
    world.key(KeyCode::W, true);
    world.frames(60);
    world.key(KeyCode::W, false);
    // The key is up again by now, and the robot gets a few frames to come to rest before its place
    // is read.
    world.frames(10);
    const Vec3 end = scene->pMainUserRobot->position();
    // Height is left out of the distance, so a robot that merely falls or hops does not count as
    // driving.
    EXPECT_GT(std::hypot(end.x - start.x, end.z - start.z), 2 * GRID);
    EXPECT_NEAR(end.y, start.y, GRID) << "it stays on the plaza's floor";
    world.save("lobby_driving");
}

// The plaza is larger than its layout: driving west from the hills at its edge, the robot meets the world's wall and
// stays there, rather than driving off into the landscape and being put back on the plaza.
TEST_F(LobbySceneTest, TheOwnRobotDrivingOffThePlazasEdgeIsStoppedByTheWorldsWall) {
    constexpr int32_t HILL_CELL_X = 4;
    constexpr int32_t HILL_TOP_CELL_Y = 10;
    constexpr int32_t MIDDLE_CELL_Z = 48;
    constexpr double WEST = 270;
    constexpr int32_t FRAMES_TO_THE_EDGE_AND_BEYOND = 120;
    Ref<LobbyScene> scene = world.enterLobby();
    ASSERT_TRUE(scene);
    // The centre of cell 4 is 4 * 16 + 8 = 72 units from the world's west edge, which leaves a
    // stretch to drive before the wall.
    const Vec3 start = CellCentre(*scene, HILL_CELL_X, HILL_TOP_CELL_Y, MIDDLE_CELL_Z);
    scene->Spawn(scene->pMainUserRobot, start.x, start.y, start.z, WEST);
    world.frames(20);
    world.key(KeyCode::W, true);
    world.frames(FRAMES_TO_THE_EDGE_AND_BEYOND);
    world.key(KeyCode::W, false);
    world.frames(10);
    const Vec3 at = scene->pMainUserRobot->position();
    // The x of cell 0's west side, and so the edge of the voxel world.
    const double westEdge = scene->pArena->pChunkManager->pVoxelsConfig->pOffsetTileXInUnits;
    // From 72 units off the edge, the robot must get to less than 40. This tells a robot that
    // never moved from one that went wrong at the wall.
    EXPECT_LT(at.x, start.x - 2 * GRID) << "it drove";
    EXPECT_GE(at.x, westEdge) << "it is inside the world";
    // The robot must end within 16 units of the edge. One that fell out and was put back on the
    // plaza would be farther in.
    EXPECT_LT(at.x, westEdge + GRID) << "at the wall, not back on the plaza";
    // The robot drives along x only, so the wall must not push it sideways.
    EXPECT_NEAR(at.z, start.z, 1);
    world.save("lobby_at_the_worlds_edge");
}

}  // namespace
}  // namespace tl

namespace tl {
namespace {

// A plain fixture: each test sets the session's state first and then enters the lobby, which acts
// on that state. Tests that look at the HUD's title register the HUD's layouts before they enter.
class LobbyStartUpTest : public testing::Test {
protected:
    test::LobbyWorld world;
};

TEST_F(LobbyStartUpTest, AnErrorParkedBeforeTheLobbyIsShownOnceOnArrivalAndTheRoomIsJoined) {
    // The error is left in the session before there is a lobby, as a scene that failed would leave
    // it.
    UserSessionHelper::pError->pValue = ServerError::SceneCreationTimeOut;
    Ref<LobbyScene> scene = world.enterLobby();
    ASSERT_TRUE(scene);
    world.frames(2);
    // Showing the error also clears it, which is what keeps a later visit from showing it again.
    EXPECT_FALSE(UserSessionHelper::pError->pValue);
    EXPECT_FALSE(PopupManager::GetInstance()->IsAvailable()) << "the parked error's message is up";
    // The room is joined while the message is still up; it does not wait for the player to close
    // it.
    EXPECT_TRUE(scene->isJoiningRoom()) << "the start-up step ends by joining the lobby's room";
}

TEST_F(LobbyStartUpTest, AFirstSessionsFirstVisitPlaysTheIntroductionBeforeJoiningTheRoom) {
    world.registerHudLayouts();
    UserSessionHelper::pSession->pIsFirstSession = true;
    UserSessionHelper::pSession->pFirstTimeInLobby = true;
    Ref<LobbyScene> scene = world.enterLobby();
    ASSERT_TRUE(scene);
    ASSERT_TRUE(scene->introFlow());
    EXPECT_TRUE(scene->introFlow()->isRunning());
    const std::string titleId = SeasonManager::GetInstance()->GetNexusTitleTextureFile();
    // Checked before any frame runs, so the title's picture is already set when the entry is done.
    EXPECT_EQ(scene->pHud->title()->currentResourceId(), titleId) << "the welcome shows the season's title";
    EXPECT_FALSE(scene->isJoiningRoom()) << "no room while the cut-scene runs";
    EXPECT_FALSE(scene->pInputScheme->enabled()) << "the player cannot drive meanwhile";
    // The title's 2 + 2 + 2 seconds, its fade-out and the return, two greetings and the bars: about 15 s.
    world.frames(170, 100);
    // The 170 frames of 100 ms make 17 seconds, which leaves some room beyond the introduction's
    // length.
    EXPECT_EQ(scene->pHud->title()->alpha(), 0) << "the title has faded out";
    EXPECT_FALSE(scene->pHud->title()->visible());
    EXPECT_FALSE(scene->pHud->title()->currentResourceId()) << "and its picture has gone";
    // The scene drops the flow once it has ended, so code that asks for introFlow must expect
    // null.
    EXPECT_FALSE(scene->introFlow());
    EXPECT_TRUE(scene->isJoiningRoom());
    EXPECT_TRUE(scene->pInputScheme->enabled());
}

TEST_F(LobbyStartUpTest, AVisitWithoutTheWelcomeNeverLoadsTheLobbysTitle) {
    world.registerHudLayouts();
    Ref<LobbyScene> scene = world.enterLobby();
    // The title itself must exist; otherwise the missing picture below would prove nothing.
    ASSERT_TRUE(scene && scene->pHud->title());
    world.frames(2);
    EXPECT_FALSE(scene->introFlow());
    EXPECT_FALSE(scene->pHud->title()->currentResourceId()) << "nothing shows it";
}

TEST_F(LobbyStartUpTest, AReturningPlayerGetsTheRememberedScreensBackOnceAndAFirstSessionKeepsThemForLater) {
    // A browser opened from an overlay that itself came from a browser of the menu overlay.
    auto menu = New<ChoiceOverlayConfigurationLobby>(nullptr, nullptr, 0);
    // The parents lead from browser to inner, on to outerBrowser and then to menu, so overlays and
    // browsers alternate and menu is the end of the chain.
    auto outerBrowser = New<BrowserConfiguration>();
    outerBrowser->pParent = menu;
    auto inner = New<ChoiceOverlayConfigurationBuild>(outerBrowser, nullptr, 0);
    auto browser = New<BrowserConfiguration>();
    browser->pParent = inner;
    auto overlay = New<ChoiceOverlayConfigurationShop>(nullptr, nullptr, 0);
    const Ref<RegularSessionHelper>& session = UserSessionHelper::pSession;

    UserSessionHelper::pBrowser->pLast = browser;
    UserSessionHelper::pChoiceSessionHelper->pLast = overlay;
    session->pShouldOpenCreateRate = true;
    // The first visit is made as a first session, which must leave everything remembered
    // untouched. The second one below runs with the same objects and only this flag changed.
    session->pIsFirstSession = true;
    ASSERT_TRUE(world.enterLobby());
    EXPECT_EQ(UserSessionHelper::pChoiceSessionHelper->pLast, overlay) << "a first session leaves it for later";
    EXPECT_TRUE(session->pShouldOpenCreateRate);
    EXPECT_EQ(browser->pParent, inner);

    session->pIsFirstSession = false;
    ASSERT_TRUE(world.enterLobby());
    EXPECT_FALSE(UserSessionHelper::pChoiceSessionHelper->pLast) << "opened and forgotten";
    EXPECT_FALSE(session->pShouldOpenCreateRate);
    // The two steps in between, inner and outerBrowser, are skipped, so one close takes the player
    // back to the menu.
    EXPECT_EQ(browser->pParent, menu) << "the browser's close leads to the outermost overlay of its chain";
    // The ends of the walk: an overlay without a browser above it is its own outermost one, and
    // null gives null.
    EXPECT_EQ(LobbyScene::OutermostOverlayOf(menu), menu);
    EXPECT_FALSE(LobbyScene::OutermostOverlayOf(nullptr));
    // The session helper is static, so the browser would otherwise stay remembered after this
    // test.
    UserSessionHelper::pBrowser->pLast = nullptr;
}

TEST_F(LobbyStartUpTest, StartUpNoticesStillWaitingWhenThePlayerLeavesAreNotShownOverTheNextScene) {
    UserSessionHelper::pError->pValue = ServerError::SceneCreationTimeOut;
    Ref<LobbyScene> scene = world.enterLobby();
    ASSERT_TRUE(scene);
    world.frames(2);
    // The first notice has to be up, or the second one would open at once instead of waiting in
    // the queue.
    ASSERT_FALSE(PopupManager::GetInstance()->IsAvailable()) << "the first notice is up";
    // A second notice waits behind the first one; the player leaves before closing either.
    SimpleTextPopup::OpenWithQueue("KT_PERMISSION_WRITE_TEXT", scene->popupQueue(), "KT_PERMISSION_WRITE_TITLE");

    Ref<LobbyScene> next = world.enterLobby();
    ASSERT_TRUE(next);
    // Entering the lobby again must make a new scene; with the same one, nothing would have been
    // left.
    ASSERT_NE(next, scene);
    // Gives a notice that is still queued the time to come up, which would make the check below
    // fail.
    world.frames(10);
    EXPECT_TRUE(PopupManager::GetInstance()->IsAvailable()) << "the left lobby's notice came up over the next scene";
    // The test's own reference keeps the old scene alive, so it can still be asked whether it let
    // go of its queue.
    EXPECT_FALSE(scene->popupQueue());
}

TEST_F(LobbyStartUpTest, TheIntroductionFliesTheCameraFromHighOverTheGuideBackToThePlayersRobot) {
    world.registerHudLayouts();
    UserSessionHelper::pSession->pIsFirstSession = true;
    UserSessionHelper::pSession->pFirstTimeInLobby = true;
    Ref<LobbyScene> scene = world.enterLobby();
    ASSERT_TRUE(scene && scene->introFlow());
    const Ref<LobbyRobotBaseNPCBehavior> guide =
        As<LobbyRobotBaseNPCBehavior>(scene->pArena->GetWorldItemBehaviorByUniqueId(LobbyIntroFlow::GUIDE_UNIQUE_ID));
    // The guide's place is the reference for the whole flight, so both the behavior and its robot
    // must be there before it is read.
    ASSERT_TRUE(guide && guide->robot()) << "the plaza has its guide";
    Vec3 guideAt;
    guide->robot()->getPosition(guideAt, false);
    // Reads the camera's position anew on each call, so the test can compare points along the
    // flight.
    auto cameraAt = [&] {
        Vec3 at;
        scene->pCamera->getPosition(at, false);
        return at;
    };
    auto distance = [](const Vec3& a, const Vec3& b) {
        return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z);
    };

    world.frames(2);
    ASSERT_TRUE(scene->pHud->mainUIContainer()) << "main";
    ASSERT_TRUE(scene->pHud->title()) << "title";
    // Taken two frames into the flight, so the distances below allow for a little movement.
    const Vec3 start = cameraAt();
    EXPECT_NEAR(distance(start, guideAt), LobbyIntroFlow::ORBIT_DISTANCE, 25) << "it starts in orbit round the guide";
    EXPECT_GT(start.y, guideAt.y + 400) << "swung up high";
    // The robot is hidden, not absent: its position can still be read, and the last part of this
    // test expects it to be drawn again.
    EXPECT_TRUE(scene->pMainUserRobot->avoidRendering()) << "the player's robot is teleported in later";
    world.save("lobby_intro_flight_start");

    world.frames(30, 100);
    const Vec3 mid = cameraAt();
    const double flown = distance(mid, start);
    // Thirty frames of 100 ms are the 3000 ms used here. The distance is measured from point to
    // point, so a curved path or a change of speed would miss the expected length.
    EXPECT_NEAR(flown, 3000 * ProcessMoveForwardCamera::SPEED_PER_MS, 40) << "straight ahead at a steady speed";
    // The flight must lead towards the guide; the length alone would also fit a camera that flies
    // away from it.
    EXPECT_LT(distance(mid, guideAt), distance(start, guideAt));
    EXPECT_GT(scene->pHud->title()->alpha(), 0) << "the title fades in over the flight";
    world.save("lobby_intro_flight_title");

    // Another 7 seconds, about 10 in all: long enough for the camera's return, while the whole
    // introduction takes about 15.
    world.frames(70, 100);
    EXPECT_FALSE(scene->pMainUserRobot->avoidRendering()) << "shown again";
    EXPECT_LT(distance(cameraAt(), scene->pMainUserRobot->position()), 400) << "back behind the player's robot";
    world.save("lobby_intro_greeting");
}

}  // namespace
}  // namespace tl
