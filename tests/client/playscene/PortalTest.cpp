#include <gtest/gtest.h>

#include "PlaySceneTestWorlds.h"
#include "PlaySceneWorld.h"
#include "PlaygroundScene.h"
#include "client/arena/ArenaTestWorld.h"
#include "client/commonui/popups/TrainingPopup.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/components/worlditems/portals/LobbyQuickPlayGameModeWorldItemBehavior.h"
#include "client/game/components/worlditems/portals/PortalToGameModeBehavior.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/tutorial/TutorialManager.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/GameModeCatalogItemValueObject.h"
#include "client/valueobjects/user/UserArenaValueObject.h"

namespace tl {
namespace {

using test::PlacedItem;
using test::PlaygroundScene;
using test::PlaySceneWorld;

constexpr int32_t GROUND = 3;
constexpr int32_t LOBBY_MODE = 1;
constexpr int32_t DEATHMATCH_MODE = 0;
constexpr int32_t MINING_MODE = 8;

class PortalTest : public testing::Test {
protected:
    void SetUp() override {
        if (!world.hasGpu()) {
            GTEST_FAIL() << "no off-screen GPU context: " << world.gpuError();
        }
        PlaygroundScene::WITH_PLAYER = true;
    }
    void TearDown() override {
        PopupManager::GetInstance()->RemoveAll(true);
        PlaygroundScene::WITH_PLAYER = false;
    }

    PlaySceneWorld world;
};

TEST_F(PortalTest, AQuickPlayItemLeadsItsPortalToThePlacementsGameMode) {
    test::LoadRobotCatalogues();
    Ref<BaseVoxelMeshValueObject> item = PlacedItem("world_item_lobby_quick_play_gamemode", 6, GROUND, 6);
    item->ExtraData->pGameMode = MINING_MODE;
    Ref<UserArenaValueObject> record = test::FlatMeadow(GROUND - 1);
    record->ParsedMeshesData = std::vector<Ref<BaseVoxelMeshValueObject>>{item};
    Ref<PlaygroundScene> scene = test::EnterPlayground(world, record);
    ASSERT_TRUE(scene);
    const Ref<VoxelMeshObject> placed = scene->pArena->GetMeshAt(6, GROUND, 6);
    ASSERT_TRUE(placed);
    const auto portal = As<PortalToGameModeBehavior>(placed->GetBehaviorByType(BehaviorType::BEHAVIOR_PORTAL_TO_ARENA));
    const auto companion = As<LobbyQuickPlayGameModeWorldItemBehavior>(
        placed->GetBehaviorByType(BehaviorType::BEHAVIOR_WORLD_ITEM_LOBBY_QUICK_PLAY));
    ASSERT_TRUE(portal && companion);
    EXPECT_EQ(portal->gameModeId(), MINING_MODE);
    ASSERT_TRUE(companion->gameMode());
    EXPECT_EQ(companion->gameMode()->TrainingId, "mining_training") << "the step \"tutorial_mining_training\" exists";
}

TEST_F(PortalTest, TheTrainingOfferOpensOnlyForAModeWithTrainingTexts) {
    test::LoadRobotCatalogues();
    int32_t calls = 0;
    const Callback<void()> count = [&calls]() {
        ++calls;
    };
    EXPECT_FALSE(TrainingPopup::OpenWith(LOBBY_MODE, nullptr, count, count)) << "nothing opens";
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(TrainingPopup::OpenWith(DEATHMATCH_MODE, nullptr, count, count));
    EXPECT_FALSE(TutorialManager::GetInstance()->IsStepCompleted("tutorial_battle_training"))
        << "nobody has done it here";
    EXPECT_TRUE(TutorialManager::GetInstance()->IsStepCompleted("tutorial_the_catalogue_lacks"))
        << "a training without a step is never offered";
}

}  // namespace
}  // namespace tl
