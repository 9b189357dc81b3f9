#pragma once

#include <cstdint>

#include "base/Ref.h"
#include "base/math/Vec3.h"

namespace tl {

class Arena;
class GameModeUserData;
class GameScene;
class RobotAvatar;
class WorldItemBehavior;

/// What the two offline battles, the battle training and the horde, set up alike: the player's input, participant
/// record and robot, and the spots of their worlds.
class OfflineBattleSetup final {
public:
    static constexpr int32_t OWN_ID = -1;
    static constexpr int32_t STATE_PLAYING = 1;
    static constexpr int32_t DESKTOP_CONTROLS = 1;

    /// The battle scheme of the device on the own robot, its view on the scene's 2D view; answers the controls
    /// type it took.
    static int32_t CreateInputScheme(GameScene& scene);
    /// The player's participant record: id -1, playing, with the player's name, level and ids and the health.
    static Ref<GameModeUserData> MakeOwnRecord(double health);
    /// Builds the own robot from a copy of the player's selected robot, so that what the battles change on it (its
    /// weapon and weapon colours) never reaches the record that an editor may save, and puts it on the roster.
    static void BuildOwnRobot(GameScene& scene, const Ref<GameModeUserData>& record);
    /// The first world-item behaviour of the type id in the arena and its children, or null.
    static Ref<WorldItemBehavior> FindSpot(const Arena& arena, int32_t id);
    /// A spot's cell in the world, moved to the cell's middle on x and z.
    static Vec3 SpotPosition(const WorldItemBehavior& spot);
    /// Puts a robot with physics on a spot facing heading 0, its velocities reset; false without physics.
    static bool PlaceOnSpot(const RobotAvatar& robot, const Vec3& position);
    /// Turns a robot to face another at its own height.
    static void FaceRobot(RobotAvatar& robot, const RobotAvatar& target);
};

}  // namespace tl
