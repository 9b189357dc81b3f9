#pragma once

#include <cstdint>

#include "base/Ref.h"

namespace tl {

class Arena;
class BaseBlockCatalogItemValueObject;
class Behavior;
class BoxCollider;
class ChunkManager;
class InputScheme;
class RobotAvatar;

/// Small look-ups that the robot's movement behaviours share.
namespace robotbehavior {

/// Player states of a participant record that the robot's behaviours test.
inline constexpr int32_t STATE_PLAYING = 1;
inline constexpr int32_t STATE_DEAD = 2;
inline constexpr int32_t STATE_PRESENT = 5;
inline constexpr int32_t STATE_PRESENT_ADDED = 6;

/// Tile codes of cells: 1 a cell of an item with collision, 10 and above a catalogue block.
inline constexpr int32_t ITEM_WITH_COLLISION = 1;
inline constexpr int32_t FIRST_BLOCK_TILE = 10;
/// Shape codes of cells.
inline constexpr int32_t SHAPE_CUBE = 0;
inline constexpr int32_t SHAPE_SLOPE = 1;
inline constexpr double DEGREES_TO_RADIANS = 3.141592653589793 / 180;
inline constexpr double RADIANS_TO_DEGREES = 180 / 3.141592653589793;

/// The robot that carries the behaviour, or null.
Ref<RobotAvatar> RobotOf(const Behavior& behavior);
/// The robot's current collider as a box, or null; read afresh at each use, so that a collider swapped in by the
/// physics body is the one that is read.
Ref<BoxCollider> BoxColliderOf(const RobotAvatar& robot);
/// The player state of the robot's participant record; playing for a robot outside any room.
int32_t PlayerStateOf(const RobotAvatar& robot);
/// The input record of the running play scene, or null.
Ref<InputScheme> SceneInput();
/// The arena of the running play scene, or null.
Ref<Arena> SceneArena();
/// The chunk manager of the running play scene's arena, or null.
Ref<ChunkManager> SceneWorld();
/// The catalogue block of a tile code: the built-in white block for cells of items, null for empty cells and
/// codes that the catalogue does not know.
Ref<BaseBlockCatalogItemValueObject> BlockOfTile(int32_t tile);

}  // namespace robotbehavior

}  // namespace tl
