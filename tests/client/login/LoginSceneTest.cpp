/*
 * Takes the login scene through the real SceneManager in an off-screen play world and checks the
 * state it opens in, its camera, its resources and its way out to the next scene. What decides the
 * first state, such as LoginHelper's fields and the known accounts, is static or stored and must
 * be set before enterLogin(). World frames then drive camera flights, portal and robots. Tests
 * that need the real arena call OfferLoginWorld before entering. The last test loads that arena
 * without a scene to check the ground under the fixed cells.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

#include "base/ByteArray.h"
#include "base/math/Vec3.h"
#include "client/commonui/choiceoverlay/configuration/ChoiceOverlayTrainingAndShareMenus.h"
#include "client/game/arena/renderers/ArenaBackgroundRenderer.h"
#include "client/game/arena/renderers/ArenaRenderer.h"
#include "client/game/arena/renderers/SkyDome.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/camera/CameraController.h"
#include "client/game/components/meshes/DynamicMesh.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/scenes/login/GameLoginScene.h"
#include "client/game/scenes/login/states/LoginStateLoginWithUsers.h"
#include "client/game/scenes/login/states/LoginStateNewUserIntro.h"
#include "client/managers/application/NativeApplicationController.h"
#include "client/managers/crossproduct/CrossProductController.h"
#include "client/managers/crossproduct/CrossProductDataActiveUser.h"
#include "client/managers/crossproduct/CrossProductDataModel.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/managers/scene/SceneManager.h"
#include "client/managers/scene/SceneStateManager.h"
#include "client/playscene/PlaySceneWorld.h"
#include "client/utils/errors/ServerError.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/utils/storage/LoginHelper.h"
#include "client/utils/voxel/formats/blobs/ContentBlobParser.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "engine3d/CustomCamera3D.h"
#include "platform/storage/PrivateFiles.h"

namespace tl {
namespace {

using test::PlaySceneWorld;

// Lies much further out on z than LOGIN_VIEW, 790 against 398, which lets a test tell from z alone
// that a flight is not over yet.
const Vec3 PRESENTATION_VIEW(268, 212, 790);
// Relative to the working directory, so the tests have to be started from the folder that holds
// "build".
constexpr const char* LOGIN_WORLD_FILE = "build/content/assets/worlds/login_arena.world";

// A file that cannot be opened gives empty bytes and no error, so callers who depend on the
// content must check for that. Binary mode keeps line-end bytes as they are.
Bytes ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

/// The compiled login world under the arena's resource id, loaded, as the content server hands it over.
void OfferLoginWorld() {
    // Has to run before the scene is entered, because the scene looks for its arena under this id.
    // The content is set directly, so no request to a server is needed.
    Ref<Resource> resource =
        ResourceManager::GetInstance()->AddDynamicResource("arena.login_01", std::nullopt, "byte-array");
    resource->setContent(Value(ReadFile(LOGIN_WORLD_FILE)));
}
const Vec3 LOGIN_VIEW(175, 299, 398);

// Each test gets a world of its own, but LoginHelper is static: its validity flag is cleared
// before and after, so that a test starts as a newcomer unless it says otherwise.
class LoginSceneTest : public testing::Test {
protected:
    void SetUp() override {
        if (!world.hasGpu()) {
            // A fatal failure in SetUp keeps the test body from running; a machine without a GPU
            // context thus reports a failure and not a skipped test.
            GTEST_FAIL() << "no off-screen GPU context: " << world.gpuError();
        }
        LoginHelper::pIsValidData = false;
    }

    void TearDown() override { LoginHelper::pIsValidData = false; }

    // Asks for the login scene and runs frames until the manager reports it ready. Callers check
    // the result with ASSERT_TRUE before they use it.
    Ref<GameLoginScene> enterLogin() {
        const Ref<SceneManager>& manager = SceneManager::GetInstance();
        manager->ChangeScene(SceneManager::SCENE_ID_LOGIN, Value::MakeMap());
        // The limit of 40 frames turns a scene that never gets ready into a failed check and not
        // an endless loop.
        for (int32_t frame = 0; frame < 40 && !manager->IsSceneReady(); ++frame) {
            world.frame();
        }
        return GameLoginScene::current();
    }

    // Returns a copy, so a position taken during a flight can still be compared after the camera
    // has moved on.
    static Vec3 cameraAt(const GameLoginScene& scene) {
        Vec3 at;
        scene.pCamera->getPosition(at, false);
        return at;
    }

    static void expectNear(const Vec3& actual, const Vec3& expected) {
        EXPECT_NEAR(actual.x, expected.x, 0.01);
        EXPECT_NEAR(actual.y, expected.y, 0.01);
        EXPECT_NEAR(actual.z, expected.z, 0.01);
    }

    // A flight is a behaviour on the camera controller that is gone once the flight has ended, so
    // its presence is the sign of a camera under way.
    static bool flying(const GameLoginScene& scene) {
        return static_cast<bool>(scene.pCameraController->GetBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_TWEEN_TO));
    }

    PlaySceneWorld world;
};

// The first state puts the camera in place directly. A flight at this point would show the player
// the camera travelling from a place never meant to be seen.
TEST_F(LoginSceneTest, ANewcomerArrivesAtThePresentationWithTheCameraAlreadyInPlace) {
    Ref<GameLoginScene> scene = enterLogin();
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->pStateManager->pCurrentStateId, GameLoginScene::STATE_PRESENTATION);
    EXPECT_FALSE(scene->pFirstSetup);
    EXPECT_FALSE(flying(*scene));
    expectNear(cameraAt(*scene), PRESENTATION_VIEW);
}

// A change to the login scene loads what the scene will preload while it leaves the scene before, so that the scene
// finds it loaded: every resource of the scene's preloading node must be known before the scene is made.
TEST_F(LoginSceneTest, EveryResourceThatTheScenePreloadsIsKnownBeforeTheSceneIsMade) {
    // Asked before the scene exists; afterwards the answer would prove nothing about knowing
    // ahead.
    const std::vector<std::string> ahead =
        SceneManager::GetInstance()->ResourcesKnownAhead(SceneManager::SCENE_ID_LOGIN);
    Ref<GameLoginScene> scene = enterLogin();
    ASSERT_TRUE(scene);
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(scene->preloadedResourceIds().empty());
    for (const std::string& id : scene->preloadedResourceIds()) {
        // Checked in one direction only: more ids may be known ahead than the scene preloads, but
        // not fewer.
        EXPECT_NE(std::find(ahead.begin(), ahead.end(), id), ahead.end()) << id;
    }
}

// The validity flag alone leads to the form here. With known accounts in the app group, the same
// flag leads to the row of robots instead.
TEST_F(LoginSceneTest, ARememberedLoginOpensTheLoginForm) {
    LoginHelper::pIsValidData = true;
    Ref<GameLoginScene> scene = enterLogin();
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->pStateManager->pCurrentStateId, GameLoginScene::STATE_LOGIN);
    expectNear(cameraAt(*scene), LOGIN_VIEW);
}

TEST_F(LoginSceneTest, AnErrorParkedByTheSceneThatEndedTheSessionIsShownOnceOnArrival) {
    // Stands for the scene before, which could not show the error itself and left it in this
    // static place.
    UserSessionHelper::pError->pValue = ServerError::SceneCreationTimeOut;
    Ref<GameLoginScene> scene = enterLogin();
    ASSERT_TRUE(scene);
    world.frames(2);
    // The value is taken out when it is shown, so a later arrival does not show it again. The
    // popup on display is seen by the manager no longer being available.
    EXPECT_FALSE(UserSessionHelper::pError->pValue);
    EXPECT_FALSE(PopupManager::GetInstance()->IsAvailable());
}

TEST_F(LoginSceneTest, ALogOutForgetsTheMenuThatTheLobbyWouldHaveReopenedForThePlayer) {
    // The last menu is kept in the static session helper and would outlive the player it belonged
    // to if entering the login scene did not clear it.
    UserSessionHelper::pChoiceSessionHelper->pLast = New<ChoiceOverlayConfigurationBattleTutorial>(nullptr, nullptr, 0);
    Ref<GameLoginScene> scene = enterLogin();
    ASSERT_TRUE(scene);
    EXPECT_FALSE(UserSessionHelper::pChoiceSessionHelper->pLast) << "whoever logs in next would get it";
}

TEST_F(LoginSceneTest, LaterStateChangesFlyTheCameraForASecondAndAskingAgainChangesNothing) {
    Ref<GameLoginScene> scene = enterLogin();
    ASSERT_TRUE(scene);
    scene->ToLogin();
    EXPECT_EQ(scene->pStateManager->pCurrentStateId, GameLoginScene::STATE_LOGIN);
    // Two frames are enough for the flight to begin but not to end: z is on its way from 790 to
    // 398 and must still be above 398.
    world.frames(2);
    EXPECT_TRUE(flying(*scene));
    const Vec3 midway = cameraAt(*scene);
    EXPECT_GT(midway.z, LOGIN_VIEW.z);
    // Seventy frames outlast the flight of one second. The behaviour must be gone by then and the
    // camera exactly at its goal.
    world.frames(70);
    EXPECT_FALSE(flying(*scene));
    expectNear(cameraAt(*scene), LOGIN_VIEW);

    // The scene is already in this state, so asking again must not start a new flight from the
    // goal to itself.
    scene->ToLogin();
    world.frames(1);
    EXPECT_FALSE(flying(*scene));
    scene->ToPresentation();
    world.frames(70);
    EXPECT_EQ(scene->pStateManager->pCurrentStateId, GameLoginScene::STATE_PRESENTATION);
    expectNear(cameraAt(*scene), PRESENTATION_VIEW);
}

TEST_F(LoginSceneTest, TheSceneBuildsTheLoginWorldAndShowsItFromTheWelcomeView) {
    OfferLoginWorld();
    Ref<GameLoginScene> scene = enterLogin();
    ASSERT_TRUE(scene);
    ASSERT_TRUE(scene->pArena->pChunkManager);
    // The highest tile is 9, so the robot on show at y 10 stands right on top of it.
    EXPECT_EQ(scene->pArena->pChunkManager->GetHighestTile(14, 35), 9);
    EXPECT_TRUE(scene->pArena->WorldClientTestMode());
    world.frames(5);
    // The saved pictures are there to be looked at; the test compares them with nothing.
    world.save("login_presentation");
    scene->ToLogin();
    world.frames(70);
    world.save("login_form_view");
}

// The arena's sky and landscape are read from its world's record before the scene is made, so that a change to the
// scene loads them in its idle frames: they must be the ones that the arena then shows.
TEST_F(LoginSceneTest, TheWorldsRecordNamesTheSkyAndTheLandscapeThatTheArenaShows) {
    OfferLoginWorld();
    // Parsed here from the same bytes that the scene gets, independently of the scene, so that the
    // two results can be held against each other.
    Ref<UserArenaValueObject> record = New<UserArenaValueObject>();
    ASSERT_TRUE(ContentBlobParser::Arena.Import(ReadFile(LOGIN_WORLD_FILE), record).ok());
    const std::vector<std::string> named = ArenaRenderer::ModelIdsOf(*record);
    Ref<GameLoginScene> scene = enterLogin();
    ASSERT_TRUE(scene);
    ASSERT_TRUE(scene->pArena->pArenaRenderer);
    const ArenaRenderer& renderer = *scene->pArena->pArenaRenderer;
    // Compares the whole list, so the order counts as well, first the sky and then the landscape,
    // and a further id would fail.
    EXPECT_EQ(named, (std::vector<std::string>{renderer.pSkyDome->resourceId(), renderer.pLandscape->resourceId()}));
}

TEST_F(LoginSceneTest, AReturningPlayerGoesOnToTheLobbyAtOnceWithoutAPortal) {
    // This flag decides between the two ways out: false goes straight on to the lobby, true opens
    // the portal first.
    UserSessionHelper::pSession->pIsFirstSession = false;
    Ref<GameLoginScene> scene = enterLogin();
    ASSERT_TRUE(scene);
    scene->ToNewUserIntro();
    EXPECT_EQ(scene->pStateManager->pCurrentStateId, GameLoginScene::STATE_NEW_USER_INTRO);
    auto intro = As<LoginStateNewUserIntro>(scene->pStateManager->GetState(GameLoginScene::STATE_NEW_USER_INTRO));
    ASSERT_TRUE(intro);
    // No portal is made at all for a returning player, so there is nothing to wait for.
    EXPECT_FALSE(intro->portal());
    // The scene manager takes its change a step a frame; the login asked for it at once.
    for (int32_t frame = 0; frame < 30 && SceneManager::GetInstance()->currentScene() == SceneManager::SCENE_ID_LOGIN;
         ++frame) {
        world.frames(1);
    }
    EXPECT_EQ(SceneManager::GetInstance()->currentScene(), SceneManager::SCENE_ID_LOBBY);
}

// The way of a new account runs in fixed steps: the portal waits a second, grows, the robot drives
// up to it and teleports, and only then does the scene change. The frames below sample the wait,
// the growth and the end of the drive.
TEST_F(LoginSceneTest, AFirstSessionOpensAPortalThatTheRobotDrivesIntoBeforeTheGameGoesOn) {
    OfferLoginWorld();
    Ref<GameLoginScene> scene = enterLogin();
    ASSERT_TRUE(scene);
    ASSERT_TRUE(SceneManager::GetInstance()->IsSceneReady());
    // Entering the login scene ends the previous session; the sign-up starts the first one afterwards.
    UserSessionHelper::pSession->StartFirstSession();
    scene->ToNewUserIntro();
    auto intro = As<LoginStateNewUserIntro>(scene->pStateManager->GetState(GameLoginScene::STATE_NEW_USER_INTRO));
    ASSERT_TRUE(intro);
    const Ref<DynamicMesh> portal = intro->portal();
    ASSERT_TRUE(portal);
    // Taken now, while the scene is still there; the comparison at the end runs after it has been
    // left.
    const Vec3 portalAt = scene->CellStandPoint(LoginStateNewUserIntro::PORTAL_CELL);
    Vec3 scale;
    // Thirty frames fall inside the waiting second, and the hundred reached after the next seventy
    // lie beyond it.
    world.frames(30);
    EXPECT_LT(portal->getScale(scale).x, 0.02) << "the portal waits a second";
    world.frames(70);
    EXPECT_GT(portal->getScale(scale).x, 0.5);

    // The robot drives to sixteen units in front of the portal and teleports out; then the game goes on.
    const Ref<RobotAvatar> robot = scene->pMainUserRobot;
    Vec3 robotAt;
    bool wentOn = false;
    for (int32_t frame = 0; frame < 400 && !wentOn; ++frame) {
        // Read before the frame runs, so that after the loop it holds the robot's last place
        // before the scene changed, not whatever the change made of it.
        robot->getPosition(robotAt, false);
        world.frames(1);
        wentOn = SceneManager::GetInstance()->currentScene() != SceneManager::SCENE_ID_LOGIN;
    }
    EXPECT_TRUE(wentOn);
    EXPECT_EQ(SceneManager::GetInstance()->currentScene(), SceneManager::SCENE_ID_INTRO_SCENE)
        << "a new account is introduced first";
    // The drive aims at whole units: the target is cut to an integer, so a portal at x 120.5 would
    // give 120. For z the stopping distance is added before the cut, not after it.
    EXPECT_NEAR(robotAt.x, static_cast<int32_t>(portalAt.x), 0.01);
    EXPECT_NEAR(robotAt.z, static_cast<int32_t>(portalAt.z + LoginStateNewUserIntro::DRIVE_STOP), 0.01);
    // The session is static, and a first session left behind would give the next test a portal.
    UserSessionHelper::pSession->pIsFirstSession = false;
}

/// The login scene on a device whose shared app group names accounts of earlier logins.
class KnownAccountsTest : public LoginSceneTest {
protected:
    void SetUp() override {
        LoginSceneTest::SetUp();
        // Begins with an empty folder, as accounts left by an earlier test would change the state
        // in which the scene opens.
        std::filesystem::remove_all(mRoot);
        std::filesystem::create_directories(mRoot / "tessaloom");
        // The application's root is a folder inside mRoot and not mRoot itself, so that what is
        // kept beside it still falls under mRoot and is removed with it.
        PrivateFiles::SetApplicationRoot(mRoot / "tessaloom");
        // Initialised only after the root has been moved, so that the app group is not looked for
        // in the real user's files.
        NativeApplicationController::Init();
        CrossProductController::pCrossProductDataModel = New<CrossProductDataModel>();
        OfferLoginWorld();
    }
    // The name and site set by a test are static and are emptied here; otherwise a later test
    // would begin with a remembered account.
    void TearDown() override {
        LoginSceneTest::TearDown();
        CrossProductController::pCrossProductDataModel = nullptr;
        LoginHelper::pUserName = std::nullopt;
        LoginHelper::pSite = std::nullopt;
        NativeApplicationController::Reset();
        std::filesystem::remove_all(mRoot);
    }

    /// Accounts "player0" to "player<count - 1>" of that country, newest first.
    static void KnowAccounts(int32_t count, const std::string& country = "us") {
        // Puts the list together as JSON text: a count of 2 gives an array with "player0" and
        // "player1", a count of 0 gives "[]". The country goes in without escaping, so it must be
        // plain text. To be called before enterLogin().
        std::string list;
        for (int32_t index = 0; index < count; ++index) {
            list += std::string(list.empty() ? "" : ",") + R"({"user_name": "player)" + std::to_string(index) +
                    R"(", "country": ")" + country + R"(", "last_app": "VMR"})";
        }
        NativeApplicationController::SetToAppGroup(CrossProductDataModel::ACTIVE_USERS_KEY, "[" + list + "]");
    }

    Ref<LoginStateLoginWithUsers> rowOf(const GameLoginScene& scene) const {
        return As<LoginStateLoginWithUsers>(scene.pStateManager->GetState(GameLoginScene::STATE_LOGIN_WITH_USERS));
    }

    // Named by the process only, so the tests of one run share the folder one after another; SetUp
    // empties it each time.
    std::filesystem::path mRoot =
        std::filesystem::temp_directory_path() / ("tl-login-known-" + std::to_string(getpid()));
};

// Ten accounts are known but only MAX_USERS, seven, get a robot. "player9" is the tenth and would
// be cut off, so it shows that the remembered account is moved to the front before the list is
// shortened.
TEST_F(KnownAccountsTest, SevenOfTenKnownAccountsStandOnTheTerraceWithTheRememberedOneFirst) {
    KnowAccounts(10);
    LoginHelper::pIsValidData = true;
    LoginHelper::pUserName = "player9";
    LoginHelper::pSite = "us";
    Ref<GameLoginScene> scene = enterLogin();
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->pStateManager->pCurrentStateId, GameLoginScene::STATE_LOGIN_WITH_USERS);
    const Ref<LoginStateLoginWithUsers> row = rowOf(*scene);
    // Must stop the test on failure, since front() and back() below need a row that is not empty.
    ASSERT_EQ(row->robots().size(), LoginStateLoginWithUsers::MAX_USERS);
    // The row runs from cell x 2 to 8, each robot half a cell further along than its cell.
    const double halfCell = scene->HalfGridCell();
    for (size_t index = 0; index < row->robots().size(); ++index) {
        Vec3 at;
        row->robots()[index]->getPosition(at, false);
        const Vec3 cell = scene->CellCorner({2 + static_cast<int32_t>(index), 17, 15});
        // Each robot is one cell plus an extra half cell from its neighbour. Index 0 stands half a
        // cell into cell 2, index 1 a whole cell beyond the corner of cell 3, and index 6 three
        // and a half cells beyond the corner of cell 8.
        EXPECT_NEAR(at.x, cell.x + halfCell + static_cast<double>(index) * halfCell, 0.01) << index;
        EXPECT_NEAR(at.z, cell.z + halfCell, 0.01) << index;
    }
    // The bounds are the places of the outermost robots themselves, with no margin added.
    EXPECT_DOUBLE_EQ(row->leftBound(), row->robots().front()->pPosition.x);
    EXPECT_DOUBLE_EQ(row->rightBound(), row->robots().back()->pPosition.x);
    // The remembered account, beyond the first seven, came to the front.
    row->SelectRobotByData("player9", "us");
    EXPECT_EQ(row->pSelected, row->robots().front());
}

TEST_F(KnownAccountsTest, ATypedNameSelectsItsAccountInAnyCaseButOnlyInItsCountry) {
    KnowAccounts(3);
    Ref<GameLoginScene> scene = enterLogin();
    ASSERT_TRUE(scene);
    const Ref<LoginStateLoginWithUsers> row = rowOf(*scene);
    ASSERT_EQ(row->robots().size(), 3u);
    // The accounts are stored in lower case, so this matches "player1" only if case is ignored.
    // Newest first puts it at index 1.
    row->SelectRobotByData("PLAYER1", "us");
    EXPECT_EQ(row->pSelected, row->robots()[1]);
    world.frames(70);
    // The camera has glided in front of the chosen robot.
    EXPECT_NEAR(cameraAt(*scene).x, row->robots()[1]->pPosition.x, 0.01);

    // The same name with another country is another account. It selects nothing and also drops the
    // selection made before.
    row->SelectRobotByData("player1", "de");
    EXPECT_FALSE(row->pSelected);
    // All three accounts are from "us", so only a different country in this field makes the answer
    // true.
    LoginHelper::pCountryPossibility = "us";
    EXPECT_FALSE(row->HasAnyDifferentCountry());
    LoginHelper::pCountryPossibility = "de";
    EXPECT_TRUE(row->HasAnyDifferentCountry());
    // This is the place the row wants for the camera, not the camera's own position: no frame has
    // run since the selection was dropped.
    EXPECT_EQ(row->cameraPosition().x, LoginStateLoginWithUsers::HOME_CAMERA_POSITION.x);
}

/// The cameras and the robots of the login stand on fixed cells of the login arena: the robot on show on the
/// stage at (14, 10, 35), the row of known accounts on the terrace at y 17.
TEST(LoginArenaTest, TheLoginWorldHasGroundUnderTheFixedRobotCells) {
    const Bytes bytes = ReadFile(LOGIN_WORLD_FILE);
    // ReadFile gives empty bytes for an absent file, so this names the cause before the arena
    // fails to load.
    ASSERT_FALSE(bytes.empty()) << "the starter pack is not compiled";
    // The catalogues have to be there before the arena reads its bytes.
    test::LoadArenaCatalogues();
    auto arena = New<Arena>(false, false, std::nullopt, true, true);
    ASSERT_TRUE(arena->InitFromBytearray(bytes));
    const Ref<WorldChunkManager>& cells = arena->pChunkManager;
    // Top tile 9 carries the robot on show at y 10, and top tile 16 carries the row at y 17. A
    // hole or a step here would leave a robot hanging in the air or stuck in the ground.
    EXPECT_EQ(cells->GetHighestTile(14, 35), 9);
    // Cells 2 to 8 are the seven cells of the row, one for each of the robots it can hold.
    for (int32_t x = 2; x <= 8; ++x) {
        EXPECT_EQ(cells->GetHighestTile(x, 15), 16) << "row cell " << x;
    }
    EXPECT_EQ(cells->GetHighestTile(5, 14), 16);
    arena->Dispose();
}

}  // namespace
}  // namespace tl
