#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/math/Vec3.h"

namespace tl {
class ItemRenderer;
class MiningScene;
}  // namespace tl

namespace tl::test {

class ProgramWorld;
class RecordLoggedLines;

// What the mine's scenarios do alike, online and in the training: aiming at a cell of the mine on the screen, and
// putting a mining tool down from the backpack.

/// How long a panel of the backpack or its question may take to come on a busy machine.
constexpr std::chrono::milliseconds MINING_PANEL_WAIT{30000};

/// Puts the own robot in the lobby a few cells before one of the plaza's quick-play portals to the mine, facing it;
/// false when the lobby has none.
bool StandBeforeTheMinesPortal(ProgramWorld& world);

/// Drives on into the portal until the training's offer shows, as it does for a newcomer; whether it did.
bool DriveUntilTheTrainingIsOffered(ProgramWorld& world);

/// Where the middle of a cell of the mine shows on the stage, as the scene's camera sees it now; its z is the
/// depth before the camera, not above 0 when the cell is behind it.
Vec3 CellOnScreen(const MiningScene& scene, int32_t x, int32_t y, int32_t z);
/// Where a point of a cell shows, likewise: `within` is the point's place in the cell, in shares of its size along
/// each axis from its lowest corner.
Vec3 CellPointOnScreen(const MiningScene& scene, int32_t x, int32_t y, int32_t z, const Vec3& within);
/// Where the middle of the top of a cell of the mine shows, likewise: the spot to hold for a cell that lies in the
/// floor, such as a chest. Its middle lies under the floor's surface, so that seen from low, as a robot's camera sees
/// what lies a few cells ahead, it shows over the top of a nearer cell, which a hold there would mine instead.
Vec3 CellTopOnScreen(const MiningScene& scene, int32_t x, int32_t y, int32_t z);
/// Where to hold a cell of the mine from the own robot's view: the first of a few points of the cell, its middle and
/// then its top, where a tap falls on no part of the 2D screen (a name or the HUD's gauge may lie over the cell) and
/// the camera's ray meets the cell first, as the game's own pick of a held cell does. A cell in the floor, such as a
/// chest, has its middle under the floor's surface, which from a low camera shows over the top of a nearer cell.
/// The HUD's parts are 2D, so the whole stage is looked at, its bottom row too. Failing that, the first point that
/// nothing in 2D covers; none when every point is covered.
std::optional<Vec3> SpotOnTheCell(MiningScene& scene, int32_t x, int32_t y, int32_t z);

/// The start of the game's word as a player's laser starts on a block: "mining: PLAYER's laser works on (".
std::string LaserStartWord(const std::string& player);

/// The cells that a player's laser started on while `log` kept the game's lines, in order, read from the game's word
/// "mining: PLAYER's laser works on (x, y, z)". The room breaks a block on its own clock, so that on a slow machine a
/// laser's whole life on a block can fall between two turns, where the laser's state never shows it; the word does.
std::vector<std::array<int32_t, 3>> LaserStarts(const RecordLoggedLines& log, const std::string& player);

/// Opens the backpack on its mining tools page: the cell of the first tool that the player carries once it takes a
/// tap, or null.
Ref<ItemRenderer> OpenTheMiningTools(ProgramWorld& world, MiningScene& scene);

/// Taps the tool's cell and says yes to the question where it goes: the tool is put down by the robot. Whether the
/// question came.
bool PutDownTheTool(ProgramWorld& world, const Ref<ItemRenderer>& tool);

}  // namespace tl::test
