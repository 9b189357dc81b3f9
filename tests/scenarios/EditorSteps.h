#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "base/Ref.h"
#include "base/math/Vec3.h"
#include "scenarios/ScenarioPopups.h"

namespace testing {
class AssertionResult;
}  // namespace testing

namespace tl {
class ArenaCreatorScene;
class PrefabCreatorScene;
class ChoiceOverlayBasePopup;
class ChoiceOverlayItemRenderer;
class ThemesItemRenderer;
}  // namespace tl

namespace tl::test {

class ProgramWorld;

// What the editors' scenarios do alike, in the client of the test's process: the build menu's overlays, the way
// into a new world, the world editor's modes and camera, and a block built by a tap on the floor.

/// How long a step of the editor may take on a busy machine: a popup or a block.
constexpr std::chrono::milliseconds EDITOR_WAIT{60000};
/// How long a change of scene or an answer of the backend may take.
constexpr std::chrono::milliseconds EDITOR_SCENE_WAIT{180000};

/// The size of world that the scenarios build in, and the theme of a world that is its floor alone.
constexpr const char* SMALLEST_WORLD = "world_layout_01";
constexpr const char* BLANK_THEME = "theme_blank_world";

/// Saves the screen as build/screens/NAME.png once the last change is drawn.
void SaveEditorScreen(ProgramWorld& world, const std::string& name);

/// Whether the stage's lower left corner, which the size overlays leave free, shows a sky (dimmed by the overlay)
/// behind them rather than the black of a scene that draws nothing yet.
bool ShowsASkyBehindTheOverlay(ProgramWorld& world);
/// Waits for the choice overlay of the category `owner`; whether it came.
bool WaitForOverlay(ProgramWorld& world, const std::string& owner);
/// The tile of the choice `id` in the shown overlay, or null.
Ref<ChoiceOverlayItemRenderer> ShownTile(const std::string& id);
/// Taps the tile of the choice `id` in the shown overlay once it is within reach and stands still, as a player waits
/// for the tiles to grow in; fails, saying where the tile stands, when that takes longer than `EDITOR_WAIT`.
testing::AssertionResult TapTile(ProgramWorld& world, const std::string& id);
/// The cell of a theme in the themes picker once the picker is up, or null.
Ref<ThemesItemRenderer> ThemeCell(const std::string& id);

/// The world editor once its world stands, its editing state runs and no popup covers it, or null.
Ref<ArenaCreatorScene> WorldEditor();
/// The world's count of blocks, or -1 before the world stands.
int32_t WorldBlocks();

/// Closes the greetings of a first visit before the menus.
void CloseGreetings(ProgramWorld& world);
/// Lets every hint stay until the player's action ends it, as a hint does without an idle time. Each hint ends by
/// itself after the idle time of the catalogue (12 s), and on a loaded machine the steps that lead up to a hint (the
/// settling turns, the pictures) can outlast that, so that the test would look for a hint that has come and gone.
/// The catalogue comes with each login: this holds until the next.
void KeepTheHintsUntilTheirActions();
/// Build, new world, the blank theme, the smallest size: the editor opens on a world that is its floor alone.
/// Pictures LABEL-themes, LABEL-sizes and LABEL-new_world.
void StartANewWorld(ProgramWorld& world, const std::string& label);
/// From the easy mode to the advanced mode and its editor camera, by the mode toggle; nothing when already there.
void EnterTheAdvancedMode(ProgramWorld& world);
/// Drags down the rotation ball, which tilts the editor camera to look down at the world.
void TiltTheCameraDown(ProgramWorld& world);
/// Where the floor cell that shows nearest the middle of the stage within the open view shows; none when no floor
/// cell shows there.
std::optional<Vec3> FloorSpotNearTheMiddle(const ProgramWorld& world);
/// The same near a point of the stage.
std::optional<Vec3> FloorSpotNear(const ProgramWorld& world, double x, double y);
/// Taps the floor cell that shows nearest the middle of the stage within the open view.
void TapTheFloor(ProgramWorld& world);
/// Taps the floor and waits for one more block.
void BuildABlock(ProgramWorld& world);
/// Taps the floor cell that shows nearest a point of the stage and waits for one more block.
void BuildABlockNear(ProgramWorld& world, double x, double y);

/// The prefab editor once its box stands, its editing state runs and no popup covers it, or null.
Ref<PrefabCreatorScene> PrefabEditor();
/// The prefab's count of blocks, or -1 before its box stands.
int32_t PrefabBlocks();
/// Taps the middle of the box's floor, where the grid shows below an empty box.
void TapTheBoxFloor(ProgramWorld& world);

}  // namespace tl::test
