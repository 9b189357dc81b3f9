/*
 * Follows the notice that a robot gives when it comes near a collectible of which the bag holds
 * the maximum. The catalogue is loaded from its file, a playground with the own robot is entered,
 * and one kind is filled up in the inventory. The behaviour finds the full kind at its next timed
 * check, keeps it through a distant drop and clears it once a drop lies near. Catalogue, inventory
 * and the playground's player switch are shared by the whole program.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "PlaySceneTestWorlds.h"
#include "PlaySceneWorld.h"
#include "PlaygroundScene.h"
#include "base/Json.h"
#include "base/Numbers.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/presentation/RobotAvatarCollectibleFullBehavior.h"
#include "client/game/components/drops/DropManager.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/CollectiblesCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/valueobjects/catalog/liveops/CollectibleCatalogItemValueObject.h"

namespace tl {
namespace {

using test::PlaygroundScene;
using test::PlaySceneWorld;

constexpr const char* STAR = "collectible_star";

// The path is relative, so the test has to be started from the directory that holds content.
void LoadCollectibles() {
    std::ifstream in("content/catalogues/collectibles.json");
    std::stringstream text;
    text << in.rdbuf();
    CatalogsModel::pCollectiblesCatalog->MarkToRefresh();
    CatalogsModel::pCollectiblesCatalog->LoadFromObject(ParseJson(text.str()).value(), std::nullopt);
}

TEST(CollectibleFullTest, AFullKindIsAnnouncedOnceACheckWhenTheRobotComesNearOne) {
    PlaySceneWorld world;
    ASSERT_TRUE(world.hasGpu()) << world.gpuError();
    LoadCollectibles();
    // The switch has to be on while the playground is entered, and goes off right after, so that
    // playgrounds of later tests do not get a player from it.
    PlaygroundScene::WITH_PLAYER = true;
    Ref<PlaygroundScene> scene = test::EnterPlayground(world, test::FlatMeadow());
    PlaygroundScene::WITH_PLAYER = false;
    ASSERT_TRUE(scene);
    const Ref<RobotAvatar> robot = scene->pMainUserRobot;
    const auto notice =
        As<RobotAvatarCollectibleFullBehavior>(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_COLLECTIBLE_FULL));
    ASSERT_TRUE(notice) << "the own robot of a play scene gets it";
    EXPECT_EQ(notice->fullCount(), 0) << "an empty bag holds nothing full";

    const auto star =
        As<CollectibleCatalogItemValueObject>(CatalogsModel::pCollectiblesCatalog->GetBaseValueObject(STAR));
    ASSERT_TRUE(star);
    GameModels::pUser->Inventory->SetAmountOf(STAR, star->MaxAmount);
    // Turns the interval into frames of 16 ms and adds two to be past it: an interval of 1600 ms
    // would give 102 frames.
    world.frames(ToInt32(RobotAvatarCollectibleFullBehavior::CHECK_INTERVAL / 16) + 2);
    EXPECT_EQ(notice->fullCount(), 1) << "the next check finds the full kind";

    const Vec3 at = robot->pPosition;
    // This drop lies 200 units away on x, the later ones 4 units to either side of the robot.
    scene->pDropManager->AddDrop(star, "far", ToInt32(at.x + 200), ToInt32(at.y), ToInt32(at.z));
    world.frames(2);
    EXPECT_EQ(notice->fullCount(), 1) << "a pick-up far away tells nothing";
    scene->pDropManager->AddDrop(star, "near", ToInt32(at.x + 4), ToInt32(at.y), ToInt32(at.z));
    scene->pDropManager->AddDrop(star, "near too", ToInt32(at.x - 4), ToInt32(at.y), ToInt32(at.z));
    world.frames(2);
    EXPECT_EQ(notice->fullCount(), 0) << "announced once, though two lie near";
    // The bag is still full, so a new check would raise the count again. At 16 ms each, these
    // frames make 1600 ms in which none may happen.
    world.frames(100);
    EXPECT_EQ(notice->fullCount(), 0) << "the notice put the next check off";
}

}  // namespace
}  // namespace tl
