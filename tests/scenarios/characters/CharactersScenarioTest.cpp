// A plaza character's scene in the real program against the real backend: a new player, asked to meet Vuve, drives up
// to her and taps her tag, which keeps her name a mystery until they have met; her card comes up with Vuve turning
// large in its picture and greeting the player by name, and once the player taps on, Vuve counts as met, her tag
// shows her name and opens the game modes. Pictures in build/screens/characters-*.png.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "client/commonui/choiceoverlay/ChoiceOverlayBasePopup.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayConfiguration.h"
#include "client/commonui/tooltips/UserNameNPCTagTooltip.h"
#include "client/commonui/ui/quests/CharacterCinematicIntroPopup.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/components/worlditems/npcs/LobbyRobotAnchorBehavior.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/quest/QuestManager.h"
#include "client/managers/tooltips/BaseTooltip.h"
#include "plovettecustom/text/TextField.h"
#include "scenarios/ProgramWorld.h"
#include "scenarios/ScenarioPopups.h"
#include "scenarios/ScenarioSteps.h"
#include "support/SaveScreen.h"

namespace tl::test {
namespace {

constexpr const char* PLAYER = "Carlotta";
constexpr const char* PASSWORD = "meet-the-plaza-7";
constexpr const char* VUVE_ITEM = "world_item_lobby_robot_vuve";
constexpr int32_t VUVE = 0;
constexpr const char* GAME_MODES = "choice_game_modes";
// The card and the menus come with what the backend answers, on the machine's clock.
constexpr std::chrono::milliseconds OPEN_WAIT{60000};
constexpr int32_t SETTLE_TURNS = 40;
// Where the player stops before Vuve, in units: near enough for her to greet and to be tapped.
constexpr double APPROACH = 90;

void Save(ProgramWorld& world, const std::string& name) {
    world.Turns(2);
    SaveShownScreen("characters-" + name, *world.context()->drawToBitmap());
}

Ref<LobbyRobotAnchorBehavior> Vuve() {
    const Ref<GameScene> scene = GameScene::current();
    const Ref<VoxelMeshObject> item = scene && scene->pArena ? scene->pArena->GetMeshByCatalogId(VUVE_ITEM) : nullptr;
    return item ? As<LobbyRobotAnchorBehavior>(item->GetBehaviorByType(BehaviorType::BEHAVIOR_WORLD_ITEM_ROBOT_NPC))
                : nullptr;
}

/// The player's robot stops before Vuve, facing her, so that she turns to greet and her name tag is on screen.
void DriveUpToVuve(ProgramWorld& world, const Ref<RobotAvatar>& vuve) {
    const Ref<GameScene> scene = GameScene::current();
    const Vec3& at = vuve->pPosition;
    scene->Spawn(scene->pMainUserRobot, at.x, at.y + 8, at.z - APPROACH, 0);
    world.Turns(SETTLE_TURNS);
}

std::string VuvesTag() {
    const auto tag = As<UserNameNPCTagTooltip>(Vuve()->nameTag());
    return tag ? tag->shownName() : std::string();
}

// The program runs once a process, so the whole story is one test, step by step.
TEST(CharactersScenario, ANewPlayerMeetsVuveOnHerCardAndThenPlays) {
    ProgramWorld world;
    ASSERT_TRUE(world.opened()) << world.openError();
    world.backend().SignUp(PLAYER, PASSWORD);
    ASSERT_TRUE(ScenarioSteps::LogInToLobby(world, PLAYER, PASSWORD));
    ScenarioSteps::CloseGreetings(world);
    ASSERT_TRUE(world.TurnUntil([] { return Vuve() && Vuve()->robot() && Vuve()->nameTag(); }, OPEN_WAIT))
        << "Vuve stands in the plaza";
    ASSERT_TRUE(QuestManager::GetInstance()->HasNPCQuestInProgress(VUVE)) << "a new player is asked to meet Vuve";
    DriveUpToVuve(world, Vuve()->robot());
    EXPECT_EQ(VuvesTag(), "????") << "until they have met, the player does not know Vuve's name";
    // The tag follows Vuve on the screen once the camera has come round behind the player.
    ASSERT_TRUE(world.TurnUntil([&world] { return world.Reachable(Vuve()->nameTag()); }, OPEN_WAIT))
        << "Vuve's name on the screen; a tap reaches " << world.WhatATapReaches(Vuve()->nameTag());
    world.TapOn(Ref<DisplayObject>(Vuve()->nameTag()));
    ASSERT_TRUE(
        world.TurnUntil([] { return static_cast<bool>(ShownPopup<CharacterCinematicIntroPopup>()); }, OPEN_WAIT))
        << "Vuve's card; the tap reached " << world.WhatATapReaches(Vuve()->nameTag());
    world.Turns(SETTLE_TURNS);
    const Ref<CharacterCinematicIntroPopup> card = ShownPopup<CharacterCinematicIntroPopup>();
    ASSERT_TRUE(card && card->previewRobot()) << "Vuve turns in her card's picture";
    EXPECT_EQ(card->GetComponentByName<TextField>("title_text")->text(), "Vuve");
    EXPECT_NE(card->GetComponentByName<TextField>("description_text")->text().find(PLAYER), std::string::npos);
    EXPECT_TRUE(Vuve()->robot()->parent()) << "the plaza's Vuve stays where she stands";
    Save(world, "vuve_card");

    // The way back to the lobby that every scenario takes goes on from a character's card too, by its button.
    ASSERT_TRUE(ScenarioSteps::GoBackToTheLobby(world));
    ASSERT_TRUE(world.TurnUntil([] { return !QuestManager::GetInstance()->HasNPCQuestInProgress(VUVE); }, OPEN_WAIT))
        << "Vuve counts as met";
    ASSERT_TRUE(world.TurnUntil([] { return !PopupManager::GetInstance()->GetCurrent(); }, OPEN_WAIT));
    // Met, Vuve's tag shows her name (pictured before the plaza's first hint comes over it), which leads to the
    // game modes.
    EXPECT_EQ(VuvesTag(), "Vuve");
    Save(world, "vuve_met");
    world.Turns(SETTLE_TURNS);
    ASSERT_TRUE(world.TurnUntil([&world] { return world.Reachable(Vuve()->nameTag()); }, OPEN_WAIT));
    world.TapOn(Ref<DisplayObject>(Vuve()->nameTag()));
    EXPECT_TRUE(world.TurnUntil(
        [] {
            const auto overlay = As<ChoiceOverlayBasePopup>(PopupManager::GetInstance()->GetCurrent());
            return overlay && overlay->configuration() &&
                   overlay->configuration()->categoryOwnerId().value_or("") == GAME_MODES;
        },
        OPEN_WAIT))
        << "the game modes";
    world.Turns(SETTLE_TURNS);
    Save(world, "vuve_game_modes");
    EXPECT_EQ(world.ExceptionsCaught(), 0);
}

}  // namespace
}  // namespace tl::test
