// The world editor in the real program against the real backend: a new player opens the build menu, starts a new
// world, picks its theme and its size, finds the editor on a world that is its floor alone, goes from one editing
// mode to the other and back, tilts the camera, builds a block with a tap, undoes it, builds again and saves. In the
// world shop of the item bar the player buys a sky dome, which covers the world until an undo takes it back, claims a
// free one, and buys a tune, which becomes the world's music and plays. The player takes a photo of the stored world
// from its options and keeps it as the world's picture, picks one of the suggested pictures, tries the world out
// with the own robot inside the moving frame and comes back to the camera it left, builds once more and saves it on
// the way out, as when another screen takes the player away, builds again and leaves for the lobby without saving,
// as the leave question offers. From the lobby the player opens the stored world again from its popup among the
// player's worlds, builds, and joins a battle from another world's popup: both ask, "save" stores the world, and the
// battle's lobby button leads back. The same menu then starts a new prefab: the editor opens on the box of the first
// prefab size, a tap builds a block in it, the save stores it, a second block is saved on the way out and the lobby
// button leaves; a second prefab asks for its size first. A launch of the program to show the stored prefab, without
// signing in, opens it in the prefab editor's viewer, while the signed-in player handed the same link stays in the
// lobby. Pictures in build/screens/creators-*.png.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include <SDL.h>

#include "client/app/GlobalData.h"
#include "client/app/Tessaloom.h"
#include "client/commonui/browser/BrowserBasePopup.h"
#include "client/commonui/browser/BrowserBuyContentConfirmationPopup.h"
#include "client/commonui/choiceoverlay/configuration/ChoiceOverlayEditorOptions.h"
#include "client/commonui/choiceoverlay/configuration/ChoiceOverlayEditorShops.h"
#include "client/commonui/choiceoverlay/configuration/ChoiceOverlayMainMenus.h"
#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/itemlist/ItemRenderer.h"
#include "client/commonui/popups/SimpleYesNoPopup.h"
#include "client/commonui/ui/browser/displayers/BrowserCategoryDisplayer.h"
#include "client/commonui/ui/browser/ugc/BrowserUserContentLevel.h"
#include "client/commonui/ui/editor/EditorPictureUpdatePopup.h"
#include "client/commonui/ui/editor/EditorQuitConfirmationPopup.h"
#include "client/commonui/ui/editor/RotationBlockForeground.h"
#include "client/commonui/ui/itemselector/BaseItemSelectorItemData.h"
#include "client/commonui/ui/itemselector/BaseItemSelectorItemRenderer.h"
#include "client/commonui/ui/itemselector/EditorBaseItemSelector.h"
#include "client/commonui/ui/picker/GenericPickerSmall.h"
#include "client/commonui/ui/picker/IPickerType.h"
#include "client/config/VoxelConfig.h"
#include "client/game/arena/renderers/ArenaRenderer.h"
#include "client/game/arena/renderers/SkyDome.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/camera/Fog.h"
#include "client/game/components/editor/BaseSnapshotState.h"
#include "client/game/components/meshes/DynamicMesh.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/editor/EditorActionsQueue.h"
#include "client/game/components/voxel/editor/tools/EditorToolConfig.h"
#include "client/game/components/voxel/editor/tools/simpleadd/AddWrapperBaseEditorTool.h"
#include "client/game/components/voxel/editor/tools/simpleadd/BaseAddVoxelEditorTool.h"
#include "client/game/scenes/battle/BattleScene.h"
#include "client/game/scenes/editors/ArenaCreatorScene.h"
#include "client/game/scenes/editors/PrefabCreatorScene.h"
#include "client/game/scenes/editors/prefab/PrefabCreatorStates.h"
#include "client/game/scenes/editors/ui/BaseEditorHUD.h"
#include "client/game/scenes/editors/ui/EditorSnapshotSuggestionPopup.h"
#include "client/game/scenes/editors/world/ArenaCreatorBaseState.h"
#include "client/game/scenes/editors/world/ArenaCreatorTestState.h"
#include "client/managers/crossproduct/CrossProductController.h"
#include "client/managers/nativedialog/NativeDialogController.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/scene/BaseSceneContext.h"
#include "client/managers/scene/SceneManager.h"
#include "client/managers/scene/SceneStateManager.h"
#include "client/managers/sound/DistanceBasedMusicPlayer.h"
#include "client/managers/sound/Soma.h"
#include "client/managers/sound/SomaSound.h"
#include "client/managers/sound/SoundPlayer.h"
#include "client/managers/tutorial/TutorialManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/WorldMusicCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/CurrencyModel.h"
#include "client/utils/process/specific/ProcessTryToLoadContentViewer.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/utils/shortcuts/GameShortcut.h"
#include "client/utils/voxel/managers/WorldChunkManager.h"
#include "client/utils/voxel/managers/WorldPrefabChunkManager.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include "client/valueobjects/catalog/FakeCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/WorldDressingCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/liveops/TutorialCatalogItemValueObject.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"
#include "engine3d/CustomCamera3D.h"
#include "platform/image/Bitmap.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/geom/Geometry.h"
#include "scenarios/EditorSteps.h"
#include "scenarios/ProgramWorld.h"
#include "scenarios/ScenarioPopups.h"
#include "scenarios/ScenarioSteps.h"
#include "support/SaveScreen.h"
#include "support/play/PlayerWindow.h"

namespace tl::test {
namespace {

constexpr const char* PLAYER = "Bauka";
constexpr const char* PASSWORD = "bricks-and-more-5";
constexpr const char* FIRST_PREFAB_SIZE = "prefab_layout_01";
constexpr const char* SECOND_PREFAB_SIZE = "prefab_layout_02";
constexpr int32_t SETTLE_TURNS = 40;
/// The sky domes and the tune that the player takes in the world shop, by catalogue id, unique id and theme.
constexpr const char* PRICED_SKY = "skydome_candy";
constexpr int32_t PRICED_SKY_ID = 20;
constexpr const char* PRICED_SKY_THEME = "candy";
constexpr const char* FREE_SKY = "world_skydome_03";
constexpr int32_t FREE_SKY_ID = 3;
constexpr const char* FREE_SKY_THEME = "day";
constexpr const char* PRICED_TUNE = "music_robot_boogie";
constexpr int32_t PRICED_TUNE_ID = 3;
/// The offer's buttons: the price, and the claim of a free item.
constexpr const char* PRICE_BUTTON = "currency_button";
constexpr const char* CLAIM_BUTTON = "item_bundle_claim_button";
/// How long the viewer's program is left to draw before its picture is taken.
constexpr std::chrono::seconds VIEWER_SETTLE{5};
/// Points of the stage beside the own robot in the easy mode's view, where its blocks go.
constexpr double EASY_LEFT_SPOT_X = 300;
constexpr double EASY_RIGHT_SPOT_X = 720;
constexpr double EASY_SPOT_Y = 560;
/// Where the rotation ball takes the pointer.
constexpr const char* ROTATION_BALL_HIT_AREA = "right_scroll_render_to_texture_hit_area";
/// Turns of the forward key in the try-out, and how far the robot must have driven by then.
constexpr int32_t DRIVE_TURNS = 60;
constexpr double DRIVE_DISTANCE = 8;

void Save(ProgramWorld& world, const std::string& name) {
    SaveEditorScreen(world, "creators-" + name);
}

/// A new player's own world opens in the easy mode: the own robot stands in the world as the controlled object,
/// the brush is the smallest and tool 0 holds its easy block tool, so that each tap on the floor puts a block down
/// at once, with no preview to confirm.
void BuildInTheEasyMode(ProgramWorld& world) {
    const Ref<ArenaCreatorScene> editor = WorldEditor();
    ASSERT_TRUE(editor);
    ASSERT_TRUE(editor->IsOnEasyMode()) << "a new player's own world opens in the easy mode";
    const Ref<ArenaCreatorBaseState> editing = editor->editingState();
    EXPECT_EQ(editing->CurrentConfig(), EditorToolConfig::POSSIBLE_CONFIGS().front()) << "the smallest brush";
    const auto adding = As<ArenaAddWrapperTool>(editing->currentTool());
    ASSERT_TRUE(adding) << "tool 0";
    EXPECT_TRUE(As<EasyAddVoxelEditorTool>(adding->tool())) << "its easy block tool";
    ASSERT_TRUE(editor->pMainUserRobot);
    EXPECT_EQ(editor->GetUserControlledGameObject(), Ref<GameObject>(editor->pMainUserRobot)) << "the own robot";
    EXPECT_TRUE(editor->pMainUserRobot->parent()) << "the own robot stands in the world";
    EXPECT_FALSE(world.FindShown(ROTATION_BALL_HIT_AREA)) << "no editor camera to turn";
    const int32_t floor = WorldBlocks();
    const int32_t steps = editor->pActionsQueue->lastActionIndex();
    // Beside the robot, which stands in the middle of the view.
    BuildABlockNear(world, EASY_LEFT_SPOT_X, EASY_SPOT_Y);
    BuildABlockNear(world, EASY_RIGHT_SPOT_X, EASY_SPOT_Y);
    EXPECT_EQ(WorldBlocks(), floor + 2) << "a block a tap";
    EXPECT_EQ(editor->pActionsQueue->lastActionIndex(), steps + 2) << "a step a tap";
    Save(world, "easy-blocks");
}

/// The mode toggle leads from the easy mode, in which the player walks the own robot, to the advanced mode and its
/// editor camera, and back.
void SwitchModes(ProgramWorld& world) {
    const bool easy = WorldEditor()->IsOnEasyMode();
    ASSERT_TRUE(world.TapOn("mode_change_button"));
    ASSERT_TRUE(
        world.TurnUntil([easy] { return WorldEditor() && WorldEditor()->IsOnEasyMode() != easy; }, EDITOR_WAIT));
    world.Turns(ScenarioSteps::SETTLE_TURNS);
    EXPECT_EQ(static_cast<bool>(world.FindShown(ROTATION_BALL_HIT_AREA)), easy) << "the ball turns the editor camera";
    Save(world, easy ? "advanced" : "easy");
    ASSERT_TRUE(world.TapOn("mode_change_button"));
    ASSERT_TRUE(
        world.TurnUntil([easy] { return WorldEditor() && WorldEditor()->IsOnEasyMode() == easy; }, EDITOR_WAIT));
    world.Turns(ScenarioSteps::SETTLE_TURNS);
    Save(world, easy ? "easy" : "advanced");
}

/// In the advanced mode, the camera tilted down, a tap on the floor puts a block on it, and undo takes it back.
void BuildAndUndo(ProgramWorld& world) {
    if (WorldEditor()->IsOnEasyMode()) {
        ASSERT_TRUE(world.TapOn("mode_change_button"));
        ASSERT_TRUE(world.TurnUntil([] { return WorldEditor() && !WorldEditor()->IsOnEasyMode(); }, EDITOR_WAIT));
        world.Turns(ScenarioSteps::SETTLE_TURNS);
    }
    TiltTheCameraDown(world);
    Save(world, "tilted");
    const int32_t floor = WorldBlocks();
    BuildABlock(world);
    Save(world, "block");
    ASSERT_TRUE(world.TapOn("undo_tool_button"));
    ASSERT_TRUE(world.TurnUntil([floor] { return WorldBlocks() == floor; }, EDITOR_WAIT)) << "the undo";
    world.Turns(SETTLE_TURNS);
    Save(world, "undone");
}

/// A block built again and saved: the world gets its id from the backend, and nothing is left to save.
/// The save button stores the world; the backend's answer gives it its id, and the editor takes taps again once
/// the save has ended.
void SaveTheWorld(ProgramWorld& world) {
    ASSERT_TRUE(WorldEditor()->editingState()->IsSaveAvailable());
    ASSERT_TRUE(world.TapOn("editor_save_button"));
    ASSERT_TRUE(world.TurnUntil(
        [] {
            const Ref<ArenaCreatorScene> editor = WorldEditor();
            return editor && editor->editingState()->pVo &&
                   editor->editingState()->pVo->ContentId != UserContentValueObject::UNSAVED_CONTENT_ID &&
                   !editor->editingState()->IsSaveAvailable() && editor->pPlovetteView &&
                   editor->pPlovetteView->touchable;
        },
        EDITOR_SCENE_WAIT))
        << "the saved world";
    world.Turns(SETTLE_TURNS);
}

void BuildAndSave(ProgramWorld& world) {
    BuildABlock(world);
    SaveTheWorld(world);
    Save(world, "saved");
}

/// The browser on top once it has loaded, come to rest and filled every row of its tab with a first page, or null.
Ref<BrowserBasePopup> FilledBrowser() {
    const Ref<BrowserBasePopup> browser = ShownBrowser();
    if (!browser || browser->activeRenderers().empty()) {
        return nullptr;
    }
    for (const Ref<BrowserCategoryDisplayer>& row : browser->activeRenderers()) {
        if (row->loading()) {
            return nullptr;
        }
    }
    return browser;
}

/// The cell of the open browser that shows the catalogue item of that id, or null.
Ref<ItemRenderer> BrowserCellOf(const std::string& id) {
    const Ref<BrowserBasePopup> browser = FilledBrowser();
    if (!browser) {
        return nullptr;
    }
    for (const Ref<BrowserCategoryDisplayer>& row : browser->activeRenderers()) {
        for (const Ref<ItemRenderer>& cell : row->list()->visibleItems()) {
            const Ref<BaseCatalogItemValueObject> item = cell->pData.asObjectOf<BaseCatalogItemValueObject>();
            if (item && item->Id == id) {
                return cell;
            }
        }
    }
    return nullptr;
}

/// Taps the button of that name in the offer to buy on top; false when the offer shows none.
bool TapInOffer(ProgramWorld& world, const char* name) {
    const auto offer = As<BrowserBuyContentConfirmationPopup>(PopupManager::GetInstance()->GetCurrent());
    const Ref<DisplayObject> button = offer ? offer->GetComponentByName<DisplayObject>(name) : nullptr;
    if (!button || !button->visible()) {
        return false;
    }
    world.TapOn(button);
    return true;
}

/// Waits until nothing covers the shown button of that name, then taps it: a quest finished by the last purchase
/// shows its banner over the top right of the screen for a few seconds, and a tap there lands on the banner.
void TapOnceUncovered(ProgramWorld& world, const char* name) {
    ASSERT_TRUE(world.TurnUntil([&world, name] { return world.Reachable(world.FindShown(name)); }, EDITOR_WAIT))
        << name << ", once nothing covers it";
    ASSERT_TRUE(world.TapOn(name));
}

/// What the player does with an item of the world shop: buys it at its price, or claims it when it is free.
struct ShopChoice {
    const char* tile;  // the world shop's tile that lists it
    const char* id;
    const char* button;  // the offer's button that takes it
    std::function<bool()> taken;
    std::string label;
};

/// Through the item bar's shop, the world shop's tile and the browser it opens, the player taps the cell of an item
/// not owned yet and takes it by the offer's button, until the editor has it. A priced item costs coins, a free one
/// none. Pictures creators-LABEL_browser and creators-LABEL_offered.
void TakeInTheWorldShop(ProgramWorld& world, const ShopChoice& choice) {
    const int32_t coins = GameModels::pUser->Currency->GetValue(CurrencyModel::SOFT);
    ASSERT_FALSE(GameModels::PlayerOwns(choice.id));
    ASSERT_TRUE(world.TapOn("shop_button")) << "the item bar's shop";
    ASSERT_TRUE(WaitForOverlay(world, ChoiceOverlayConfigurationArenaShop::CATEGORY_OWNER)) << "the world shop";
    world.Turns(SETTLE_TURNS);
    ASSERT_TRUE(TapTile(world, choice.tile));
    const std::string id = choice.id;
    ASSERT_TRUE(world.TurnUntil([&id] { return static_cast<bool>(BrowserCellOf(id)); }, EDITOR_SCENE_WAIT))
        << "the browser shows " << id;
    world.Turns(SETTLE_TURNS);
    Save(world, choice.label + "_browser");
    world.TapOn(BrowserCellOf(id));
    ASSERT_TRUE(world.TurnUntil(
        [] {
            return static_cast<bool>(As<BrowserBuyContentConfirmationPopup>(PopupManager::GetInstance()->GetCurrent()));
        },
        EDITOR_WAIT))
        << id << " is offered";
    world.Turns(SETTLE_TURNS);
    Save(world, choice.label + "_offered");
    ASSERT_TRUE(TapInOffer(world, choice.button)) << "the offer shows " << choice.button;
    const bool took = world.TurnUntil(choice.taken, EDITOR_WAIT);
    const Ref<BasePopup> shown = PopupManager::GetInstance()->GetCurrent();
    ASSERT_TRUE(took) << "the editor takes " << id << "; owned " << GameModels::PlayerOwns(id) << ", coins "
                      << GameModels::pUser->Currency->GetValue(CurrencyModel::SOFT) << ", on top "
                      << (shown ? shown->popupName() : std::string("nothing")) << "\n"
                      << world.backend().LogTail();
    EXPECT_TRUE(GameModels::PlayerOwns(id));
    const int32_t paid = coins - GameModels::pUser->Currency->GetValue(CurrencyModel::SOFT);
    if (std::string(choice.button) == CLAIM_BUTTON) {
        EXPECT_EQ(paid, 0) << "a free item costs nothing";
    } else {
        EXPECT_GT(paid, 0) << "paid at its price";
    }
    world.Turns(SETTLE_TURNS);
    EXPECT_FALSE(PopupManager::GetInstance()->GetCurrent()) << "the shop has closed";
}

/// Whether the world's sky shows the model of the sky dome of that theme.
bool SkyShown(const std::string& theme) {
    const Ref<ArenaCreatorScene> editor = WorldEditor();
    const Ref<SkyDome> sky = editor ? editor->pArena->pArenaRenderer->pSkyDome : nullptr;
    return sky && sky->resourceId() == "world.skydome." + theme + ".skydome_" + theme && sky->model() &&
           sky->model()->pIsLoaded;
}

/// In the easy mode, where the play camera looks at the horizon: the priced sky dome bought in the shop covers the
/// world with its own model until undo brings the world's own sky back, and a free sky dome is claimed and kept.
/// The editor goes back to the advanced mode, its camera looking down at the world again.
void ChangeTheSky(ProgramWorld& world) {
    if (!WorldEditor()->IsOnEasyMode()) {
        TapOnceUncovered(world, "mode_change_button");
        ASSERT_TRUE(world.TurnUntil([] { return WorldEditor() && WorldEditor()->IsOnEasyMode(); }, EDITOR_WAIT));
        world.Turns(ScenarioSteps::SETTLE_TURNS);
    }
    const int32_t ownSky = WorldEditor()->pArenaVO->SkydomeUniqueId;
    ASSERT_NE(ownSky, PRICED_SKY_ID);
    ASSERT_NE(ownSky, FREE_SKY_ID);
    TakeInTheWorldShop(
        world, {ChoiceOverlayConfigurationArenaShop::CHOICE_SKYDOMES, PRICED_SKY, PRICE_BUTTON,
                [] { return WorldEditor() && WorldEditor()->pArenaVO->SkydomeUniqueId == PRICED_SKY_ID; }, "sky"});
    ASSERT_TRUE(world.TurnUntil([] { return SkyShown(PRICED_SKY_THEME); }, EDITOR_WAIT)) << "the sky's model";
    world.Turns(SETTLE_TURNS);
    Save(world, "sky_chosen");
    ASSERT_TRUE(world.TapOn("undo_tool_button"));
    ASSERT_TRUE(world.TurnUntil([ownSky] { return WorldEditor()->pArenaVO->SkydomeUniqueId == ownSky; }, EDITOR_WAIT))
        << "undo brings the world's own sky back";
    world.Turns(SETTLE_TURNS);
    Save(world, "sky_undone");
    TakeInTheWorldShop(world, {ChoiceOverlayConfigurationArenaShop::CHOICE_SKYDOMES, FREE_SKY, CLAIM_BUTTON,
                               [] { return WorldEditor() && WorldEditor()->pArenaVO->SkydomeUniqueId == FREE_SKY_ID; },
                               "sky_free"});
    ASSERT_TRUE(world.TurnUntil([] { return SkyShown(FREE_SKY_THEME); }, EDITOR_WAIT)) << "the free sky's model";
    world.Turns(SETTLE_TURNS);
    Save(world, "sky_claimed");
    TapOnceUncovered(world, "mode_change_button");
    ASSERT_TRUE(world.TurnUntil([] { return WorldEditor() && !WorldEditor()->IsOnEasyMode(); }, EDITOR_WAIT));
    world.Turns(ScenarioSteps::SETTLE_TURNS);
    TiltTheCameraDown(world);
}

/// Whether the music player's track is the chosen tune, loaded and on a channel.
bool TunePlays() {
    const auto tune =
        As<WorldMusicCatalogItemValueObject>(CatalogsModel::pWorldMusicCatalog->GetByUniqueId(PRICED_TUNE_ID));
    const Ref<SoundPlayer>& track = GlobalData::GetInstance()->pMusicPlayer->trackPlayer();
    const Ref<SomaSound> sound = tune ? Soma::GetInstance()->GetSound(tune->Config) : nullptr;
    return sound && sound->sound() && track->config() == tune->Config && track->channel();
}

/// The priced tune bought in the shop becomes the world's music and plays.
void BuyATune(ProgramWorld& world) {
    TakeInTheWorldShop(world, {ChoiceOverlayConfigurationArenaShop::CHOICE_MUSIC, PRICED_TUNE, PRICE_BUTTON,
                               [] { return WorldEditor() && WorldEditor()->pArenaVO->WorldMusicId == PRICED_TUNE_ID; },
                               "music"});
    ASSERT_TRUE(world.TurnUntil(TunePlays, EDITOR_WAIT)) << "the tune is loaded and plays";
    Save(world, "music_chosen");
}

Vec3 CameraPosition(const ArenaCreatorScene& editor) {
    Vec3 at;
    editor.pCamera->getPosition(at, false);
    return at;
}

bool PictureShown() {
    return static_cast<bool>(As<EditorPictureUpdatePopup>(PopupManager::GetInstance()->GetCurrent()));
}

/// The stored world's options lead into the photo mode: the frame and its button replace the editing buttons, the
/// button takes the picture under the flash, and the picture popup stores it as the world's picture; the editor is
/// back in the advanced mode with the picture up to date and the world saved again.
void TakeAPhotoOfTheWorld(ProgramWorld& world) {
    const Ref<ArenaCreatorScene> editor = WorldEditor();
    ASSERT_TRUE(editor && editor->editingState()->HasAnyOptionsToShow());
    TapOnceUncovered(world, BaseEditorHUD::EDITOR_OPTIONS_BUTTON);
    ASSERT_TRUE(WaitForOverlay(world, ChoiceOverlayConfigurationArenaEditorOptions::CATEGORY_OWNER));
    Save(world, "options");
    ASSERT_TRUE(TapTile(world, ChoiceOverlayConfigurationArenaEditorOptions::SNAPSHOT_MODE));
    ASSERT_TRUE(
        world.TurnUntil([] { return WorldEditor() && WorldEditor()->editingState()->IsOnSnapshotMode(); }, EDITOR_WAIT))
        << "the photo mode";
    world.Turns(SETTLE_TURNS);
    EXPECT_TRUE(world.FindShown("snapshot_ui"));
    EXPECT_TRUE(world.FindShown("default_back_button"));
    EXPECT_FALSE(world.FindShown("editor_save_button"));
    EXPECT_FALSE(world.FindShown("lobby_button"));
    Save(world, "photo_mode");
    UserSessionHelper::pEditor->pSessionData->pLastContentSnapshot = nullptr;
    ASSERT_TRUE(world.TapOn("snapshot_ui_center"));
    ASSERT_TRUE(world.TurnUntil(PictureShown, EDITOR_WAIT)) << "the picture popup";
    world.Turns(SETTLE_TURNS);
    EXPECT_FALSE(editor->pArenaVO->CameraData().empty()) << "the picture's camera is kept with the world";
    Save(world, "photo_popup");
    ASSERT_TRUE(world.TapOn("save_content_snapshot_button"));
    ASSERT_TRUE(world.TurnUntil(
        [] {
            return !PictureShown() && WorldEditor() && !WorldEditor()->editingState()->IsOnSnapshotMode() &&
                   !WorldEditor()->editingState()->IsSaveAvailable();
        },
        EDITOR_SCENE_WAIT))
        << "back in the editor, the world saved again";
    const Ref<Bitmap> picture = UserSessionHelper::pEditor->pSessionData->pLastContentSnapshot;
    ASSERT_TRUE(picture) << "the stored picture is kept for the next save";
    EXPECT_EQ(picture->width(), BaseSnapshotState::SCALED_SNAPSHOT_SIDE);
    EXPECT_TRUE(editor->pActionsQueue->IsSnapshotUpdated());
    SaveScreen("creators-photo_picture", *picture);
    world.Turns(SETTLE_TURNS);
    EXPECT_TRUE(world.FindShown("editor_save_button"));
    EXPECT_FALSE(world.FindShown("snapshot_ui"));
    Save(world, "photo_back");
}

bool SuggestionsShown() {
    return static_cast<bool>(As<EditorSnapshotSuggestionPopup>(PopupManager::GetInstance()->GetCurrent()));
}

/// The options' picture ideas: three pictures of the world from beside and in front of the camera; a tap on the
/// middle one stores it as the world's picture with its camera place, and the editor goes on where it was.
void PickASuggestedPicture(ProgramWorld& world) {
    const Ref<ArenaCreatorScene> editor = WorldEditor();
    ASSERT_TRUE(editor);
    const Vec3 cameraBefore = CameraPosition(*editor);
    UserSessionHelper::pEditor->pSessionData->pLastContentSnapshot = nullptr;
    editor->pArenaVO->setCameraData({});
    TapOnceUncovered(world, BaseEditorHUD::EDITOR_OPTIONS_BUTTON);
    ASSERT_TRUE(WaitForOverlay(world, ChoiceOverlayConfigurationArenaEditorOptions::CATEGORY_OWNER));
    ASSERT_TRUE(TapTile(world, ChoiceOverlayConfigurationArenaEditorOptions::SUGGESTIONS));
    ASSERT_TRUE(world.TurnUntil(SuggestionsShown, EDITOR_WAIT)) << "the suggested pictures";
    world.Turns(SETTLE_TURNS);
    Save(world, "suggestions");
    ASSERT_TRUE(world.TapOn("suggestion_button_1"));
    ASSERT_TRUE(world.TurnUntil(
        [] {
            return !SuggestionsShown() && WorldEditor() &&
                   UserSessionHelper::pEditor->pSessionData->pLastContentSnapshot &&
                   WorldEditor()->pActionsQueue->IsSnapshotUpdated();
        },
        EDITOR_SCENE_WAIT))
        << "the chosen picture stored";
    EXPECT_FALSE(editor->pArenaVO->CameraData().empty()) << "the picture's camera place is kept with the world";
    const Vec3 cameraAfter = CameraPosition(*editor);
    EXPECT_NEAR(cameraBefore.x, cameraAfter.x, 1e-6);
    EXPECT_NEAR(cameraBefore.z, cameraAfter.z, 1e-6);
    SaveScreen("creators-suggestion_picture", *UserSessionHelper::pEditor->pSessionData->pLastContentSnapshot);
    world.Turns(SETTLE_TURNS);
    Save(world, "suggestion_back");
}

bool TestModeRuns() {
    return WorldEditor() && WorldEditor()->editingState()->IsOnTestMode();
}

/// The try-out from the advanced mode: the frame runs round the screen, the own robot stands in the world and drives
/// under the play camera, and the back button returns to the advanced mode with the camera where it was.
void TryTheWorldOut(ProgramWorld& world) {
    const Ref<ArenaCreatorScene> editor = WorldEditor();
    ASSERT_TRUE(editor && !editor->IsOnEasyMode());
    const Vec3 cameraBefore = CameraPosition(*editor);
    const double lensBefore = editor->pCamera->fieldOfView();
    ASSERT_TRUE(world.TapOn("test_world_button"));
    ASSERT_TRUE(world.TurnUntil(TestModeRuns, EDITOR_WAIT)) << "the try-out";
    world.Turns(SETTLE_TURNS);
    EXPECT_TRUE(editor->pTestModeBackground->visible());
    EXPECT_EQ(ArenaCreatorTestState::TEST_FIELD_OF_VIEW, editor->pCamera->fieldOfView());
    const Ref<RobotAvatar> robot = editor->pMainUserRobot;
    ASSERT_TRUE(robot && robot->parent()) << "the own robot stands in the world";
    EXPECT_FALSE(world.FindShown("editor_save_button")) << "nothing is saved from the try-out";
    const Vec3 start = robot->position();
    world.KeyDown(SDLK_w);
    world.Turns(DRIVE_TURNS);
    world.KeyUp(SDLK_w);
    world.Turns(SETTLE_TURNS);
    const Vec3 driven = robot->position();
    EXPECT_GT(std::hypot(driven.x - start.x, driven.z - start.z), DRIVE_DISTANCE) << "the robot drives";
    Save(world, "test");
    ASSERT_TRUE(world.TapOn("default_back_button"));
    ASSERT_TRUE(
        world.TurnUntil([] { return WorldEditor() && !TestModeRuns() && !WorldEditor()->IsOnEasyMode(); }, EDITOR_WAIT))
        << "back in the advanced mode";
    world.Turns(SETTLE_TURNS);
    EXPECT_FALSE(editor->pTestModeBackground->visible());
    EXPECT_FALSE(robot->parent()) << "the robot has left the world";
    const Vec3 cameraAfter = CameraPosition(*editor);
    EXPECT_NEAR(cameraBefore.x, cameraAfter.x, 1e-6);
    EXPECT_NEAR(cameraBefore.y, cameraAfter.y, 1e-6);
    EXPECT_NEAR(cameraBefore.z, cameraAfter.z, 1e-6);
    EXPECT_EQ(lensBefore, editor->pCamera->fieldOfView());
    EXPECT_TRUE(world.FindShown("editor_save_button"));
    Save(world, "test_back");
}

/// Another screen takes the player away with an unsaved block (as a creation's detail popup does when the player
/// joins a world): the editor asks, and "save" stores the world, its picture taken under the flash.
void SaveTheWorldOnTheWayOut(ProgramWorld& world) {
    BuildABlock(world);
    const Ref<ArenaCreatorScene> editor = WorldEditor();
    ASSERT_TRUE(editor->sceneContext()->hasAnyContentPendingToSave());
    const int32_t id = editor->pArenaVO->ContentId;
    const int32_t version = editor->pArenaVO->ContentVersion;
    auto outcome = std::make_shared<int32_t>(0);
    editor->sceneContext()->SaveContentExternal([outcome] { *outcome = 1; },
                                                [outcome](const Ref<ServerError>&) { *outcome = -1; });
    ASSERT_TRUE(world.TurnUntil(
        [] { return static_cast<bool>(As<EditorQuitConfirmationPopup>(PopupManager::GetInstance()->GetCurrent())); },
        EDITOR_WAIT))
        << "the leave question";
    world.Turns(SETTLE_TURNS);
    ASSERT_TRUE(world.TapOn("save_button"));
    ASSERT_TRUE(world.TurnUntil([outcome] { return *outcome != 0; }, EDITOR_SCENE_WAIT)) << "the save";
    EXPECT_EQ(*outcome, 1) << "the world is stored";
    EXPECT_EQ(ArenaCreatorScene::current()->pArenaVO->ContentId, id) << "the saved world is updated";
    EXPECT_EQ(ArenaCreatorScene::current()->pArenaVO->ContentVersion, version + 1);
    world.Turns(SETTLE_TURNS);
    Save(world, "saved_on_the_way_out");
    // The way on is not taken here: the editor goes on, and the lobby button leaves it below.
    NativeDialogController::HideSpinner();
}

/// A block built after the save, then the way back to the lobby: the editor asks about the unsaved change, and
/// "Leave" goes without saving.
void LeaveWithoutSaving(ProgramWorld& world) {
    BuildABlock(world);
    ASSERT_TRUE(world.TapOn("lobby_button"));
    ASSERT_TRUE(world.TurnUntil(
        [] { return static_cast<bool>(As<EditorQuitConfirmationPopup>(PopupManager::GetInstance()->GetCurrent())); },
        EDITOR_WAIT))
        << "the leave question";
    world.Turns(SETTLE_TURNS);
    Save(world, "leave_question");
    ASSERT_TRUE(world.TapOn("exit_button"));
}

/// The open browser's cell of the world that answers `wanted`, or null.
Ref<ItemRenderer> BrowserWorldCell(const std::function<bool(const UserArenaValueObject&)>& wanted) {
    const Ref<BrowserBasePopup> browser = FilledBrowser();
    if (!browser) {
        return nullptr;
    }
    for (const Ref<BrowserCategoryDisplayer>& row : browser->activeRenderers()) {
        for (const Ref<ItemRenderer>& cell : row->list()->visibleItems()) {
            const Ref<UserArenaValueObject> shown = cell->pData.asObjectOf<UserArenaValueObject>();
            if (shown && wanted(*shown)) {
                return cell;
            }
        }
    }
    return nullptr;
}

/// From the lobby, Build, My worlds: the stored world's popup, whose edit button opens it in the world editor.
void ReopenTheStoredWorld(ProgramWorld& world, int32_t storedId) {
    ASSERT_TRUE(world.TurnUntil([&world] { return static_cast<bool>(world.FindShown("edit_button")); }, EDITOR_WAIT));
    world.Turns(SETTLE_TURNS);
    ASSERT_TRUE(world.TapOn("edit_button"));
    ASSERT_TRUE(WaitForOverlay(world, "choice_build")) << "the build menu";
    world.Turns(SETTLE_TURNS);
    ASSERT_TRUE(TapTile(world, ChoiceOverlayConfigurationBuild::CHOICE_MY_WORLDS));
    const auto stored = [storedId](const UserArenaValueObject& shown) {
        return shown.ContentId == storedId;
    };
    ASSERT_TRUE(world.TurnUntil([&stored] { return static_cast<bool>(BrowserWorldCell(stored)); }, EDITOR_SCENE_WAIT))
        << "the player's worlds show the stored world";
    world.Turns(SETTLE_TURNS);
    world.TapOn(BrowserWorldCell(stored));
    ASSERT_TRUE(world.TurnUntil([] { return static_cast<bool>(ShownPopup<BrowserUserContentLevel>()); }, EDITOR_WAIT))
        << "the world's popup";
    world.Turns(SETTLE_TURNS);
    Save(world, "my_world_popup");
    ASSERT_TRUE(TapInPopup<BrowserUserContentLevel>(world, "edit_button"));
    ASSERT_TRUE(world.TurnUntil([] { return static_cast<bool>(WorldEditor()); }, EDITOR_SCENE_WAIT))
        << "the stored world in the editor";
    EXPECT_EQ(WorldEditor()->pArenaVO->ContentId, storedId);
    world.Turns(ScenarioSteps::SETTLE_TURNS);
    EnterTheAdvancedMode(world);
    TiltTheCameraDown(world);
}

/// With an unsaved block, the player opens the worlds to play and joins a battle on one of them from its popup: the
/// popup asks whether to leave the editor, the editor asks whether to save, "save" stores the world with its
/// picture, and the player joins the battle. The battle's lobby button leads back to the lobby, after asking.
void LeaveTheWorldByADetailPopup(ProgramWorld& world) {
    BuildABlock(world);
    const Ref<UserArenaValueObject> record = WorldEditor()->pArenaVO;
    const int32_t version = record->ContentVersion;
    ASSERT_TRUE(WorldEditor()->sceneContext()->hasAnyContentPendingToSave());
    GameShortcut::ExecuteShortcutAction("browser_play", std::nullopt, std::nullopt);
    const int32_t own = record->ContentId;
    const auto another = [own](const UserArenaValueObject& shown) {
        return shown.ContentId != own;
    };
    ASSERT_TRUE(world.TurnUntil([&another] { return static_cast<bool>(BrowserWorldCell(another)); }, EDITOR_SCENE_WAIT))
        << "the worlds to play";
    world.Turns(SETTLE_TURNS);
    const Ref<ItemRenderer> cell = BrowserWorldCell(another);
    const int32_t chosen = cell->pData.asObjectOf<UserArenaValueObject>()->ContentId;
    world.TapOn(cell);
    ASSERT_TRUE(world.TurnUntil([] { return static_cast<bool>(ShownPopup<BrowserUserContentLevel>()); }, EDITOR_WAIT))
        << "the world's popup";
    world.Turns(SETTLE_TURNS);
    Save(world, "detail_popup");
    ASSERT_TRUE(TapInPopup<BrowserUserContentLevel>(world, "join_button"));
    ASSERT_TRUE(world.TurnUntil(
        [] { return static_cast<bool>(As<SimpleYesNoPopup>(PopupManager::GetInstance()->GetCurrent())); }, EDITOR_WAIT))
        << "the popup asks whether to leave the editor";
    world.Turns(SETTLE_TURNS);
    Save(world, "detail_popup_asks");
    ASSERT_TRUE(world.TapOn(ScenarioSteps::YES_BUTTON));
    ASSERT_TRUE(world.TurnUntil(
        [] { return static_cast<bool>(As<EditorQuitConfirmationPopup>(PopupManager::GetInstance()->GetCurrent())); },
        EDITOR_WAIT))
        << "the editor asks whether to save";
    world.Turns(SETTLE_TURNS);
    ASSERT_TRUE(world.TapOn("save_button"));
    ASSERT_TRUE(world.TurnUntil([] { return BattleScene::current() && SceneManager::GetInstance()->IsSceneReady(); },
                                EDITOR_SCENE_WAIT))
        << "the player joins the world's battle";
    EXPECT_EQ(record->ContentVersion, version + 1) << "the world was saved on the way";
    EXPECT_EQ(UserSessionHelper::pGame->pLevel->pSelectedLevel->ContentId, chosen)
        << "the battle is on the chosen world";
    world.Turns(ScenarioSteps::SETTLE_TURNS);
    Save(world, "joined_from_the_popup");
    ASSERT_TRUE(world.TurnUntil([&world] { return static_cast<bool>(world.FindShown("lobby_button")); }, EDITOR_WAIT));
    world.Turns(SETTLE_TURNS);
    ASSERT_TRUE(world.TapOn("lobby_button"));
    ASSERT_TRUE(world.TurnUntil([&world] { return static_cast<bool>(world.FindShown(ScenarioSteps::YES_BUTTON)); },
                                EDITOR_WAIT))
        << "leaving the battle asks";
    world.Turns(SETTLE_TURNS);
    ASSERT_TRUE(world.TapOn(ScenarioSteps::YES_BUTTON));
}

/// From the lobby, Build, New model: a new player's first prefab opens on the first box size without asking.
void StartANewPrefab(ProgramWorld& world) {
    ASSERT_TRUE(world.TurnUntil([&world] { return static_cast<bool>(world.FindShown("edit_button")); }, EDITOR_WAIT));
    world.Turns(SETTLE_TURNS);
    ASSERT_TRUE(world.TapOn("edit_button"));
    ASSERT_TRUE(WaitForOverlay(world, "choice_build")) << "the build menu";
    world.Turns(SETTLE_TURNS);
    ASSERT_TRUE(TapTile(world, "choice_overlay_build_new_prefab"));
    ASSERT_TRUE(world.TurnUntil([] { return static_cast<bool>(PrefabEditor()); }, EDITOR_SCENE_WAIT))
        << "the prefab editor";
    world.Turns(ScenarioSteps::SETTLE_TURNS);
    const Ref<PrefabCreatorScene> editor = PrefabEditor();
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->IsContentEmpty());
    EXPECT_EQ(editor->pVO->LayoutId.value_or(""), FIRST_PREFAB_SIZE);
    EXPECT_FALSE(editor->editingState()->IsSaveAvailable()) << "an empty box has nothing to save";
    Save(world, "prefab_new");
}

/// A tap on the box's floor builds a block; the save stores the prefab, and the lobby button leaves.
void BuildAndSaveAPrefab(ProgramWorld& world) {
    TapTheBoxFloor(world);
    ASSERT_TRUE(world.TurnUntil([] { return PrefabBlocks() == 1; }, EDITOR_WAIT)) << "the block in the box";
    world.Turns(SETTLE_TURNS);
    Save(world, "prefab_block");
    ASSERT_TRUE(PrefabEditor()->editingState()->IsSaveAvailable());
    ASSERT_TRUE(world.TapOn("editor_save_button"));
    ASSERT_TRUE(world.TurnUntil(
        [] {
            return PrefabEditor() && PrefabEditor()->pVO &&
                   PrefabEditor()->pVO->ContentId != UserContentValueObject::UNSAVED_CONTENT_ID &&
                   !PrefabEditor()->editingState()->IsSaveAvailable();
        },
        EDITOR_SCENE_WAIT))
        << "the saved prefab";
    world.Turns(SETTLE_TURNS);
    Save(world, "prefab_saved");
}

/// A second block, saved on the way out when another screen takes the player away; the lobby button then asks, as
/// the editor's own history was not saved, and leaves. The stored prefab's record is kept in `stored`.
void SaveThePrefabOnTheWayOut(ProgramWorld& world, Ref<UserPrefabValueObject>& stored) {
    TapTheBoxFloor(world);
    ASSERT_TRUE(world.TurnUntil([] { return PrefabBlocks() == 2; }, EDITOR_WAIT)) << "a second block in the box";
    world.Turns(SETTLE_TURNS);
    const Ref<PrefabCreatorScene> editor = PrefabEditor();
    ASSERT_TRUE(editor->sceneContext()->hasAnyContentPendingToSave());
    const int32_t version = editor->pVO->ContentVersion;
    auto outcome = std::make_shared<int32_t>(0);
    editor->sceneContext()->SaveContentExternal([outcome] { *outcome = 1; },
                                                [outcome](const Ref<ServerError>&) { *outcome = -1; });
    ASSERT_TRUE(world.TurnUntil(
        [] { return static_cast<bool>(As<EditorQuitConfirmationPopup>(PopupManager::GetInstance()->GetCurrent())); },
        EDITOR_WAIT))
        << "the leave question";
    world.Turns(SETTLE_TURNS);
    ASSERT_TRUE(world.TapOn("save_button"));
    ASSERT_TRUE(world.TurnUntil([outcome] { return *outcome != 0; }, EDITOR_SCENE_WAIT)) << "the save";
    EXPECT_EQ(*outcome, 1) << "the prefab is stored";
    EXPECT_EQ(PrefabCreatorScene::current()->pVO->ContentVersion, version + 1);
    stored = PrefabCreatorScene::current()->pVO;
    NativeDialogController::HideSpinner();
    world.Turns(SETTLE_TURNS);
    ASSERT_TRUE(world.TapOn("lobby_button"));
    ASSERT_TRUE(world.TurnUntil(
        [] { return static_cast<bool>(As<EditorQuitConfirmationPopup>(PopupManager::GetInstance()->GetCurrent())); },
        EDITOR_WAIT))
        << "the leave question";
    world.Turns(SETTLE_TURNS);
    ASSERT_TRUE(world.TapOn("exit_button"));
}

/// A second prefab asks for its size: the sizes of the world prefabs are offered, and one opens the editor, which an
/// empty box leaves without asking.
void PickTheSizeOfASecondPrefab(ProgramWorld& world) {
    ASSERT_TRUE(world.TurnUntil([&world] { return static_cast<bool>(world.FindShown("edit_button")); }, EDITOR_WAIT));
    world.Turns(SETTLE_TURNS);
    ASSERT_TRUE(world.TapOn("edit_button"));
    ASSERT_TRUE(WaitForOverlay(world, "choice_build")) << "the build menu";
    world.Turns(SETTLE_TURNS);
    ASSERT_TRUE(TapTile(world, "choice_overlay_build_new_prefab"));
    ASSERT_TRUE(WaitForOverlay(world, "prefab_layout")) << "the prefab sizes";
    world.Turns(SETTLE_TURNS);
    Save(world, "prefab_sizes");
    EXPECT_TRUE(ShowsASkyBehindTheOverlay(world)) << "the sizes of a prefab that has no voxels yet";
    ASSERT_TRUE(TapTile(world, SECOND_PREFAB_SIZE));
    ASSERT_TRUE(world.TurnUntil([] { return static_cast<bool>(PrefabEditor()); }, EDITOR_SCENE_WAIT))
        << "the prefab editor on the chosen size";
    EXPECT_EQ(PrefabEditor()->pVO->LayoutId.value_or(""), SECOND_PREFAB_SIZE);
    world.Turns(SETTLE_TURNS);
    ASSERT_TRUE(world.TapOn("lobby_button"));
}

/// A launch of the program to show the stored prefab, by anyone, without signing in, opens the prefab editor in its
/// viewer state on the prefab as the backend serves it: its two blocks. The player who is signed in and is handed the
/// same link stays in the lobby, and the editors stay the player's own.
void ViewThePrefabAsALaunchAsksIt(ProgramWorld& world, const UserPrefabValueObject& stored) {
    const std::string link = "tessaloom://view?content_id=" + std::to_string(stored.ContentId) +
                             "&content_version=" + std::to_string(stored.ContentVersion) +
                             "&content_type=" + std::to_string(stored.ActualContentGroup) +
                             "&content_country=" + stored.ContentSocialRegion;
    const Ref<Tessaloom> game = Tessaloom::pInstance.lock();
    ASSERT_TRUE(game && game->started());
    game->HandleApplicationInvoke({link});
    world.Turns(SETTLE_TURNS);
    EXPECT_EQ(world.SceneId(), SceneManager::SCENE_ID_LOBBY) << "a signed-in player stays where they are";
    EXPECT_FALSE(ProcessTryToLoadContentViewer::ShowsLaunchContent());
    CrossProductController::Clean();

    PlayerWindow viewer("Viewer", world.root() / "viewer", world.backend().address(), ProgramWorld::STAGE_WIDTH,
                        ProgramWorld::STAGE_HEIGHT);
    viewer.setLaunchArguments({link});
    ASSERT_TRUE(viewer.Start()) << viewer.program().Tail(30);
    ASSERT_TRUE(
        viewer.WaitForLine("prefab editor: viewing creation " + std::to_string(stored.ContentId) + ", blocks: 2"))
        << viewer.program().Tail(30);
    // The program draws on at its own pace: the camera's first turn and the controls' pictures come a moment later.
    std::this_thread::sleep_for(VIEWER_SETTLE);
    if (const Ref<Bitmap> screen = viewer.Screen()) {
        SaveScreen("creators-viewer", *screen);
    }
    EXPECT_TRUE(viewer.program().Errors().empty()) << viewer.program().Tail(30);
    viewer.Quit();
}

bool BackInTheLobby(ProgramWorld& world) {
    return world.TurnUntil([&world] { return world.SceneId() == SceneManager::SCENE_ID_LOBBY && world.SceneReady(); },
                           EDITOR_SCENE_WAIT);
}

// The program runs once a process, so the whole story is one test, step by step.
TEST(CreatorsScenario, ANewPlayerOpensTheWorldEditor) {
    ProgramWorld world;
    ASSERT_TRUE(world.opened()) << world.openError();
    world.backend().SignUp(PLAYER, PASSWORD);
    ASSERT_TRUE(ScenarioSteps::LogInToLobby(world, PLAYER, PASSWORD));
    world.Turns(ScenarioSteps::SETTLE_TURNS);
    CloseGreetings(world);
    StartANewWorld(world, "creators");
    BuildInTheEasyMode(world);
    SwitchModes(world);
    BuildAndUndo(world);
    BuildAndSave(world);
    ChangeTheSky(world);
    BuyATune(world);
    TakeAPhotoOfTheWorld(world);
    PickASuggestedPicture(world);
    TryTheWorldOut(world);
    SaveTheWorldOnTheWayOut(world);
    const int32_t storedWorld = WorldEditor()->pArenaVO->ContentId;
    LeaveWithoutSaving(world);
    ASSERT_TRUE(BackInTheLobby(world)) << "back in the lobby";
    world.Turns(ScenarioSteps::SETTLE_TURNS);
    CloseGreetings(world);
    ReopenTheStoredWorld(world, storedWorld);
    LeaveTheWorldByADetailPopup(world);
    ASSERT_TRUE(BackInTheLobby(world)) << "back in the lobby from the battle";
    world.Turns(ScenarioSteps::SETTLE_TURNS);
    StartANewPrefab(world);
    BuildAndSaveAPrefab(world);
    Ref<UserPrefabValueObject> storedPrefab;
    SaveThePrefabOnTheWayOut(world, storedPrefab);
    ASSERT_TRUE(BackInTheLobby(world)) << "back in the lobby from the prefab editor";
    world.Turns(ScenarioSteps::SETTLE_TURNS);
    PickTheSizeOfASecondPrefab(world);
    ASSERT_TRUE(BackInTheLobby(world)) << "back in the lobby from the empty box";
    ASSERT_TRUE(storedPrefab);
    ViewThePrefabAsALaunchAsksIt(world, *storedPrefab);
    EXPECT_EQ(world.ExceptionsCaught(), 0);
}

/// The item bar's first shown cell whose entry is the fog, or is not when `fog` is false; null when none is.
Ref<BaseItemSelectorItemRenderer> BarCell(bool fog) {
    const Ref<ArenaCreatorScene> editor = WorldEditor();
    if (!editor || !editor->pItemSelector || !editor->pItemSelector->pItemList) {
        return nullptr;
    }
    for (const Ref<ItemRenderer>& cell : editor->pItemSelector->pItemList->visibleItems()) {
        const Ref<BaseItemSelectorItemRenderer> entry = As<BaseItemSelectorItemRenderer>(cell);
        if (entry && entry->entry() &&
            static_cast<bool>(As<FakeFogCatalogItemValueObject>(entry->entry()->pData)) == fog) {
            return entry;
        }
    }
    return nullptr;
}

/// The item bar's cell of the fog, or null.
Ref<BaseItemSelectorItemRenderer> FogCell() {
    return BarCell(true);
}

/// The guide's hint is on the screen.
bool TheGuideSpeaks() {
    return TutorialManager::GetInstance()->currentShown();
}

// A world without fog takes the fog last used when its fog entry is tapped, and the picker shows the sky's colour,
// whatever colour the entry kept; the scene's fog takes that colour too. The guide's first hint, which speaks from
// the bottom of the screen, waits while the picker is open and comes back when it closes.
TEST(CreatorsScenario, TheFogPickerOfAWorldWithoutFogBringsTheLastUsedFogAndShowsTheSkysColour) {
    constexpr uint32_t LAST_FOG = 0x3060C0;
    constexpr uint32_t ENTRY_FOG = 0xE0A020;
    ProgramWorld world;
    ASSERT_TRUE(world.opened()) << world.openError();
    world.backend().SignUp("Nebela", PASSWORD);
    ASSERT_TRUE(ScenarioSteps::LogInToLobby(world, "Nebela", PASSWORD));
    world.Turns(ScenarioSteps::SETTLE_TURNS);
    CloseGreetings(world);
    // The first hint is to wait for the picker and come back, not to end on its idle time before the picker opens.
    KeepTheHintsUntilTheirActions();
    StartANewWorld(world, "creators-fog");
    const Ref<ArenaCreatorScene> editor = WorldEditor();
    ASSERT_TRUE(editor);
    ASSERT_EQ(editor->pArenaVO->FogIntensity, 0) << "a new world has no fog";
    ASSERT_TRUE(world.TurnUntil(TheGuideSpeaks, EDITOR_WAIT)) << "the new world's first hint";
    const Ref<TutorialCatalogItemValueObject> firstHint = TutorialManager::GetInstance()->currentStep();
    FakeFogCatalogItemValueObject::LAST_USED_COLORS() = {LAST_FOG};
    editor->pItemSelector->AddOrSelect(New<BaseItemSelectorItemData>(New<FakeFogCatalogItemValueObject>(),
                                                                     std::vector<uint32_t>{ENTRY_FOG, ENTRY_FOG}),
                                       true, true);
    world.Turns(SETTLE_TURNS);
    SaveEditorScreen(world, "creators-fog-before");
    const Ref<BaseItemSelectorItemRenderer> cell = FogCell();
    ASSERT_TRUE(cell) << "the fog's cell in the bar";
    world.TapOn(cell);
    world.Turns(SETTLE_TURNS);
    SaveEditorScreen(world, "creators-fog-picker");
    const Ref<GenericPickerSmall> picker = editor->pHud->pColorPickerSmallDisplayer;
    ASSERT_TRUE(picker && picker->IsVisible()) << "the fog's picker";
    EXPECT_EQ(picker->GetCurrentType(), GenericPickerSmall::TYPE_FOG);
    EXPECT_FALSE(TheGuideSpeaks()) << "the guide's hint leaves the open picker in sight";
    EXPECT_EQ(TutorialManager::GetInstance()->currentStep(), firstHint) << "the hint waits for the picker";
    const Ref<BaseItemSelectorItemData> selected = editor->pItemSelector->selectedItem();
    EXPECT_TRUE(selected && As<FakeFogCatalogItemValueObject>(selected->pData))
        << "the fog's entry stays selected: the block tool does not take it back";
    EXPECT_EQ(editor->pArenaVO->SkydomeColors(), std::optional(std::vector<uint32_t>{LAST_FOG, LAST_FOG}))
        << "the sky takes the last used fog";
    EXPECT_EQ(static_cast<uint32_t>(picker->currentType()->GetValueAt(0).asNumber()), LAST_FOG)
        << "the picker shows the sky's colour, not the entry's";
    const Ref<Fog>& fog = GlobalData::GetInstance()->fog();
    ASSERT_TRUE(fog);
    EXPECT_NEAR(fog->red(), 0x30 / 255.0, 0.01);
    EXPECT_NEAR(fog->green(), 0x60 / 255.0, 0.01);
    EXPECT_NEAR(fog->blue(), 0xC0 / 255.0, 0.01);

    // A tap on another entry closes the picker, and the guide speaks again.
    const Ref<BaseItemSelectorItemRenderer> other = BarCell(false);
    ASSERT_TRUE(other) << "a block's cell in the bar";
    world.TapOn(other);
    ASSERT_TRUE(world.TurnUntil([&picker] { return !picker->IsVisible(); }, EDITOR_WAIT)) << "the picker closes";
    EXPECT_TRUE(world.TurnUntil(TheGuideSpeaks, EDITOR_WAIT)) << "the first hint comes back";
    EXPECT_EQ(TutorialManager::GetInstance()->currentStep(), firstHint);
    world.Turns(SETTLE_TURNS);
    SaveEditorScreen(world, "creators-fog-picker_closed");
    EXPECT_EQ(world.ExceptionsCaught(), 0);
}

}  // namespace
}  // namespace tl::test
