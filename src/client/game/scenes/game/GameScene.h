#pragma once

#include <cstdint>
#include <string>

#include "client/managers/scene/BaseScene.h"

namespace tl {

class Arena;

/// The base of every 3D play scene: the own robot, the arena, the camera and the rosters.
class GameScene : public BaseScene {
public:
    explicit GameScene(Value params);
    /// The running scene as a play scene, or null.
    static Ref<GameScene> current();
    Ref<Arena> pArena;
    /// Hides the on-screen controls for a reason.
    void HideInputSchemeView(int32_t reason);
    void ShowInputSchemeView(int32_t reason);
    /// Whether the own robot is in the photo camera mode.
    bool HasCameraModeBehavior() const;
    void SetCameraModeActive(bool active);
    /// Gives the own robot the photo camera mode.
    void StartCameraModeBehavior();
    void StopCameraModeBehavior();
    /// Whether a remote robot of the roster belongs to that profile.
    bool HasProfileInRoster(const std::string& profileId) const;
};

}  // namespace tl
