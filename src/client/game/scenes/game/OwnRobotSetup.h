#pragma once

#include <cstdint>

#include "base/Ref.h"

namespace tl {

class GameModeUserData;
class GameScene;
class UserVehicleValueObject;

/// What the online play scenes do alike to give the signed-in player a robot of their own: its record in the room
/// and, for the scenes that drive the player's selected robot at once, its controls and its build.
class OwnRobotSetup final {
public:
    /// The signed-in player's record in a room: name, level, ids, region and the player's own effects (the record
    /// and the model share one list), driving `vehicle` at its full health, with the server user id and the state
    /// that the scene knows so far.
    static Ref<GameModeUserData> PlayerRecord(const Ref<UserVehicleValueObject>& vehicle, int32_t serverUserId,
                                              int32_t state);

    /// Gives the scene's own robot the device's controls (the joystick in the player's controls type on a mobile
    /// device, keyboard and mouse elsewhere, which hide the pointer when asked), shows their view and activates them;
    /// builds the robot from the player's selected robot and gives it its record, not yet known to the room.
    static Ref<GameModeUserData> DriveSelectedRobot(GameScene& scene, bool hidePointer, int32_t state);
};

}  // namespace tl
