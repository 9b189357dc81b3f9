// The first-robot scene on the login valley: it opens straight at the robot's confirmation, keeps the player logged
// in, and stores the robot on show as the player's first creation.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>

#include "base/Json.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/scenes/login/LoginRobotCreatorScene.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/managers/scene/SceneManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/VehicleTemplatesItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/playscene/PlaySceneWorld.h"
#include "client/playscene/PlaygroundScene.h"
#include "client/utils/storage/LoginHelper.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"

namespace tl {
namespace {

// Relative to the working directory, like the template catalogue below, so the tests run from the
// source tree after the content has been built.
constexpr const char* FIRST_ROBOT_WORLD_FILE = "build/content/assets/worlds/login_arena.world";
constexpr int32_t FIRST_ROBOT_ACTOR = 4711;
// An upper bound, not a fixed wait: Enter() stops as soon as the scene is ready.
constexpr int32_t FIRST_ROBOT_ENTRY_FRAMES = 60;

/// The pack's robot templates, from which the scene's robot is made, once per program.
void LoadRobotTemplates() {
    // The catalogues are static and outlast a test. std::exchange returns the old value while
    // setting the flag, so the first call sees false and loads, and later calls see true and
    // return.
    static bool loaded = false;
    if (std::exchange(loaded, true)) {
        return;
    }
    test::LoadRobotCatalogues();
    std::ifstream in("content/catalogues/vehicleTemplates.json");
    std::stringstream text;
    text << in.rdbuf();
    CatalogsModel::pVehicleTemplatesCatalog->LoadFromObject(ParseJson(text.str()).value(), std::nullopt);
}

// Puts a world, an arena resource and a logged-in player in place before the scene is entered.
// Tests call Enter() themselves and compare the scene's results with the player kept here.
class FirstRobotSceneTest : public testing::Test {
protected:
    void SetUp() override {
        // GTEST_FAIL returns from SetUp, and googletest then leaves out the test body, so no test
        // goes on without a GPU context.
        if (!world.hasGpu()) {
            GTEST_FAIL() << "no off-screen GPU context: " << world.gpuError();
        }
        LoginHelper::pIsValidData = false;
        LoadRobotTemplates();
        std::ifstream in(FIRST_ROBOT_WORLD_FILE, std::ios::binary);
        // The world file's raw bytes are put under this id by hand, which has to happen before
        // Enter() changes the scene.
        Ref<Resource> arena =
            ResourceManager::GetInstance()->AddDynamicResource("arena.login_01", std::nullopt, "byte-array");
        arena->setContent(Value(Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>())));
        // The fixture keeps its own reference beside the static one, so a test can tell whether
        // the scene left this same player in GameModels.
        player = New<UserModel>();
        player->ActorId = FIRST_ROBOT_ACTOR;
        player->UserName = "Tansy";
        GameModels::pUser = player;
    }
    // The user model is static and would otherwise carry this player over into the next test.
    void TearDown() override { GameModels::pUser = nullptr; }

    // Changes to the scene and steps frames until the manager reports it ready or the frame limit
    // is reached. It does not fail by itself when the limit runs out, so callers assert on the
    // returned scene before using it.
    Ref<LoginRobotCreatorScene> Enter() {
        const Ref<SceneManager>& manager = SceneManager::GetInstance();
        manager->ChangeScene(SceneManager::SCENE_ID_LOGIN_ROBOT_CREATOR_SCENE, Value::MakeMap());
        for (int32_t frame = 0; frame < FIRST_ROBOT_ENTRY_FRAMES && !manager->IsSceneReady(); ++frame) {
            world.frame();
        }
        return LoginRobotCreatorScene::current();
    }

    test::PlaySceneWorld world;
    Ref<UserModel> player;
};

TEST_F(FirstRobotSceneTest, TheSceneOpensAtTheConfirmationAndKeepsThePlayerLoggedIn) {
    const Ref<LoginRobotCreatorScene> scene = Enter();
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->sceneName(), LoginRobotCreatorScene::SCENE_NAME);
    EXPECT_TRUE(scene->pAwaitingConfirmation) << "the robot waits for its confirmation";
    EXPECT_EQ(GameModels::pUser, player) << "the login's start, which ends the session, does not run";
}

// Checks the record as RobotToSave returns it, against the robot on show and the player from
// SetUp.
TEST_F(FirstRobotSceneTest, TheStoredRobotIsThePlayersFirstCreation) {
    const Ref<LoginRobotCreatorScene> scene = Enter();
    ASSERT_TRUE(scene && scene->pMainUserRobot);
    // The robot on show holds a skin, and the skin points to the part that it dresses. The record
    // needs both: the part's id as the chassis and the skin's unique id as its look. Both pointers
    // are therefore asserted before they are followed.
    const Ref<BodySkinCatalogItemValueObject> skin = scene->pMainUserRobot->pChassisCatalogItem;
    ASSERT_TRUE(skin && skin->ParentSkinneableItem);
    const Ref<UserVehicleValueObject> robot = scene->RobotToSave();
    ASSERT_TRUE(robot);
    EXPECT_EQ(robot->OwnerId, FIRST_ROBOT_ACTOR);
    EXPECT_EQ(robot->OwnerName, "Tansy");
    // ROBOT_NAME is a localisation key, so the record is compared with its translated text and the
    // check holds in whichever language is loaded.
    EXPECT_EQ(robot->ContentName, localize(LoginRobotCreatorScene::ROBOT_NAME));
    EXPECT_EQ(robot->ChassisCatalogId, skin->ParentSkinneableItem->Id) << "the part's id";
    EXPECT_EQ(robot->ChassisSkinUniqueId, skin->UniqueId) << "the skin's own unique id";
    EXPECT_EQ(robot->ContentVersion, LoginRobotCreatorScene::FIRST_CONTENT_VERSION);
    EXPECT_EQ(robot->CreatedOn, robot->ModifiedOn) << "both read from one clock at the confirmation";
    EXPECT_TRUE(robot->ChunkData) << "the body's voxels go with it";
}

}  // namespace
}  // namespace tl
