// The plaza's displays in the real program against the real backend: the pedestals stand a creation, the block on
// sale, the recommended weapon and the hovercraft chassis, each opening its preview when the robot comes near; the
// prize wheel turns after its delay; the jukebox's music silences the plaza's own while it is heard; the featured
// portal shows its world's picture under its title and leads into that world, beside the teaser portal. Pictures in
// build/screens/hubs-lobby-*.png.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include <SDL.h>

#include "client/app/GlobalData.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/components/worlditems/lobby/LobbyGameContentTriggerWorldItemBehaviors.h"
#include "client/game/components/worlditems/lobby/LobbyUserContentTriggerWorldItemBehavior.h"
#include "client/game/components/worlditems/lobby/LobbyWheelWorldItemBehavior.h"
#include "client/game/components/worlditems/lobby/ui/LobbyFeaturedArenaTitleTooltip.h"
#include "client/game/components/worlditems/portals/LobbyFakePortalWorldItemBehavior.h"
#include "client/game/components/worlditems/portals/LobbyPortalWorldItemBehaviors.h"
#include "client/game/components/worlditems/portals/PortalToArenaBehavior.h"
#include "client/game/scenes/chat/ChatScene.h"
#include "client/game/scenes/lobby/LobbyScene.h"
#include "client/managers/scene/SceneManager.h"
#include "client/managers/sound/DistanceBasedMusicPlayer.h"
#include "client/utils/voxel/managers/WorldChunkManager.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/content/VehiclePartCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "scenarios/ProgramWorld.h"
#include "scenarios/ScenarioSteps.h"
#include "support/SaveScreen.h"

namespace tl::test {
namespace {

constexpr const char* PLAYER = "Plazawalker";
constexpr const char* PASSWORD = "pedestal-parade-7";
constexpr int32_t SETTLE_TURNS = 30;
// What waits for the backend (a featured world, a room entered), on the machine's clock.
constexpr std::chrono::milliseconds CONTENT_WAIT{60000};
constexpr std::chrono::milliseconds ENTER_WAIT{120000};
constexpr std::chrono::milliseconds DRIVE_WAIT{60000};
constexpr double FACING_NORTH = 0;
/// Near enough to a pedestal for its preview, far enough for the camera to show it whole, and to its side, turned
/// towards it, so that the own robot does not hide it.
constexpr int32_t NEAR_CELLS = 4;
constexpr int32_t SIDE_CELLS = 3;
constexpr double TOWARDS_THE_PEDESTAL = 37;
// The displays as content/worlds/lobby_plaza.py places them.
constexpr int32_t ON_GROUND = 6;
constexpr int32_t CREATION_PEDESTAL[] = {36, 31};
constexpr int32_t SALE_PEDESTAL[] = {47, 28};
constexpr int32_t RECOMMENDED_PEDESTAL[] = {53, 29};
constexpr int32_t CHASSIS_PEDESTAL[] = {59, 32};
constexpr int32_t FEATURED_PORTAL[] = {38, 66};
constexpr int32_t TEASER_PORTAL[] = {42, 67};
constexpr int32_t WHEEL[] = {22, 40};
/// Before the wheel's face, which looks north, turned to it and a little east of it, so that the robot does not stand
/// in front of the wheel in the picture.
constexpr int32_t BEFORE_THE_WHEEL[] = {26, 47};
constexpr double FACING_SOUTH = 180;
constexpr int32_t JUKEBOX[] = {60, 40};
/// South-west of the jukebox, well within the 96 units that its music is heard, turned so that the jukebox stands
/// beside the robot in the picture; and out of its hearing.
constexpr int32_t BY_THE_JUKEBOX[] = {57, 37};
constexpr double BESIDE_THE_JUKEBOX = 15;
constexpr int32_t AWAY_FROM_THE_JUKEBOX_CELLS = 12;
constexpr const char* SALE_BLOCK = "block_swirl";
constexpr const char* CHASSIS = "body_hover";

void Save(ProgramWorld& world, const std::string& name) {
    world.Turns(2);
    SaveShownScreen("hubs-lobby-" + name, *world.context()->drawToBitmap());
}

Vec3 FloorOf(int32_t x, int32_t z) {
    const VoxelConfig& config = *GameScene::current()->pArena->pChunkManager->pVoxelsConfig;
    const double grid = config.pGridSize;
    return Vec3(config.pOffsetTileXInUnits + (x + 0.5) * grid, config.pOffsetTileYInUnits + ON_GROUND * grid,
                config.pOffsetTileZInUnits + (z + 0.5) * grid);
}

void StandOn(ProgramWorld& world, int32_t x, int32_t z, double heading = FACING_NORTH) {
    const Ref<GameScene> scene = GameScene::current();
    const Vec3 at = FloorOf(x, z);
    scene->Spawn(scene->pMainUserRobot, at.x, at.y, at.z, heading);
    world.Turns(SETTLE_TURNS);
}

template <class T>
Ref<T> BehaviorAt(const int32_t (&cell)[2], int32_t type) {
    const Ref<VoxelMeshObject> item = GameScene::current()->pArena->GetMeshAt(cell[0], ON_GROUND, cell[1]);
    return item ? As<T>(item->GetBehaviorByType(type)) : nullptr;
}

/// The plaza's first hints ask for a drive and a jump; both are given, so that the hints leave the screen.
void AnswerTheWelcomeHints(ProgramWorld& world) {
    constexpr int32_t HINT_WAIT_TURNS = 180;
    constexpr int32_t DRIVE_STEP_TURNS = 20;
    world.Turns(HINT_WAIT_TURNS);
    world.KeyDown(SDLK_w);
    world.Turns(DRIVE_STEP_TURNS);
    world.KeyUp(SDLK_w);
    world.Turns(SETTLE_TURNS);
    world.PressKey(SDLK_SPACE);
    world.Turns(SETTLE_TURNS * 2);
}

bool IsOpen(const Ref<LobbyTriggerTooltip>& tooltip) {
    return tooltip && tooltip->ContainerScale() > 0 && !tooltip->IsCurrentlyScaling();
}

TEST(LobbyDisplaysScenario, ThePlazasPedestalsAndPortalsShowWhatTheServerPicks) {
    ProgramWorld world;
    ASSERT_TRUE(world.opened()) << world.openError();
    world.backend().SignUp(PLAYER, PASSWORD);
    ASSERT_TRUE(ScenarioSteps::LogInToLobby(world, PLAYER, PASSWORD));
    AnswerTheWelcomeHints(world);

    using GameContent = LobbyGameContentTriggerWorldItemBehavior;
    const auto creation = BehaviorAt<LobbyUserContentTriggerWorldItemBehavior>(
        CREATION_PEDESTAL, BehaviorType::BEHAVIOR_WORLD_ITEM_LOBBY_USER_CONTENT);
    const auto sale = BehaviorAt<GameContent>(SALE_PEDESTAL, BehaviorType::BEHAVIOR_WORLD_ITEM_LOBBY_GAME_CONTENT);
    const auto recommended =
        BehaviorAt<GameContent>(RECOMMENDED_PEDESTAL, BehaviorType::BEHAVIOR_WORLD_ITEM_LOBBY_GAME_CONTENT);
    const auto chassis = BehaviorAt<LobbySpecificGameContentTriggerWorldItemBehavior>(
        CHASSIS_PEDESTAL, BehaviorType::BEHAVIOR_WORLD_ITEM_LOBBY_SPECIFIC_GAME_CONTENT);
    ASSERT_TRUE(creation && sale && recommended && chassis) << "the plaza has its pedestals";

    // The pedestals stand what the catalogues and the server pick.
    ASSERT_TRUE(world.TurnUntil(
        [&] { return creation->content() && recommended->shownItem() && sale->shownItem() && chassis->shownItem(); },
        CONTENT_WAIT))
        << "every pedestal got its content";
    EXPECT_EQ(sale->shownItem()->Id, SALE_BLOCK);
    EXPECT_TRUE(sale->blockCube() && sale->shownNode()) << "a block stands as a cube";
    EXPECT_TRUE(As<VehicleWeaponCatalogItemValueObject>(recommended->shownItem())) << "the server recommends a weapon";
    EXPECT_EQ(chassis->shownItem()->Id, CHASSIS);
    EXPECT_TRUE(creation->previewRobot() || creation->previewWorld() || creation->previewPrefab() ||
                creation->polaroid())
        << "the creation has its display";
    StandOn(world, SALE_PEDESTAL[0] - SIDE_CELLS * 2, SALE_PEDESTAL[1] - NEAR_CELLS * 3, TOWARDS_THE_PEDESTAL / 2);
    Save(world, "pedestals");

    // Near a pedestal its preview opens; further off it closes again.
    StandOn(world, SALE_PEDESTAL[0] - SIDE_CELLS, SALE_PEDESTAL[1] - NEAR_CELLS, TOWARDS_THE_PEDESTAL);
    EXPECT_TRUE(world.TurnUntil([&] { return IsOpen(sale->previewTooltip()); }, DRIVE_WAIT)) << "the preview opens";
    Save(world, "pedestal-preview");
    StandOn(world, RECOMMENDED_PEDESTAL[0] - SIDE_CELLS, RECOMMENDED_PEDESTAL[1] - NEAR_CELLS, TOWARDS_THE_PEDESTAL);
    EXPECT_TRUE(world.TurnUntil([&] { return IsOpen(recommended->previewTooltip()); }, DRIVE_WAIT));
    Save(world, "pedestal-weapon");
    StandOn(world, CREATION_PEDESTAL[0] - SIDE_CELLS, CREATION_PEDESTAL[1] - NEAR_CELLS, TOWARDS_THE_PEDESTAL);
    EXPECT_TRUE(world.TurnUntil([&] { return IsOpen(creation->previewTooltip()); }, DRIVE_WAIT));
    Save(world, "pedestal-creation");

    // The prize wheel turns after its delay.
    const auto wheel =
        BehaviorAt<LobbyWheelWorldItemBehavior>(WHEEL, BehaviorType::BEHAVIOR_WORLD_ITEM_WHEEL_OF_FORTUNE);
    ASSERT_TRUE(wheel) << "the plaza has its prize wheel";
    StandOn(world, BEFORE_THE_WHEEL[0], BEFORE_THE_WHEEL[1], FACING_SOUTH);
    EXPECT_TRUE(world.TurnUntil([&] { return wheel->spinning() && wheel->spinSpeed() > 0; }, DRIVE_WAIT))
        << "the wheel spins";
    world.Turns(SETTLE_TURNS);
    Save(world, "wheel");

    // The jukebox's music silences the plaza's own while the robot is near enough to hear it, and lets it back after.
    const Ref<DistanceBasedMusicPlayer> music = GlobalData::GetInstance()->pMusicPlayer;
    ASSERT_TRUE(music);
    EXPECT_EQ(music->expectedVolume(), 1) << "away from the jukebox the plaza's music plays";
    StandOn(world, BY_THE_JUKEBOX[0], BY_THE_JUKEBOX[1], BESIDE_THE_JUKEBOX);
    EXPECT_TRUE(world.TurnUntil([&] { return music->expectedVolume() == 0 && music->volume() == 0; }, DRIVE_WAIT))
        << "the plaza's music fades out by the jukebox";
    Save(world, "jukebox");
    StandOn(world, JUKEBOX[0], JUKEBOX[1] - AWAY_FROM_THE_JUKEBOX_CELLS);
    EXPECT_TRUE(world.TurnUntil([&] { return music->expectedVolume() == 1 && music->volume() == 1; }, DRIVE_WAIT))
        << "and back in away from it";

    // The featured portal shows its world's picture under its title, beside the teaser of the coming season.
    const auto featured = BehaviorAt<LobbyFeaturedArenaWorldItemBehavior>(
        FEATURED_PORTAL, BehaviorType::BEHAVIOR_WORLD_ITEM_LOBBY_FEATURED_ARENA);
    const auto teaser =
        BehaviorAt<LobbyFakePortalWorldItemBehavior>(TEASER_PORTAL, BehaviorType::BEHAVIOR_WORLD_ITEM_TEASER_PORTAL);
    ASSERT_TRUE(featured && teaser);
    ASSERT_TRUE(featured->portalBehavior()) << "the featured portal has its portal";
    StandOn(world, FEATURED_PORTAL[0] + 1, FEATURED_PORTAL[1] - 3);
    ASSERT_TRUE(world.TurnUntil([&] { return featured->world() && featured->portalBehavior()->ready(); }, CONTENT_WAIT))
        << "the featured world arrived";
    EXPECT_EQ(featured->world()->RelatedGameMode, 3) << "the item's game mode, the chat rooms'";
    EXPECT_TRUE(world.TurnUntil([&] { return IsOpen(featured->titleTooltip()); }, DRIVE_WAIT)) << "the title shows";
    EXPECT_TRUE(teaser->material()) << "the teaser portal shows the season's picture";
    Save(world, "featured-portal");

    // Driving in joins a room of the featured world in its game mode.
    world.KeyDown(SDLK_w);
    const bool entered = world.TurnUntil([] { return static_cast<bool>(ChatScene::current()); }, DRIVE_WAIT);
    world.KeyUp(SDLK_w);
    ASSERT_TRUE(entered) << "the robot drove into the featured portal";
    ASSERT_TRUE(
        world.TurnUntil([] { return ChatScene::current() && SceneManager::GetInstance()->IsSceneReady(); }, ENTER_WAIT))
        << "the featured world opens as a chat room";
    world.Turns(SETTLE_TURNS * 4);
    Save(world, "featured-world");
}

}  // namespace
}  // namespace tl::test
