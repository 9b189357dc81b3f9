#pragma once

#include <cstdint>
#include <string>

#include "base/Ref.h"
#include "base/math/Vec3.h"

namespace tl {

class Arena;
class BattleHUDBase;
class GameModeUserData;
class GameScene;
class RobotAvatar;
class WorldItemBehavior;

/// What the two offline battles, the battle training and the horde, set up alike: their world, the player's input,
/// participant record and robot, the guide, the spots of their worlds, the HUD's reticule and the ambience.
class OfflineBattleSetup final {
public:
    static constexpr int32_t OWN_ID = -1;
    static constexpr int32_t STATE_PLAYING = 1;
    static constexpr int32_t DESKTOP_CONTROLS = 1;

    /// Builds the scene's arena from the compiled world of `resourceId`, with the sky of the time of day and
    /// without the rules of a room, and shows it in the 3D view; whether the world loaded.
    static bool LoadWorld(GameScene& scene, const std::string& resourceId);
    /// Queues the meshing of the arena's chunks in the scene's preparation, under the loading screen's `message`.
    static void QueueChunkPreparation(GameScene& scene, const std::string& message);
    /// The guide, a robot of the NPC type, standing on the spot (if any) and facing the own robot; null when her
    /// robot is not loaded. The caller brings her into the battle.
    static Ref<RobotAvatar> MakeGuide(const GameScene& scene, int32_t npcType, const WorldItemBehavior* spot);
    /// Takes the guide off the roster and disposes her.
    static void DisposeGuide(GameScene& scene, Ref<RobotAvatar>& guide);
    /// Puts the HUD's reticule over the 2D view, following the own robot.
    static void ShowReticule(GameScene& scene, const BattleHUDBase& hud);
    /// The offline battles' background sound, in place of the music.
    static void PlayAmbience();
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
