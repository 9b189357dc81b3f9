/*
 * Plays the world and prefab editors as a player would, with taps, drags and waits on the running
 * client. Small finders look up the current popup or scene afresh and give null or -1 until it is
 * ready, so the steps can poll them while the client turns. Steps that place a block project cells
 * of the floor onto the stage, tap a point within the open view and, in the world editor, wait for
 * the block count to rise. Failures are reported through the test framework's assertions, and the
 * state that is read lives in the client, not here.
 */
#include "scenarios/EditorSteps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "client/commonui/choiceoverlay/ChoiceOverlayBasePopup.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayConfiguration.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayItemRenderer.h"
#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/ui/themes/ThemesBarDisplayer.h"
#include "client/commonui/ui/themes/ThemesItemRenderer.h"
#include "client/commonui/ui/themes/ThemesListPicker.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/scenes/editors/ArenaCreatorScene.h"
#include "client/game/scenes/editors/PrefabCreatorScene.h"
#include "client/game/scenes/editors/prefab/PrefabCreatorStates.h"
#include "client/game/scenes/editors/world/ArenaCreatorBaseState.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/scene/SceneManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/utils/voxel/managers/WorldChunkManager.h"
#include "client/utils/voxel/managers/WorldPrefabChunkManager.h"
#include "client/valueobjects/catalog/content/WorldDressingCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "engine3d/CustomCamera3D.h"
#include "platform/image/Bitmap.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/geom/Geometry.h"
#include "scenarios/ProgramWorld.h"
#include "scenarios/ScenarioSteps.h"
#include "support/SaveScreen.h"

namespace tl::test {
namespace {

// Turns given to a popup, a drag or a new block to come to rest. The longer changes of scene and
// mode use the constant of the same name in `ScenarioSteps` instead.
constexpr int32_t SETTLE_TURNS = 40;
/// The open part of the view, clear of the HUD's columns, its top rows and the item bar, in pixels of the 1024 x 768
/// stage: the HUD grows from the stage's edges by the interface's scale (`OpenView`).
constexpr double OPEN_LEFT = 240;
constexpr double OPEN_TOP = 200;
constexpr double OPEN_BOTTOM = 600;
constexpr const char* ROTATION_BALL = "right_scroll_render_to_texture_hit_area";
// The drag goes down in 12 steps of 4 pixels, 48 in all, whatever the interface's scale.
constexpr int32_t TILT_STEPS = 12;
constexpr double TILT_STEP_PIXELS = 4;
// Starting distance for the search of the nearest cell, far beyond the size of a stage, so the
// first cell in the open view replaces it.
constexpr double VIEW_REACH = 1e9;

/// Where the top face of a floor cell shows on the stage.
Vec3 ScreenOfFloorCell(const ArenaCreatorScene& scene, int32_t x, int32_t z) {
    // The arena and its chunk manager are used unchecked, so a caller has to make sure of both
    // first.
    const ChunkManager& chunks = *scene.pArena->pChunkManager;
    const double grid = chunks.pVoxelsConfig->pGridSize;
    Vec3 corner;
    chunks.ToWorldPosition(x, 0, z, &corner);
    Vec3 screen;
    // Half a cell along x and z leads from the corner to the middle of the cell, and the height
    // stops half a unit below its top. With a grid of 10 and a corner at (0, 0, 0), the projected
    // point is (5, 9.5, 5).
    scene.pCamera->project(Vec3(corner.x + grid * 0.5, corner.y + grid - 0.5, corner.z + grid * 0.5), screen);
    return screen;
}

/// The open part of the view on this run's stage, between the HUD's columns and between its top rows and the item bar.
Rectangle OpenView(const ProgramWorld& world) {
    const double scale = world.interfaceScale();
    const double left = OPEN_LEFT * scale;
    const double top = OPEN_TOP * scale;
    // The bottom is measured up from the lower edge, because the item bar hangs on that edge and
    // grows from it. At scale 1 on a 1024 x 768 stage the view spans x 240 to 784 and y 200 to
    // 600; at scale 2 on 2048 x 1536 it spans 480 to 1568 and 400 to 1200.
    const double bottom = world.stageHeight() - (ProgramWorld::STAGE_HEIGHT - OPEN_BOTTOM) * scale;
    return Rectangle{left, top, world.stageWidth() - 2 * left, bottom - top};
}

bool InTheOpenView(const ProgramWorld& world, const Vec3& screen) {
    const Rectangle open = OpenView(world);
    // A point exactly on the border counts as outside, and the depth of the projected point plays
    // no part.
    return screen.x > open.left() && screen.x < open.right() && screen.y > open.top() && screen.y < open.bottom();
}

/// Why a tile cannot be tapped: no overlay at rest, no such tile in it, or what a tap on its middle reaches.
std::string WhereTheTileStands(const ProgramWorld& world, const std::string& id) {
    // Looks the overlay up anew when the message is built, so it tells how things stand after the
    // wait has run out, not during it.
    const Ref<ChoiceOverlayBasePopup> overlay = ShownOverlay();
    if (!overlay) {
        return "no choice overlay stands loaded and at rest";
    }
    const Ref<ChoiceOverlayItemRenderer> tile = overlay->GetItemRendererOption(id);
    const std::string owner =
        overlay->configuration() ? overlay->configuration()->categoryOwnerId().value_or("") : std::string();
    if (!tile) {
        return "the overlay of " + owner + " has no such tile";
    }
    return "in the overlay of " + owner + ", a tap on its middle reaches " + world.WhatATapReaches(tile);
}

}  // namespace

void SaveEditorScreen(ProgramWorld& world, const std::string& name) {
    world.Turns(2);
    SaveShownScreen(name, *world.context()->drawToBitmap());
}

bool ShowsASkyBehindTheOverlay(ProgramWorld& world) {
    // The stage's corner stands a little inside its edges, clear of the overlay's back button and tiles.
    constexpr int32_t CORNER_INSET = 8;
    // The sky under the overlay's dimming keeps a clear blue; an empty scene reads 0 in every channel.
    constexpr uint32_t LEAST_BLUE = 80;
    const Ref<Bitmap> picture = world.context()->drawToBitmap();
    if (!picture) {
        return false;
    }
    // Rows count from the top, so on a picture 768 pixels high this reads (8, 760), near the lower
    // left corner.
    const uint32_t corner = picture->getPixel32(CORNER_INSET, picture->height() - CORNER_INSET);
    const uint32_t red = (corner >> 16) & 0xFF;
    const uint32_t blue = corner & 0xFF;
    // Both conditions are needed: the least blue rules out black, and blue above red rules out a
    // plain grey. A pixel 0x203C5A has red 32 and blue 90 and passes, while 0x646464 has 100 in
    // both and fails.
    return blue >= LEAST_BLUE && blue > red;
}

bool WaitForOverlay(ProgramWorld& world, const std::string& owner) {
    // The owner is compared because several menus share this kind of overlay: on the way to a new
    // world, the build menu must not be taken for the one with the world sizes.
    return world.TurnUntil(
        [&owner] {
            const Ref<ChoiceOverlayBasePopup> overlay = ShownOverlay();
            return overlay && overlay->configuration() &&
                   overlay->configuration()->categoryOwnerId().value_or("") == owner;
        },
        EDITOR_WAIT);
}

Ref<ChoiceOverlayItemRenderer> ShownTile(const std::string& id) {
    const Ref<ChoiceOverlayBasePopup> overlay = ShownOverlay();
    return overlay ? overlay->GetItemRendererOption(id) : nullptr;
}

// A success says only that the tap was made, not what it led to, so callers wait for the next
// screen themselves.
testing::AssertionResult TapTile(ProgramWorld& world, const std::string& id) {
    // The tiles grow in one after the other, on a clock of their own, and may still grow once the overlay stands: a
    // tap on one still growing can miss it, and a miss lands on the overlay's backdrop, which closes the overlay.
    if (!world.TurnUntilAtRest([&id] { return Ref<DisplayObject>(ShownTile(id)); }, EDITOR_WAIT)) {
        return testing::AssertionFailure()
               << "the choice overlay's tile " << id << " did not come to rest within reach in "
               << EDITOR_WAIT.count() / 1000 << " s: " << WhereTheTileStands(world, id);
    }
    // The tile is looked up again rather than kept from the wait, whose condition hands out a new
    // reference at each look.
    world.TapOn(ShownTile(id));
    return testing::AssertionSuccess();
}

Ref<ThemesItemRenderer> ThemeCell(const std::string& id) {
    const auto picker = As<ThemesListPicker>(PopupManager::GetInstance()->GetCurrent());
    // The picker can be the current popup before its bar and list are there, so each is checked
    // before the cells are read.
    if (!picker || !picker->pIsLoaded || !picker->bar() || !picker->bar()->pItemList) {
        return nullptr;
    }
    for (const Ref<ItemRenderer>& cell : picker->bar()->pItemList->visibleItems()) {
        const Ref<ThemesItemRenderer> theme = As<ThemesItemRenderer>(cell);
        if (theme && theme->pTheme && theme->pTheme->Id == id) {
            return theme;
        }
    }
    return nullptr;
}

Ref<ArenaCreatorScene> WorldEditor() {
    const Ref<ArenaCreatorScene> scene = ArenaCreatorScene::current();
    // An open popup hides the editor from this function even when the scene is ready, so a null
    // does not mean that the editor has been left.
    if (!scene || !SceneManager::GetInstance()->IsSceneReady() || !scene->editingState() ||
        PopupManager::GetInstance()->GetCurrent()) {
        return nullptr;
    }
    return scene;
}

int32_t WorldBlocks() {
    // Asks less than `WorldEditor`: neither an open popup nor a scene without its editing state
    // turns the count into -1. An empty world thus stays distinct from one that does not stand.
    const Ref<ArenaCreatorScene> scene = ArenaCreatorScene::current();
    return scene && scene->pArena && scene->pArena->pChunkManager ? scene->pArena->pChunkManager->pTotalActiveVoxels
                                                                  : -1;
}

void CloseGreetings(ProgramWorld& world) {
    // The bound of 8 rounds keeps a popup that returns after each answer from holding the test for
    // ever.
    for (int32_t round = 0; round < 8 && PopupManager::GetInstance()->GetCurrent(); ++round) {
        // The attempts run in this order and stop at the first that works, so a round makes one
        // answer at most. When none works the loop ends and the popup stays open.
        if (!world.AnswerAlert() && !world.TapOn("ok_button") && !world.TapOn("okay_button") &&
            !world.TapOn("close_button")) {
            break;
        }
        // Gives the closed popup time to go and a following one time to come before the loop asks
        // again.
        world.Turns(SETTLE_TURNS);
    }
}

void KeepTheHintsUntilTheirActions() {
    // The game parameters must have been loaded, so this belongs after the login.
    CatalogsModel::pGameParameters->pTutorialStepIdleTime = GameParametersDataCollection::NOT_SET;
}

// Starts from a screen that shows the edit button, or will within the wait. A failed `ASSERT`
// leaves only this function, so a caller that must not go on has to check for a fatal failure.
void StartANewWorld(ProgramWorld& world, const std::string& label) {
    ASSERT_TRUE(world.TurnUntil([&world] { return static_cast<bool>(world.FindShown("edit_button")); }, EDITOR_WAIT));
    world.Turns(SETTLE_TURNS);
    ASSERT_TRUE(world.TapOn("edit_button"));
    ASSERT_TRUE(WaitForOverlay(world, "choice_build")) << "the build menu";
    ASSERT_TRUE(TapTile(world, "choice_overlay_build_new_world"));
    ASSERT_TRUE(world.TurnUntil([] { return static_cast<bool>(ThemeCell(BLANK_THEME)); }, EDITOR_WAIT))
        << "the themes of a new world";
    // The wait above ends as soon as the cell exists; these turns let the picker settle before the
    // picture and the tap.
    world.Turns(SETTLE_TURNS);
    SaveEditorScreen(world, label + "-themes");
    // The result of the tap is not looked at, since a miss shows in the next wait, when the
    // overlay of sizes does not come.
    world.TapOn(ThemeCell(BLANK_THEME));
    ASSERT_TRUE(WaitForOverlay(world, "arena_layout")) << "the world sizes";
    world.Turns(SETTLE_TURNS);
    SaveEditorScreen(world, label + "-sizes");
    EXPECT_TRUE(ShowsASkyBehindTheOverlay(world)) << "the sizes of a world that does not stand yet";
    ASSERT_TRUE(TapTile(world, SMALLEST_WORLD));
    // Opening the editor is a change of scene, hence the longer of the two bounds.
    ASSERT_TRUE(world.TurnUntil([] { return static_cast<bool>(WorldEditor()); }, EDITOR_SCENE_WAIT))
        << "the world editor";
    world.Turns(ScenarioSteps::SETTLE_TURNS);
    // Fetched only after the settling turns, because a popup that came up meanwhile makes it null,
    // which the next line catches.
    const Ref<ArenaCreatorScene> editor = WorldEditor();
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->IsContentEmpty());
    // Ties the finished world to the tile that was tapped, so a world of another size does not go
    // unnoticed.
    EXPECT_EQ(editor->pArenaVO->LayoutId.value_or(""), SMALLEST_WORLD);
    SaveEditorScreen(world, label + "-new_world");
}

void EnterTheAdvancedMode(ProgramWorld& world) {
    ASSERT_TRUE(WorldEditor());
    if (!WorldEditor()->IsOnEasyMode()) {
        return;
    }
    ASSERT_TRUE(world.TapOn("mode_change_button"));
    // The editor may be null for some turns while the mode changes, so it is checked before its
    // mode is asked.
    ASSERT_TRUE(world.TurnUntil([] { return WorldEditor() && !WorldEditor()->IsOnEasyMode(); }, EDITOR_WAIT));
    world.Turns(ScenarioSteps::SETTLE_TURNS);
}

void TiltTheCameraDown(ProgramWorld& world) {
    const Ref<DisplayObject> ball = world.FindShown(ROTATION_BALL);
    ASSERT_TRUE(ball) << "the rotation ball";
    const Rectangle bounds = ball->getBounds(nullptr);
    const double x = bounds.x + bounds.width / 2;
    // The press lands a quarter of the way down the ball, which leaves room for the drag below it.
    // On a ball 128 pixels high it goes from 32 to 80 below the top.
    double y = bounds.y + bounds.height / 4;
    world.MouseDown(x, y);
    for (int32_t step = 0; step < TILT_STEPS; ++step) {
        y += TILT_STEP_PIXELS;
        world.MouseMove(x, y, true);
        // A turn after each move lets the client take the drag in as a row of small movements
        // instead of one jump.
        world.Turn();
    }
    world.MouseUp(x, y);
    world.Turns(SETTLE_TURNS);
}

std::optional<Vec3> FloorSpotNearTheMiddle(const ProgramWorld& world) {
    // On a stage of 1024 x 768 this asks for the point (512, 384).
    return FloorSpotNear(world, world.stageWidth() / 2.0, world.stageHeight() / 2.0);
}

std::optional<Vec3> FloorSpotNear(const ProgramWorld& world, double x, double y) {
    const Ref<ArenaCreatorScene> scene = ArenaCreatorScene::current();
    if (!scene || !scene->pArena || !scene->pArena->pChunkManager) {
        return std::nullopt;
    }
    const VoxelConfig& config = *scene->pArena->pChunkManager->pVoxelsConfig;
    const Vec3 middle(x, y, 0);
    double best = VIEW_REACH;
    std::optional<Vec3> target;
    // The outermost ring of cells is left out: with a width of 16, columns 1 to 14 are tried. A
    // floor fewer than three cells wide or deep yields no spot.
    for (int32_t column = 1; column < config.pVoxelsPerWidth - 1; ++column) {
        for (int32_t row = 1; row < config.pVoxelsPerDepth - 1; ++row) {
            const Vec3 at = ScreenOfFloorCell(*scene, column, row);
            const bool open = InTheOpenView(world, at);
            const double distance = std::hypot(at.x - middle.x, at.y - middle.y);
            // The open view comes before nearness, so the given point may itself lie under the HUD
            // and still yield the closest cell outside it. Of two cells equally far, the first
            // found stays, which is the one in the lower column, then the lower row.
            if (open && distance < best) {
                best = distance;
                target = at;
            }
        }
    }
    return target;
}

void TapTheFloor(ProgramWorld& world) {
    // The spot is worked out at each call, so it follows the camera after a tilt or a change of
    // mode.
    const std::optional<Vec3> spot = FloorSpotNearTheMiddle(world);
    ASSERT_TRUE(spot) << "no floor cell shows in the open view";
    world.Tap(spot->x, spot->y);
}

void BuildABlock(ProgramWorld& world) {
    // The count has to be read before the tap, or the new block might already be in it and the
    // wait would look for one too many.
    const int32_t before = WorldBlocks();
    TapTheFloor(world);
    // Asks for exactly one more: from 5 blocks the wait ends at 6, and a tap that removed a block
    // or placed none runs into the time limit.
    ASSERT_TRUE(world.TurnUntil([before] { return WorldBlocks() == before + 1; }, EDITOR_WAIT)) << "the block";
    world.Turns(SETTLE_TURNS);
}

void BuildABlockNear(ProgramWorld& world, double x, double y) {
    const int32_t before = WorldBlocks();
    // Looks for the spot itself instead of using `TapTheFloor`, which aims only at the middle of
    // the stage.
    const std::optional<Vec3> spot = FloorSpotNear(world, x, y);
    ASSERT_TRUE(spot) << "no floor cell shows in the open view near " << x << ", " << y;
    world.Tap(spot->x, spot->y);
    ASSERT_TRUE(world.TurnUntil([before] { return WorldBlocks() == before + 1; }, EDITOR_WAIT)) << "the block";
    world.Turns(SETTLE_TURNS);
}

Ref<PrefabCreatorScene> PrefabEditor() {
    const Ref<PrefabCreatorScene> scene = PrefabCreatorScene::current();
    // The same gate as in `WorldEditor`, so a popup over the prefab editor gives null here too.
    if (!scene || !SceneManager::GetInstance()->IsSceneReady() || !scene->editingState() ||
        PopupManager::GetInstance()->GetCurrent()) {
        return nullptr;
    }
    return scene;
}

int32_t PrefabBlocks() {
    const Ref<PrefabCreatorScene> scene = PrefabCreatorScene::current();
    // Reads the prefab's own chunk manager, so blocks of a world do not count here.
    return scene && scene->pPrefabChunkManager ? scene->pPrefabChunkManager->pTotalActiveVoxels : -1;
}

void TapTheBoxFloor(ProgramWorld& world) {
    const Ref<PrefabCreatorScene> scene = PrefabCreatorScene::current();
    ASSERT_TRUE(scene && scene->pVoxelConfig && scene->pCamera);
    const VoxelConfig& box = *scene->pVoxelConfig;
    // The box stands centred on the stage, so its middle cell's floor lies half a cell from the origin.
    const double half = box.pGridSize * 0.5;
    Vec3 screen;
    // With a grid of 10 the point is (5, 0, 5), on the floor itself at height 0.
    scene->pCamera->project(Vec3(half, 0, half), screen);
    // Unlike `FloorSpotNear`, this does not look for another cell: when the middle lies under the
    // HUD the step fails before a tap could land there.
    ASSERT_TRUE(InTheOpenView(world, screen)) << "the box's middle shows at " << screen.x << ", " << screen.y;
    // Does not wait for a block, so a caller that expects one compares `PrefabBlocks` before and
    // after.
    world.Tap(screen.x, screen.y);
}

}  // namespace tl::test
