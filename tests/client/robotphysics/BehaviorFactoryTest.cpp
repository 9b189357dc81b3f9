#include <gtest/gtest.h>

#include "client/arena/ArenaTestWorld.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/objects/BehaviorFactory.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/objects/RemoveGameObjectBehavior.h"
#include "client/game/components/socialitems/ZozozaVadmCostumeBehaviors.h"
#include "client/game/components/socialitems/ZozozaVadmPuffBehaviors.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/components/worlditems/hazards/PortalWorldItemBehavior.h"
#include "client/online/models/room/GameInitialReceiveEntityEffectData.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/ZozozaVadmCatalogItemValueObject.h"
#include "client/valueobjects/user/UserArenaValueObject.h"

namespace tl {
namespace {

using test::PlacedItem;

constexpr int32_t DIRECTIONAL_SPAWN_POINT = 21;

Ref<UserArenaValueObject> World(std::vector<Ref<BaseVoxelMeshValueObject>> items) {
    auto record = New<UserArenaValueObject>();
    record->LayoutId = "world_layout_01";
    record->ParsedMeshesData = std::move(items);
    return record;
}

// Markers without a class of their own carry the plain world-item behaviour under their catalogue type, so that
// scenes find them across the arena by that number; a linked item whose partner is missing gets nothing at all.
TEST(BehaviorFactoryTest, MarkersAreFoundByTheirCatalogueTypeAndLonelyLinkedItemsGetNothing) {
    test::LoadArenaCatalogues();
    auto linked = PlacedItem("world_item_lobby_directional_spawn_point", 9, 1, 9);
    linked->ConnectedToGridX = 20;
    linked->ConnectedToGridY = 1;
    linked->ConnectedToGridZ = 20;
    auto arena = New<Arena>(true, true, std::nullopt, true, false);
    ASSERT_TRUE(arena->Init(World({PlacedItem("world_item_lobby_directional_spawn_point", 3, 1, 3),
                                   PlacedItem("world_item_lobby_directional_spawn_point", 5, 1, 5),
                                   PlacedItem("world_item_look_at", 7, 1, 7), linked})));
    const auto& markers = arena->GetBehaviorListByUniqueId(DIRECTIONAL_SPAWN_POINT, true);
    EXPECT_EQ(markers.size(), 2u);
    const Ref<VoxelMeshObject> lonely = arena->GetMeshAt(9, 1, 9);
    ASSERT_TRUE(lonely);
    EXPECT_FALSE(lonely->GetBehaviorByType(DIRECTIONAL_SPAWN_POINT));
    // 40 also names a robot's lazy loading; a placed item never carries robot behaviours, so both live apart.
    EXPECT_EQ(arena->GetBehaviorListByUniqueId(BehaviorType::BEHAVIOR_LAZY_LOADING, true).size(), 1u);
    arena->Dispose();
}

TEST(BehaviorFactoryTest, AMusicPlayerMakesTheRobotsNearItDance) {
    test::LoadArenaCatalogues();
    auto arena = New<Arena>(true, true, std::nullopt, true, false);
    ASSERT_TRUE(arena->Init(World({PlacedItem("world_item_music_player", 4, 1, 4)})));
    const Ref<VoxelMeshObject> player = arena->GetMeshAt(4, 1, 4);
    ASSERT_TRUE(player);
    EXPECT_TRUE(player->GetBehaviorByType(BehaviorType::BEHAVIOR_DANCE_NEARBY_EFFECT));
    arena->Dispose();
}

// Each end of a portal pair leads to the other and is drawn by the batch once, whichever end added the batch first.
TEST(BehaviorFactoryTest, EachEndOfAPortalPairLeadsToTheOtherAndIsBatchedOnce) {
    test::LoadArenaCatalogues();
    auto first = PlacedItem("world_item_portal", 3, 1, 3);
    auto second = PlacedItem("world_item_portal", 12, 1, 12);
    first->ConnectedToGridX = 12;
    first->ConnectedToGridY = 1;
    first->ConnectedToGridZ = 12;
    second->ConnectedToGridX = 3;
    second->ConnectedToGridY = 1;
    second->ConnectedToGridZ = 3;
    auto arena = New<Arena>(true, true, std::nullopt, true, false);
    ASSERT_TRUE(arena->Init(World({first, second})));
    const Ref<VoxelMeshObject> ends[] = {arena->GetMeshAt(3, 1, 3), arena->GetMeshAt(12, 1, 12)};
    ASSERT_TRUE(ends[0] && ends[1]);
    for (int32_t end = 0; end < 2; ++end) {
        const auto portal = ends[end]->GetBehavior<PortalWorldItemBehavior>();
        ASSERT_TRUE(portal) << end;
        EXPECT_EQ(portal->connectedMesh(), ends[1 - end]) << end;
        EXPECT_EQ(ends[end]->GetBehaviorListByUniqueId(BehaviorType::BEHAVIOR_LAZY_MESH_BATCH).size(), 1u) << end;
        EXPECT_TRUE(ends[end]->GetBehaviorByType(BehaviorType::BEHAVIOR_WORLD_ITEM_PHYSICS)) << end;
    }
    arena->Dispose();
}

using SocialItem = ZozozaVadmCatalogItemValueObject;

/// A social item of a type that works outside any game mode (no scene: mode -1), or nowhere.
Ref<SocialItem> Gadget(int32_t type, bool works = true) {
    auto item = New<SocialItem>();
    item->Type = type;
    item->UniqueId = 900 + type;
    if (works) {
        item->GameModes = {-1};
    }
    return item;
}

// A timed effect never displaces a session effect of its type, and a transformation takes the slot of another only
// when it is a session effect or the other transformation is not one; an item without game modes never acts.
TEST(BehaviorFactoryTest, SessionEffectsHoldTheirPlaceAndTransformationsReplaceOnlyWhenAllowed) {
    constexpr int32_t FART = SocialItem::TYPE_FART_EFFECT;
    constexpr int32_t INTO_ROBOT = SocialItem::TYPE_TRANSFORM_TO_ROBOT_EFFECT;
    constexpr int32_t INTO_PET = SocialItem::TYPE_TRANSFORM_TO_PET_EFFECT;
    enum class Holds { Nothing, Fart, RobotCostume, PetCostume };
    const struct {
        const char* name;
        std::vector<int32_t> sessionTypes;
        int32_t type;
        bool session;
        bool works;
        Holds holds;
    } cases[] = {
        {"a timed effect", {}, FART, false, true, Holds::Fart},
        {"nowhere without game modes", {}, FART, false, false, Holds::Nothing},
        {"timed over a session one of its type", {FART}, FART, false, true, Holds::Nothing},
        {"session over a session one of its type", {FART}, FART, true, true, Holds::Fart},
        {"a timed robot costume", {}, INTO_ROBOT, false, true, Holds::RobotCostume},
        {"a timed pet costume over a session robot one", {INTO_ROBOT}, INTO_PET, false, true, Holds::Nothing},
        {"a session pet costume over a session robot one", {INTO_ROBOT}, INTO_PET, true, true, Holds::PetCostume},
        {"a timed robot costume over a session pet one", {INTO_PET}, INTO_ROBOT, false, true, Holds::Nothing},
    };
    for (const auto& row : cases) {
        auto robot = New<RobotAvatar>();
        robot->pGameModeData = New<GameModeUserData>();
        for (int32_t type : row.sessionTypes) {
            robot->pGameModeData->Effects->push_back(New<GameInitialReceiveEntityEffectData>(
                Gadget(type), true, 5e12, GameInitialReceiveEntityEffectData::EFFECT_TYPE_ROBOT, 7));
        }
        BehaviorFactory::AddSocialPlayerEffectToRobot(robot, Gadget(row.type, row.works), 5e12, row.session);
        const bool fart = static_cast<bool>(robot->GetBehavior<ZozozaVadmFartBehavior>());
        const bool robotCostume = static_cast<bool>(robot->GetBehavior<ZozozaVadmTransformToRobotEffectBehavior>());
        const bool petCostume = static_cast<bool>(robot->GetBehavior<ZozozaVadmTransformToPetEffectBehavior>());
        EXPECT_EQ(fart, row.holds == Holds::Fart) << row.name;
        EXPECT_EQ(robotCostume, row.holds == Holds::RobotCostume) << row.name;
        EXPECT_EQ(petCostume, row.holds == Holds::PetCostume) << row.name;
        robot->Dispose();
    }
}

// A session transformation takes the slot that a running transformation holds, rather than renewing it.
TEST(BehaviorFactoryTest, ASessionTransformationReplacesTheRunningOne) {
    auto robot = New<RobotAvatar>();
    robot->pGameModeData = New<GameModeUserData>();
    BehaviorFactory::AddSocialPlayerEffectToRobot(robot, Gadget(SocialItem::TYPE_TRANSFORM_TO_ROBOT_EFFECT), 5e12,
                                                  false);
    ASSERT_TRUE(robot->GetBehavior<ZozozaVadmTransformToRobotEffectBehavior>());
    BehaviorFactory::AddSocialPlayerEffectToRobot(robot, Gadget(SocialItem::TYPE_TRANSFORM_TO_PET_EFFECT), 5e12, true);
    EXPECT_FALSE(robot->GetBehavior<ZozozaVadmTransformToRobotEffectBehavior>());
    EXPECT_TRUE(robot->GetBehavior<ZozozaVadmTransformToPetEffectBehavior>());
    robot->Dispose();
}

}  // namespace
}  // namespace tl
