// Building a world together, between two real clients against the real backend. Ann, the whole client in the test's
// process, starts a new world, builds a block and saves it, builds another that she does not save, and invites her
// friend Bob from his face in the activity bar, which takes her editor into a room of its own. Bob, the real game
// program on a display of its own, joins from the invitation's bubble and finds Ann's world as it stands, unsaved
// blocks and all, and the block she built while he was on his way. Each then sees the blocks the other builds, and
// neither can undo in the room. Ann copies an area of her blocks with the area selection: the room stores the copy,
// her confirmation places it by its id, and Bob's editor fetches the blocks from the room and shows them placed. Ann
// leaves for the lobby, and Bob, told that the owner has gone, follows her there.
// Pictures in build/screens/creators-coop-*.png.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <optional>
#include <string>

#include <SDL.h>

#include "base/Text.h"
#include "client/commonui/hud/activitybar/ActivityBarItemRenderer.h"
#include "client/commonui/popups/SimpleTextPopup.h"
#include "client/commonui/popups/UserProfilePopup.h"
#include "client/commonui/ui/editor/EditorQuitConfirmationPopup.h"
#include "client/config/VoxelConfig.h"
#include "client/constants/ChunkConstants.h"
#include "client/game/components/editor/BaseEditorState.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/editor/EditorActionsQueue.h"
#include "client/game/components/voxel/editor/tools/prefab/BaseAddPrefabEditorTool.h"
#include "client/game/components/voxel/editor/tools/prefab/PrefabAddEditorAction.h"
#include "client/game/components/voxel/editor/tools/selectprefab/SelectPrefabTool.h"
#include "client/game/components/voxel/editor/tools/simpleadd/AddWrapperBaseEditorTool.h"
#include "client/game/scenes/editors/ArenaCreatorScene.h"
#include "client/game/scenes/editors/world/ArenaCommandHandler.h"
#include "client/game/scenes/editors/world/ArenaCreatorBaseState.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/scene/SceneManager.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/domain/GameInstanceAggregate.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/utils/voxel/managers/WorldChunkManager.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "engine3d/CustomCamera3D.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/geom/Geometry.h"
#include "scenarios/EditorSteps.h"
#include "scenarios/HubsTwoPlayers.h"
#include "scenarios/InviteBubble.h"
#include "scenarios/ProgramWorld.h"
#include "scenarios/ScenarioSteps.h"
#include "support/play/PlayerWindow.h"

namespace tl::test {
namespace {

constexpr const char* ANN = "Annbuild";
constexpr const char* ANN_PASSWORD = "walls-and-towers-3";
constexpr const char* BOB = "Bobbuild";
constexpr const char* BOB_PASSWORD = "bricks-on-top-9";
constexpr int32_t CO_BUILDING_GAME_MODE = 2;
constexpr int32_t SETTLE_TURNS = 40;
/// How far above the bottom of the stage a tap beside a popup lands on the popups' blocker.
constexpr double BESIDE_POPUPS_FROM_BOTTOM = 6;
constexpr const char* WORLD_STANDS = "world editor: the world stands, blocks: ";
constexpr const char* ONE_STEP_RUN = "world editor: co-editors' steps run: 1, blocks: ";
constexpr const char* OWNER_LEFT = "world editor: the world's owner left the room";
/// The message that tells a co-editor so.
constexpr const char* OWNER_LEFT_POPUP = "jsonsprite.simple_text_popup_json_sprite";
/// The area selection's hot key.
constexpr int32_t AREA_SELECTION_KEY = SDLK_r;
/// The layer just above the floor, where the scenario's blocks stand.
constexpr int32_t FIRST_LAYER = 1;

void SaveBothScreens(ProgramWorld& ann, PlayerWindow& bob, const std::string& name) {
    SaveBoth(ann, bob, "creators-coop-" + name);
}

/// Ann's editor is in its room: the connection stands and the undo button has gone.
bool AnnIsInTheRoom(ProgramWorld& ann) {
    const Ref<GameInstanceAggregate>& room = UserSessionHelper::pGame->pLevel->pAggregate;
    return WorldEditor() && room && room->HasRoomInformation() && isGameConnectionReady() &&
           !ann.FindShown("undo_tool_button");
}

/// A block built and saved: the world gets its id, which the room is made for.
void BuildAndSave(ProgramWorld& ann) {
    BuildABlock(ann);
    ASSERT_TRUE(ann.TapOn("editor_save_button"));
    ASSERT_TRUE(ann.TurnUntil(
        [] {
            return WorldEditor() && WorldEditor()->editingState()->pVo &&
                   WorldEditor()->editingState()->pVo->ContentId != UserContentValueObject::UNSAVED_CONTENT_ID &&
                   !WorldEditor()->editingState()->IsSaveAvailable();
        },
        EDITOR_SCENE_WAIT))
        << "the saved world";
    ann.Turns(SETTLE_TURNS);
}

/// Ann taps Bob's face in her bar, and his profile's invitation into her room.
void InviteBob(ProgramWorld& ann, const std::string& bobProfileId) {
    ann.TapOn(BarCellOf(bobProfileId));
    ASSERT_TRUE(ann.TurnUntil(
        [&ann] {
            const Ref<BasePopup> shown = PopupManager::GetInstance()->GetCurrent();
            return shown && As<UserProfilePopup>(Ref<Object>(shown)) && ann.FindShown("invite_button");
        },
        EDITOR_WAIT))
        << "Bob's profile offers the invitation";
    ann.Turns(SETTLE_TURNS);
    SaveEditorScreen(ann, "creators-coop-invite");
    ASSERT_TRUE(ann.TapOn("invite_button"));
}

/// Ann closes Bob's profile, and the invitation takes her editor into a room.
void GoIntoTheRoom(ProgramWorld& ann) {
    ann.Turns(SETTLE_TURNS);
    // A tap beside the profile, on the popups' blocker, closes it.
    ann.Tap(ProgramWorld::STAGE_WIDTH / 2.0, ProgramWorld::STAGE_HEIGHT - BESIDE_POPUPS_FROM_BOTTOM);
    ASSERT_TRUE(ann.TurnUntil([] { return !PopupManager::GetInstance()->GetCurrent(); }, EDITOR_WAIT))
        << "the profile closes";
    ASSERT_TRUE(ann.TurnUntil([&ann] { return AnnIsInTheRoom(ann); }, EDITOR_SCENE_WAIT))
        << "the invitation takes Ann's editor into a room";
    ann.Turns(SETTLE_TURNS);
}

/// Bob's editor looks at the world from its overview, whose middle the smallest world's floor fills: a click there
/// builds on the floor, and Ann's world gets the block.
void BobBuildsABlock(ProgramWorld& ann, PlayerWindow& bob) {
    const int32_t before = WorldBlocks();
    bob.Click(ProgramWorld::STAGE_WIDTH / 2, ProgramWorld::STAGE_HEIGHT / 2);
    ASSERT_TRUE(ann.TurnUntil([before] { return WorldBlocks() == before + 1; }, EDITOR_SCENE_WAIT))
        << "Ann sees Bob's block";
    ann.Turns(SETTLE_TURNS);
}

/// Where the top of a block on the layer above the floor shows on Ann's stage, within the open view; none when no
/// such block shows.
std::optional<StageSpot> WhereABlockShows() {
    const Ref<ArenaCreatorScene> scene = WorldEditor();
    if (!scene) {
        return std::nullopt;
    }
    const ChunkManager& chunks = *scene->pArena->pChunkManager;
    const VoxelConfig& config = *chunks.pVoxelsConfig;
    const double grid = config.pGridSize;
    for (int32_t x = 0; x < config.pVoxelsPerWidth; ++x) {
        for (int32_t z = 0; z < config.pVoxelsPerDepth; ++z) {
            if (chunks.GetVoxelInTile(x, FIRST_LAYER, z) < ChunkConstants::VOXEL_TYPE_NORMAL) {
                continue;
            }
            Vec3 corner;
            chunks.ToWorldPosition(x, FIRST_LAYER, z, &corner);
            Vec3 screen;
            scene->pCamera->project(Vec3(corner.x + grid * 0.5, corner.y + grid - 0.5, corner.z + grid * 0.5), screen);
            if (screen.x > 0 && screen.x < ProgramWorld::STAGE_WIDTH && screen.y > 0 &&
                screen.y < ProgramWorld::STAGE_HEIGHT) {
                return StageSpot{static_cast<int>(screen.x), static_cast<int>(screen.y)};
            }
        }
    }
    return std::nullopt;
}

/// The add tool's prefab placer once a copied area is offered to it, or null.
Ref<BaseAddPrefabEditorTool> OfferedCopy() {
    const Ref<ArenaCreatorScene> scene = WorldEditor();
    const auto wrapper = scene ? As<AddWrapperBaseEditorTool>(scene->editingState()->currentTool()) : nullptr;
    const auto placer = wrapper ? As<BaseAddPrefabEditorTool>(wrapper->tool()) : nullptr;
    return placer && placer->showing() ? placer : nullptr;
}

/// Ann chooses the area selection by its key, taps one of her blocks for the area's corner and copies the area; the
/// room stores the copy, and her confirmation places it as a step that names the stored copy. Bob's editor fetches
/// the copy's blocks from the room before it runs the step, and shows as many blocks as Ann's.
void AnnCopiesAnAreaForBob(ProgramWorld& ann, PlayerWindow& bob) {
    ann.PressKey(AREA_SELECTION_KEY);
    ASSERT_TRUE(ann.TurnUntil(
        [] {
            const Ref<ArenaCreatorScene> scene = WorldEditor();
            const auto area = scene ? As<SelectPrefabTool>(scene->editingState()->currentTool()) : nullptr;
            return area && area->shown();
        },
        EDITOR_WAIT))
        << "the area selection shows its cube";
    ann.Turns(SETTLE_TURNS);
    const std::optional<StageSpot> block = WhereABlockShows();
    ASSERT_TRUE(block) << "one of Ann's blocks shows";
    ann.Tap(block->x, block->y);
    ASSERT_TRUE(ann.TurnUntil([&ann] { return static_cast<bool>(ann.FindShown("copy_button")); }, EDITOR_WAIT))
        << "the area's buttons";
    ann.Turns(SETTLE_TURNS);
    SaveEditorScreen(ann, "creators-coop-area");
    const int32_t before = WorldBlocks();
    ASSERT_TRUE(ann.TapOn("copy_button"));
    ASSERT_TRUE(ann.TurnUntil([] { return static_cast<bool>(OfferedCopy()); }, EDITOR_SCENE_WAIT))
        << "the room stores the copy, and the add tool offers it";
    ann.Turns(SETTLE_TURNS);
    SaveEditorScreen(ann, "creators-coop-copy_offered");
    bob.program().SkipWrittenLines();
    ASSERT_TRUE(ann.TapOn("change_confirm_button"));
    ASSERT_TRUE(ann.TurnUntil([before] { return WorldBlocks() > before; }, EDITOR_WAIT)) << "the copy stands";
    ann.Turns(SETTLE_TURNS);
    const auto placed = As<PrefabAddEditorAction>(WorldEditor()->editingState()->pActionsQueue->GetLast());
    ASSERT_TRUE(placed) << "the copy's step";
    EXPECT_EQ(placed->type(), BaseEditorAction::TYPE_ADD_TEMPORARY_PREFAB_AREA) << "the copy travels by its id";
    EXPECT_GT(placed->temporaryPrefabId(), 0) << "the room's id of the copy";
    ASSERT_TRUE(TurnUntilBobSays(ann, bob, ONE_STEP_RUN + std::to_string(WorldBlocks())))
        << "Bob sees the copy placed\n"
        << bob.program().Tail(30);
    ann.Turns(SETTLE_TURNS * 4);
    SaveBothScreens(ann, bob, "copied");
}

/// Where the button of the message that the owner has left shows, measured on the same message in Ann's game.
std::optional<StageSpot> WhereTheOwnerLeftMessageCloses(ProgramWorld& ann) {
    const std::string text =
        Text::ReplaceFirst(localize(ArenaCommandHandler::OWNER_LEFT_TEXT), ArenaCommandHandler::NAME_PLACEHOLDER, ANN);
    SimpleTextPopup::OpenWith(text, ArenaCommandHandler::OWNER_LEFT_TITLE);
    if (!ann.TurnUntil([&ann] { return static_cast<bool>(ann.FindShown("ok_button")); }, EDITOR_WAIT)) {
        return std::nullopt;
    }
    ann.Turns(SETTLE_TURNS);
    const StageSpot spot = MiddleOf(ann.FindShown("ok_button"));
    ann.TapOn("ok_button");
    ann.TurnUntil([] { return !PopupManager::GetInstance()->GetCurrent(); }, EDITOR_WAIT);
    return spot;
}

TEST(CoBuildingScenario, AnnBuildsHerWorldTogetherWithBobWhomSheInvited) {
    ProgramWorld ann;
    ASSERT_TRUE(ann.opened()) << ann.openError();
    PlayerWindow bob(BOB, ann.root() / "bob", ann.backend().address(), ProgramWorld::STAGE_WIDTH,
                     ProgramWorld::STAGE_HEIGHT);
    const std::optional<Friends> friends = SignUpAsFriends(ann, ANN, ANN_PASSWORD, bob, BOB_PASSWORD);
    ASSERT_TRUE(friends);
    const ScenarioAccount& annAccount = friends->ann;
    const ScenarioAccount& bobAccount = friends->bob;
    ann.Turns(ScenarioSteps::SETTLE_TURNS);
    CloseGreetings(ann);

    // Ann's world: a saved block and an unsaved one.
    StartANewWorld(ann, "creators-coop");
    EnterTheAdvancedMode(ann);
    TiltTheCameraDown(ann);
    BuildAndSave(ann);
    BuildABlock(ann);
    ASSERT_TRUE(
        ann.TurnUntil([&bobAccount] { return static_cast<bool>(BarCellOf(bobAccount.profileId)); }, EDITOR_SCENE_WAIT))
        << "Bob, online, shows in Ann's bar";
    ann.Turns(SETTLE_TURNS);
    const std::optional<BubbleSpot> join = WhereTheJoinButtonShows(ann, bobAccount.profileId, CO_BUILDING_GAME_MODE);
    ASSERT_TRUE(join) << "the join button of an invitation's bubble";

    InviteBob(ann, bobAccount.profileId);
    std::future<bool> joined = std::async(
        std::launch::async, [&bob, &join] { return JoinFromTheBubble(bob, *join, "creators-coop-bubble-bob"); });
    GoIntoTheRoom(ann);
    SaveEditorScreen(ann, "creators-coop-room");
    // A block built in the room while Bob is on his way reaches him with his entry or after it.
    BuildABlock(ann);
    const int32_t annsBlocks = WorldBlocks();
    ASSERT_TRUE(TurnUntilBobsStepEnds(ann, joined)) << "Bob's bubble with its join button";
    EXPECT_GT(bob.program().CountLines("activity bar: the bubble of a roomInvite from " + annAccount.profileId), 0);
    ASSERT_TRUE(TurnUntilBobSays(ann, bob, WORLD_STANDS + std::to_string(annsBlocks - 1))) << bob.program().Tail(30);
    ASSERT_TRUE(TurnUntilBobSays(ann, bob, ONE_STEP_RUN + std::to_string(annsBlocks)))
        << "the block built before Bob came";
    ann.Turns(SETTLE_TURNS * 4);
    SaveBothScreens(ann, bob, "joined");

    // Each sees the other's blocks; nobody undoes in the room.
    bob.program().SkipWrittenLines();
    BuildABlock(ann);
    ASSERT_TRUE(TurnUntilBobSays(ann, bob, ONE_STEP_RUN + std::to_string(WorldBlocks()))) << "Bob sees Ann's block";
    BobBuildsABlock(ann, bob);
    EXPECT_FALSE(ann.FindShown("undo_tool_button")) << "no undo in the room";
    SaveBothScreens(ann, bob, "built");

    // An area that Ann copies reaches Bob through the room's store.
    AnnCopiesAnAreaForBob(ann, bob);

    // Ann leaves without saving; Bob is told, still sees the world as it stood, and goes to the lobby.
    const int32_t built = WorldBlocks();
    bob.program().SkipWrittenLines();
    const size_t beforeTheOwnerLeft = bob.program().LinesWritten();
    ASSERT_TRUE(ann.TapOn("lobby_button"));
    ASSERT_TRUE(ann.TurnUntil(
        [] { return static_cast<bool>(As<EditorQuitConfirmationPopup>(PopupManager::GetInstance()->GetCurrent())); },
        EDITOR_WAIT))
        << "the leave question";
    ann.Turns(SETTLE_TURNS);
    ASSERT_TRUE(ann.TapOn("exit_button"));
    ASSERT_TRUE(TurnUntilBobSays(ann, bob, OWNER_LEFT + std::string(", blocks: ") + std::to_string(built)))
        << bob.program().Tail(30);
    ASSERT_TRUE(ann.TurnUntil([&ann] { return ann.SceneId() == SceneManager::SCENE_ID_LOBBY && ann.SceneReady(); },
                              EDITOR_SCENE_WAIT))
        << "Ann is back in the lobby";
    ann.Turns(ScenarioSteps::SETTLE_TURNS);
    CloseGreetings(ann);
    const std::optional<StageSpot> close = WhereTheOwnerLeftMessageCloses(ann);
    ASSERT_TRUE(close) << "the owner-left message's button";
    // Bob's message takes his click once it has come in, not while it still scales in.
    ASSERT_TRUE(WhileAnnTurns(ann, [&bob, beforeTheOwnerLeft] {
        return bob.WaitForPopupSince(OWNER_LEFT_POPUP, beforeTheOwnerLeft);
    })) << bob.program().Tail(30);
    SaveBothScreens(ann, bob, "owner_left");
    bob.program().SkipWrittenLines();
    bob.Click(close->x, close->y);
    EXPECT_TRUE(WhileAnnTurns(ann, [&bob] { return bob.WaitForLobby(); })) << bob.program().Tail(30);
    SaveBothScreens(ann, bob, "lobby");

    EXPECT_TRUE(bob.program().Errors().empty()) << bob.program().Tail(30);
    EXPECT_EQ(ann.ExceptionsCaught(), 0);
}

}  // namespace
}  // namespace tl::test
